#pragma once

#include "framework/core/save/SaveValue.h"

/// What the player has done on one map: in a single match, or in all of them.
struct SceneStatisticData : QMFramework::ISaveable {
    enum class SaveTag {
        SceneName,
        PlayedTimes,
        WinTimes,
        Kills,
        Deaths,
        Headshots,
        DoubleKills,
        TripleKills,
        FourKills,
        FiveKills,
        SixKills,
        WeaponUsage,
        WeaponId,
        WenponUseTime
    };

    /// Adds the counts of a record of the same scene; any other is ignored.
    void Plus(const SceneStatisticData& other);
    int LoseTimes() const;
    /// In whole percent of the kills.
    int HeadshotRate() const;

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

    std::string SceneName;
    int PlayedTimes = 0, WinTimes = 0;
    int Kills = 0, Deaths = 0, Headshots = 0;
    int DoubleKills = 0, TripleKills = 0, FourKills = 0, FiveKills = 0, SixKills = 0;
    std::map<std::string, int> WeaponUsage;  ///< Matches played, by the selected weapon's unique id.
};

/// The player's lifetime record of team matches. Missions do not count.
class StatisticsData : public QMFramework::ISaveable {
public:
    enum class SaveTag { SceneStatistic, MaxKills };

    /// Records one finished match, and passes the new totals on to the leaderboards.
    void PlayedScene(const SceneStatisticData& scene);

    int PlayedCount() const { return Total(&SceneStatisticData::PlayedTimes); }
    int Wins() const { return Total(&SceneStatisticData::WinTimes); }
    int Loses() const;
    int Kills() const { return Total(&SceneStatisticData::Kills); }
    int Deaths() const { return Total(&SceneStatisticData::Deaths); }
    int Headshots() const { return Total(&SceneStatisticData::Headshots); }
    int DoubleKills() const { return Total(&SceneStatisticData::DoubleKills); }
    int TripleKills() const { return Total(&SceneStatisticData::TripleKills); }
    int FourKills() const { return Total(&SceneStatisticData::FourKills); }
    int FiveKills() const { return Total(&SceneStatisticData::FiveKills); }
    int SixKills() const { return Total(&SceneStatisticData::SixKills); }

    /// The most kills of one match. Setting it never lowers it.
    int MaxKills() const { return _maxKills; }
    void SetMaxKills(int kills) { _maxKills = std::max(_maxKills, kills); }

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

    std::vector<SceneStatisticData> ScenesStatistics;  ///< In the order in which the maps were first played.

private:
    int Total(int SceneStatisticData::*counter) const;

    int _maxKills = 0;
};

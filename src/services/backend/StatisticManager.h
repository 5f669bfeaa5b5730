#pragma once

#include "engine/scene/Component.h"
#include "services/backend/BackendStatistic.h"
#include "services/backend/StatisticItemData.h"

struct StatisticPlayerRank {
    Engine::Ref<StatisticItemData> statisticItem;
    int Rank = 0;
};

/// Sends the three statistics to the backend, in rare batches and only on a local network, and serves their
/// leaderboards.
class StatisticManager : public Engine::Component {
public:
    /// The page is null when the read has failed, and lives for the call.
    using PageCallback = std::function<void(bool ok, const BackendStatistic* page)>;

    static void Describe(Engine::Type<StatisticManager>& type);

    StatisticItemData* Victories() const { return _statisticVictories; }
    StatisticItemData* Kills() const { return _statisticKills; }
    StatisticItemData* Headshots() const { return _statisticHeadshots; }

    /// The top 100: at once if they were read lately and this is not forced. A read also renews the item's rank.
    void GetStatisticRank(StatisticItemData& item, PageCallback callback, bool force = false);
    /// Asks for the rank of every item, unless that was done lately.
    void UpdatePlayerRank();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override { _paused = paused; }
    void OnAppQuit() override { _paused = true; }

    void SubmitStatistic();
    void SubmitStatisticCallback(bool ok, const std::string& error);
    const BackendStatistic* FreshPage(const StatisticItemData& item) const;
    void TakePage(StatisticItemData& item, const BackendStatistic& page);

    Engine::Ref<StatisticItemData> _statisticVictories, _statisticKills, _statisticHeadshots;
    float _updateInterval = 300;  ///< Seconds for which a page or the ranks count as fresh.
    float _sumbitInterval = 120;  ///< Real seconds.

    bool _dirty = false, _connecting = false, _paused = false;
    double _lastUpdateTime = 0;  ///< Game time.
    double _lastSumbitTime = 0;  ///< Real time.
    std::vector<Engine::Ref<StatisticItemData>> _statisticItems;
    std::vector<std::pair<Engine::Ref<StatisticItemData>, int>> _submittingItems;
    std::map<std::string, BackendStatistic> _statisticRankData;  ///< By the statistic's name.
};

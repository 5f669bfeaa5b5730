#pragma once

#include "engine/content/Localization.h"
#include "framework/audio/AudioClipInfo.h"
#include "framework/ui/UIWindow.h"
#include "match/modes/KillStreakType.h"
#include "screens/results/UIFinishKillStreak.h"

namespace Engine {
class ClipPlayer;
class Label;
}  // namespace Engine
class Player;

/// The results of a team round. On opening it grants the reward for the player's place in the team and records the
/// match; then the continue button walks through three steps: the outcome, the final scoreboard, and the place with
/// its reward lines, a video that doubles the reward once, and a countdown to the home screen.
class UITDMFinish : public QMFramework::UIWindow {
public:
    /// One member of the player's team, as the places are worked out.
    struct SortStat {
        Engine::Ref<::Player> Player;  ///< None for a bot.
        int Kills = 0, Deaths = 0, Assists = 0;
    };

    static void Describe(Engine::Type<UITDMFinish>& type);

    /// More kills first; on equal kills more deaths, not fewer; then more assists.
    static int Compare(const SortStat& x, const SortStat& y);
    /// The list's order on ties is part of the outcome: see `IntrospectiveSort`.
    static void SortPlaces(std::vector<SortStat>& places);
    /// "1ST PLACE" for 0.
    static std::string GetRankText(int rank);

    void Show() override;
    void OnContinueButtonClick();
    void OnDoubleRewardClick();
    void OnDoubleRewardCallback(bool rewarded);

    int Step() const { return _step; }
    int MyRank() const { return _myRank; }
    const std::vector<FinishUIRewardItem>& DetailRewards() const { return _detailRewards; }

private:
    /// What the player's feats of one kind count.
    struct Feat {
        KillStreakType type;
        int count;
    };

    void CollectData();
    void CalculateMyRank();
    void RecordStatistics() const;
    void CalcRewards();
    void CalcStreakReward(KillStreakType type, int count);
    std::vector<Feat> Feats() const;

    void ShowStep();
    Engine::Sequence Step1Effect();
    void SetupStep3UI();
    void CreateStreakItem(KillStreakType type, int count, bool showCount);
    void StartCountdown();
    Engine::Sequence CountdownToHome(int seconds);
    /// Only the first call leaves.
    void LoadHome();

    Engine::Ref<Engine::Object> _continueButton, _backdrop;
    Engine::Ref<Engine::Object> _step1Group, _wonBanner, _lostBanner;
    Engine::Ref<Engine::Label> _txtTeam1Score, _txtTeam2Score;
    float _effect1Time = 1.5f;  ///< Seconds after the banner.
    Engine::Ref<Engine::ClipPlayer> _scoreDisplayAnim;
    float _effect2Time = 3;  ///< Seconds after the scores.
    Engine::Ref<Engine::Object> _step2Group;
    Engine::Ref<Engine::Label> _txtStep2Team1Score, _txtStep2Team2Score;
    Engine::Ref<Engine::Object> _step3Group;
    Engine::Ref<Engine::Object> _streakItemTemplate, _streakItemContent;
    Engine::Ref<Engine::Label> _txtPlacePrizeName, _txtPlacePrizeAmount;
    Engine::Ref<Engine::Object> _streakRewardTemplate, _streakRewardContent;
    Engine::Ref<Engine::Label> _txtTotalCurrencyReward, _txtTotalKeyReward;
    Engine::Ref<Engine::Object> _doubleRewardsGroup;
    int _timeToMenuDelay = 15;  ///< Seconds.
    Engine::Ref<Engine::Label> _txtContinue;
    Engine::TextKey _strContinue;
    QMFramework::AudioClipInfo _wonSound, _lostSound, _rewardSound;

    int _step = 0;
    bool _win = false;
    int _myRank = -1;
    int _kills = 0, _deaths = 0, _headshot = 0;
    int _doubleKill = 0, _tripleKill = 0, _fourKill = 0, _fiveKill = 0, _sixKill = 0;
    int _team1kills = 0, _team2kills = 0;
    std::vector<FinishUIRewardItem> _detailRewards;
    int _placeReward = 0, _totalSoftcurrencyReward = 0, _totalKeyReward = 0;
    Engine::SequenceHandle _countdown;
    bool _leaving = false;
};

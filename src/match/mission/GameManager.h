#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Sequence.h"
#include "framework/audio/AudioClipInfo.h"
#include "framework/core/Singleton.h"
#include "match/bots/brain/BaseScript.h"
#include "match/mission/MissionRules.h"

class RegionData;
class WeaponData;
namespace Trivex {
class FPController;
}
namespace QMFramework {
class UIWindow;
}
class UIContinueScreen;
class UIEndScreen;
class UIFadeScreen;
class UIPause;
class UISelectWeaponPopup;
class UIWeaponTryPopup;

enum class GameState { INIT, PLAYING, PAUSED, COMPLETED };
enum class GameSubState { PLAYING, GAMEOVER, GAMECOMPLETED, TIMEOUT };

/// The heart of a mission: it places the player, keeps enemies coming until enough have fallen, counts the time down,
/// offers one continue after a death, and ends the mission with its reward and the end screen.
class GameManager : public QMFramework::Singleton<GameManager> {
public:
    static void Describe(Engine::Type<GameManager>& type);

    Engine::Event<GameState> OnGameStateChanged;
    Engine::Event<int, int> OnEnemyDie;  ///< The enemies killed, and those of the mission.
    Engine::Event<> OnHeadshot;
    Engine::Event<int> OnTimeCounterDown;  ///< The seconds left.

    int SpwanedEnemiesCount() const { return deathEnemiesCount + aliveEnemiesCount; }
    int TotalEnemiesCount() const { return totalEnemiesCount; }
    int Killed() const { return deathEnemiesCount; }
    int Headshot() const { return headshotEnmiesCount; }
    int PickedCoinCount() const { return pickedCoinCount; }
    int TimeLeft() const { return _timeLeft; }
    int CurrentLevel() const { return _currentLevel; }
    bool Playing() const { return _gameState == GameState::PLAYING; }
    ::GameState GetGameState() const { return _gameState; }
    void SetGameState(::GameState state);
    ::GameSubState GetGameSubState() const { return _gameSubState; }
    void SetGameSubState(::GameSubState state) { _gameSubState = state; }
    int TalentReward() const { return _talentReward; }

    int KillReward() const { return deathEnemiesCount * _rewardPerEnemy; }
    int HeadshotReward() const { return headshotEnmiesCount * _rewardPerHeadshot; }
    int TimeLeftReward() const;
    int PickedCoinReward() const { return pickedCoinCount * _rewardPerPickedCoin; }
    int Reward() const { return KillReward() + HeadshotReward() + TimeLeftReward() + PickedCoinReward(); }

    WeaponData* SelectedWeapon() const;

    void OnEnemyDeath(Engine::Object& enemy, bool headshot);
    /// Coins picked up count only until the mission has been paid.
    bool AddPickedCoin(int value);

    void ResumeGame();
    void Resume();
    void Replay();
    void OnNext();
    void LoadHomeScreen();
    void LoadShopScreen();
    void OnPauseHome();
    void PauseGame();
    void GameOver() { StartEnding(GameSubState::GAMEOVER); }
    void TimeOver() { StartEnding(GameSubState::TIMEOUT); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    void Initialize();
    void ChooseEnemies();
    void PlacePlayer();
    void HandLentWeapon() const;
    Engine::Sequence SpawnEnemies(float firstDelay);
    void SpawnEnemy();
    void ChooseBehaviours(Ostrel::BaseScript& brain) const;
    Engine::Object* FreeSpawnPosition() const;
    void CheckTheEnd();
    void CountDown();
    static bool WantsPause();
    static void PlayClip(const QMFramework::AudioClipInfo& clip);
    MissionRules Rules() const { return {_baseEnmiesCount, _timeBase, _timePerEnemy, _hpBase, _hpCoefficient}; }
    void ReadInput();

    void ShowGameContinue();
    void OnContinueClosed();
    void Pause();

    void StartEnding(::GameSubState ending);
    Engine::Sequence GameCompleteSequence(::GameSubState ending);
    void PayReward();
    Engine::Sequence SlowDown();
    void StartLevel();
    /// Once the result has been seen, on the way out of it, so that no ad stands between the end and the result.
    void OfferEndInterstitial();

    // Scene data.
    std::vector<Engine::Ref<Engine::Object>> _playerSpots;
    bool _deleteSpotsAfterPlace = true;
    std::vector<EnemySpawnPack> _enemySpawnPacks;
    bool _randomIdle = false;
    /// Kept for scenes that set it; enemies keep the idle behaviour of their templates.
    Ostrel::BaseScript::IdleBehaviour _idleType = Ostrel::BaseScript::IdleBehaviour::Custom;
    Ostrel::BaseScript::AIType _combatType = Ostrel::BaseScript::AIType::Custom;
    std::vector<Engine::Ref<Engine::Object>> _keyTransforms;
    std::vector<Engine::Ref<Engine::Object>> _enemiesSpwanPosition;
    int _maxAliveEnmies = 3;
    float _spwanInterval = 3;  ///< Least seconds between two spawns.
    float _checkRadiu = 25;    ///< Metres kept free of characters around a spawn position.
    Engine::LayerMask _checkLayerMask;
    int _baseEnmiesCount = 5;
    float _timeBase = 300, _timePerEnemy = 30;  ///< Seconds.
    float _hpBase = 50, _hpCoefficient = 5;
    int _rewardPerSeconds = 2, _rewardPerEnemy = 200, _rewardPerHeadshot = 50, _rewardPerPickedCoin = 100;
    Engine::Ref<WeaponData> _overrideWeapon;
    QMFramework::AudioClipInfo _startClip, _failedClip, _successClip, _headshotClip;
    float _endgameDelay = 1;  ///< Seconds; at least 2 are waited.
    Engine::Curve _endgameTimeScaleCurve;
    Engine::Ref<UIEndScreen> _endScreen;
    Engine::Ref<UIPause> _pauseUI;
    Engine::Ref<UIContinueScreen> _continue;
    Engine::Ref<UIWeaponTryPopup> _weaponTry;
    Engine::Ref<UISelectWeaponPopup> _selectWeaponPopup;
    Engine::Ref<UIFadeScreen> fadeScreen;

    int totalEnemiesCount = 0, deathEnemiesCount = 0, aliveEnemiesCount = 0, headshotEnmiesCount = 0;
    int pickedCoinCount = 0;
    Engine::Ref<Trivex::FPController> _player;
    std::vector<Engine::Ref<Engine::Object>> _enemyPackToInstantiate;
    bool _continueShown = false, _inGameCompletedSequence = false;
    bool _paid = false;  ///< Once paid, a mission cannot end again.
    bool _pausedByPlayer = false, _leaving = false;
    ::GameState _gameState = ::GameState::INIT;
    ::GameSubState _gameSubState = ::GameSubState::PLAYING;
    int _currentLevel = 1;
    Engine::Ref<RegionData> _currentRegion;
    float _enemyHealth = 10;
    int _timeLeft = 0;
    int _talentReward = 0;
    float gameTimeTicket = 0;
    double _lastSpawnTime = 0;
};

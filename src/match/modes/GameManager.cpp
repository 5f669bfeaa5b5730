/*
 * Runs a single-player mission from its first frame to its end screen. OnFirstFrame may offer a
 * weapon to try, then Initialize works out the level's numbers, places the player and starts
 * SpawnEnemies, which runs beside OnFrame. OnFrame checks for an end, then counts the clock down,
 * then reads input, and does so only while the game is being played. Enemies report back through
 * OnEnemyDeath, whose counters drive both the spawning and the win. An ending goes through
 * StartEnding into GameCompleteSequence, which pays the reward once and shows the results; _paid
 * bars a second ending.
 */
#include "match/modes/GameManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "match/bots/AIAgent.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/HealthScript.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameRuntime.h"
#include "match/room/QMNetwork.h"
#include "player/controller/FPController.h"
#include "player/controller/Names.h"
#include "player/controller/UInput.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "player/inventory/WeaponID.h"
#include "progression/items/WeaponData.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"
#include "screens/hud/UIPause.h"
#include "screens/loadout/UISelectWeaponPopup.h"
#include "screens/loadout/UIWeaponTryPopup.h"
#include "screens/menu/UIFadeScreen.h"
#include "screens/menu/UITopBar.h"
#include "screens/results/UIContinueScreen.h"
#include "screens/results/UIEndScreen.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;
using Ostrel::BaseScript;

REGISTER_TYPE(GameManager);

namespace {

constexpr float FirstSpawnDelay = 2;  ///< Seconds.
constexpr float SpawnCheckInterval = 0.2f;
constexpr float LeastEndgameDelay = 2;
constexpr float NoClipWait = 1, AfterInterstitialWait = 1;
constexpr float CorpseTime = 10;  ///< Seconds for which a fallen enemy lies.

void PlayClip(const AudioClipInfo& clip) {
    if (clip.Clip()) SoundManager::PlayClip(clip);
}

}  // namespace

void EnemySpawnPack::Describe(Type<EnemySpawnPack>& type) {
    type.Field("minLvl", &EnemySpawnPack::_minLvl)
        .Field("maxLvl", &EnemySpawnPack::_maxLvl)
        .Field("spawnPacks", &EnemySpawnPack::_spawnPacks);
}

int MissionRules::TimeOf(int level) const {
    return Math::ToInt(timeBase + timePerEnemy * static_cast<float>(EnemiesOf(level)));
}

// The growth by level is rounded up before hpBase is added. With hpCoefficient 2, level 5 gives
// sqrt(10) + 5 = 8.16, so the health is hpBase + 9.
float MissionRules::EnemyHealthOf(int level) const {
    const auto number = static_cast<float>(level);
    return hpBase + std::ceil(std::sqrt(number * hpCoefficient) + number);
}

void GameManager::Describe(Type<GameManager>& type) {
    using Self = GameManager;
    type.Order(GameManagerMultiPlayer::ManagerOrder)
        .Field("playerSpots", &Self::_playerSpots)
        .Field("deleteSpotsAfterPlace", &Self::_deleteSpotsAfterPlace)
        .Field("enemySpawnPacks", &Self::_enemySpawnPacks)
        .Field("randomIdle", &Self::_randomIdle)
        .Field("idleType", &Self::_idleType)
        .Field("combatType", &Self::_combatType)
        .Field("keyTransforms", &Self::_keyTransforms)
        .Field("enemiesSpwanPosition", &Self::_enemiesSpwanPosition)
        .Field("maxAliveEnmies", &Self::_maxAliveEnmies)
        .Field("spwanInterval", &Self::_spwanInterval)
        .Field("checkRadiu", &Self::_checkRadiu)
        .Field("checkLayerMask", &Self::_checkLayerMask)
        .Field("timeBase", &Self::_timeBase)
        .Field("timePerEnemy", &Self::_timePerEnemy)
        .Field("rewardPerSeconds", &Self::_rewardPerSeconds)
        .Field("rewardPerEnemy", &Self::_rewardPerEnemy)
        .Field("rewardPerHeadshot", &Self::_rewardPerHeadshot)
        .Field("rewardPerPickedCoin", &Self::_rewardPerPickedCoin)
        .Field("hpBase", &Self::_hpBase)
        .Field("hpCoefficient", &Self::_hpCoefficient)
        .Field("baseEnmiesCount", &Self::_baseEnmiesCount)
        .Field("overrideWeapon", &Self::_overrideWeapon)
        .Field("startClip", &Self::_startClip)
        .Field("failedClip", &Self::_failedClip)
        .Field("successClip", &Self::_successClip)
        .Field("headshotClip", &Self::_headshotClip)
        .Field("endgameDelay", &Self::_endgameDelay)
        .Field("endgameTimeScaleCurve", &Self::_endgameTimeScaleCurve)
        .Field("endScreen", &Self::_endScreen)
        .Field("pauseUI", &Self::_pauseUI)
        .Field("continue", &Self::_continue)
        .Field("weaponTry", &Self::_weaponTry)
        .Field("selectWeaponPopup", &Self::_selectWeaponPopup)
        .Field("fadeScreen", &Self::fadeScreen)
        .Readout("gameState", &Self::_gameState)
        .Readout("gameSubState", &Self::_gameSubState)
        .Readout("currentLevel", &Self::_currentLevel)
        .Readout("totalEnemiesCount", &Self::totalEnemiesCount)
        .Readout("killed", &Self::deathEnemiesCount)
        .Readout("alive", &Self::aliveEnemiesCount)
        .Readout("headshots", &Self::headshotEnmiesCount)
        .Readout("pickedCoins", &Self::pickedCoinCount)
        .Readout("timeLeft", &Self::_timeLeft)
        .Readout("enemyHealth", &Self::_enemyHealth)
        .Readout("reward", &Self::Reward)
        .Readout("talentReward", &Self::_talentReward)
        .Method("ResumeGame", &Self::ResumeGame)
        .Method("Resume", &Self::Resume)
        .Method("Replay", &Self::Replay)
        .Method("OnNext", &Self::OnNext)
        .Method("LoadHomeScreen", &Self::LoadHomeScreen)
        .Method("LoadShopScreen", &Self::LoadShopScreen)
        .Method("OnPauseHome", &Self::OnPauseHome)
        .Method("PauseGame", &Self::PauseGame)
        .Method("GameOver", &Self::GameOver)
        .Method("TimeOver", &Self::TimeOver);
}

// Setting the current state again raises nothing. The field is written first, so a listener that
// asks for the state gets the new one.
void GameManager::SetGameState(::GameState state) {
    if (state == _gameState) return;

    _gameState = state;
    OnGameStateChanged.Raise(state);
}

// Spare seconds count only after a win: 12 seconds left at 3 per second give 36, while a defeat
// gives 0 whatever the clock shows. The sub-state must therefore be set before the reward is
// worked out.
int GameManager::TimeLeftReward() const {
    return _gameSubState == GameSubState::GAMECOMPLETED ? _timeLeft * _rewardPerSeconds : 0;
}

WeaponData* GameManager::SelectedWeapon() const {
    if (_overrideWeapon) return _overrideWeapon;
    if (WeaponData* trying = App::User().TryingWeapon()) return trying;
    return App::User().SelectedWeapon();
}

void GameManager::OnCreate() {
    if (IsDuplicate()) return Log::Error("A mission has one manager");

    SetInstance(this);
    // Nothing of a team match that ran before may reach a mission.
    GameRuntime::IsMultiplayer = false;
    QMNetwork::LeaveRoom();
    GameRuntime::SetCanShowCrosshair(false);
    // The player's inventory, made after us, draws it first.
    GameRuntime::SceneOverrideWeapon = SelectedWeapon();
    if (fadeScreen) fadeScreen->FadeIn(true);
}

void GameManager::OnDestroy() {
    Singleton::OnDestroy();
    // However the mission is left, the menu's counters catch up.
    UITopBar::SetLocked(false);
    GameRuntime::SceneOverrideWeapon = nullptr;
    // The mission may be left while paused or during the slow-down, so the time scale is put back
    // for the next scene.
    Time::SetScale(1);
}

void GameManager::OnFirstFrame() {
    SetGameState(GameState::INIT);
    _gameSubState = GameSubState::PLAYING;
    const bool offer = _weaponTry && App::Offers().WeaponTry().CanShowOffer() && App::Ads().CanShowIncentivizedVideo();
    // Any offer is made over the scene, not over the fade.
    if (fadeScreen) fadeScreen->FadeOut(false);
    if (!offer) return Initialize();

    // The callback may come after this manager has gone, hence the checked reference. Until it
    // comes, nothing is spawned and the clock stands still.
    _weaponTry->Show([self = Ref(this)](QMFramework::UIPopupWindow&) {
        if (self) self->Initialize();
    });
}

// The order matters: the level decides the enemies and the rules, the weapon is read again because
// the try-out may have changed it, and HandLentWeapon needs the player that PlacePlayer finds. The
// state turns to PLAYING only after the totals are set, since 0 deaths of 0 enemies would count as
// a win.
void GameManager::Initialize() {
    deathEnemiesCount = aliveEnemiesCount = headshotEnmiesCount = pickedCoinCount = 0;
    _continueShown = _inGameCompletedSequence = _paid = false;

    _currentRegion = App::User().Regions().Selected();
    // The region counts levels from 0 and the mission from 1: a stored 4 is played as level 5.
    // Without a region the level is 1.
    _currentLevel = _currentRegion ? _currentRegion->SelecetdLevel() + 1 : 1;
    ChooseEnemies();
    const MissionRules rules = Rules();
    totalEnemiesCount = rules.EnemiesOf(_currentLevel);
    _timeLeft = rules.TimeOf(_currentLevel);
    _enemyHealth = rules.EnemyHealthOf(_currentLevel);
    GameRuntime::SceneOverrideWeapon = SelectedWeapon();

    PlacePlayer();
    HandLentWeapon();
    Start(SpawnEnemies(FirstSpawnDelay));
    SetGameState(GameState::PLAYING);
    PlayClip(_startClip);
    OnEnemyDie.Raise(0, totalEnemiesCount);
    // So that the clock shows from the start.
    OnTimeCounterDown.Raise(_timeLeft);
}

// Takes the first pack that applies to the level, so if several do, their order in the list
// decides. If none applies, or the first that does is empty, a randomly picked pack stands in.
void GameManager::ChooseEnemies() {
    if (_enemySpawnPacks.empty()) return Log::Error("miss enemy packs!!!");

    const auto applies = std::ranges::find_if(
        _enemySpawnPacks, [&](const EnemySpawnPack& pack) { return pack.AppliesTo(_currentLevel); });
    const bool found = applies != _enemySpawnPacks.end() && !applies->SpawnPacks().empty();
    _enemyPackToInstantiate = found ? applies->SpawnPacks() : Random::Pick(_enemySpawnPacks).SpawnPacks();
}

void GameManager::PlacePlayer() {
    if (!_player) {
        Object* tagged = Scene::FindTagged(Trivex::TNC::PLAYER);
        if (!tagged) return Log::Error("Miss player!");

        _player = tagged->Find<Trivex::FPController>();
        if (!_player) return Log::Error("Miss player!");

        // The level walks through the spots in a ring: with three spots, level 1 takes index 1,
        // level 2 index 2 and level 3 index 0.
        const auto spot = _playerSpots.empty() ? nullptr : _playerSpots[_currentLevel % _playerSpots.size()];
        if (spot) {
            tagged->SetPosition(spot->Position());
            tagged->SetRotation(spot->Rotation());
            _player->SetRotation(spot->Rotation());
        }
        if (auto* target = tagged->Find<Ostrel::TargetScript>()) target->SetNewTeam(static_cast<int>(Team::Team1));
    }
    _player->Initialize();
    if (!_deleteSpotsAfterPlace) return;

    for (const Ref<Object>& spot : _playerSpots) Destroy(spot);
}

void GameManager::HandLentWeapon() const {
    // A weapon lent by the try-out at the start came after the player had drawn its own.
    const WeaponData* lent = GameRuntime::SceneOverrideWeapon.Get();
    auto* inventory = _player ? _player->Owner().Find<Trivex::SimpleInventoryMobile>() : nullptr;
    if (!lent || !inventory || Trivex::WeaponID::Equals(inventory->PrimaryWeapon(), lent->Weapon())) return;

    inventory->SetPrimaryWeapon(lent->Weapon());
    inventory->ActivateWeapon(lent->Weapon());
}

// Runs until the level's enemies have all been spawned, not until they are dead. A spawn needs
// _spwanInterval since the last one, fewer than _maxAliveEnmies alive and a free place. With an
// interval of 0.5, checks every 0.2 seconds let the next enemy come after about 0.6.
Sequence GameManager::SpawnEnemies(float firstDelay) {
    co_await Seconds(firstDelay);
    while (SpwanedEnemiesCount() < totalEnemiesCount) {
        const bool rested = Time::Now() - _lastSpawnTime > _spwanInterval;
        if (rested && aliveEnemiesCount < _maxAliveEnmies) SpawnEnemy();
        co_await Seconds(SpawnCheckInterval);
    }
}

void GameManager::SpawnEnemy() {
    const Object* original = Random::Pick(_enemyPackToInstantiate);
    const Object* place = FreeSpawnPosition();
    // Nothing has been counted yet, so a failed try leaves the totals as they were and
    // SpawnEnemies tries again at its next check.
    if (!original || !place) return;

    Object& enemy = Instantiate(*original, place->Position(), place->Rotation());
    if (auto* agent = enemy.Find<AIAgent>()) {
        agent->SetAIName(fmt::format("{} {}", enemy.Name(), SpwanedEnemiesCount() + 1));
        agent->Init();
    }
    if (auto* health = enemy.Find<Ostrel::HealthScript>()) {
        health->SetHealth(Math::ToInt(_enemyHealth));
        health->OnDeath.Subscribe(this, &GameManager::OnEnemyDeath);
    }
    if (auto* brain = enemy.Find<BaseScript>()) {
        if (_combatType != BaseScript::AIType::Custom) brain->SetCombatBehaviour(_combatType);
        if (_randomIdle) {
            // Draw 1 searches, 4 walks to a random key transform and the rest wander. The key
            // transform is cleared for the others, so that none keeps one from its prefab.
            const int draw = Random::Range(1, 5);
            const bool toPlace = draw == 4;
            brain->SetIdleBehaviour(draw == 1 ? BaseScript::IdleBehaviour::Search
                                    : toPlace ? BaseScript::IdleBehaviour::MoveToTransform
                                              : BaseScript::IdleBehaviour::Wander);
            brain->keyTransform = toPlace ? Random::Pick(_keyTransforms) : nullptr;
        }
    }
    ++aliveEnemiesCount;
    _lastSpawnTime = Time::Now();
}

// Tries the places in their listed order and takes the first with nothing on _checkLayerMask
// within _checkRadiu, so early places are preferred. Null means that no place is free just now.
Object* GameManager::FreeSpawnPosition() const {
    for (Object* place : _enemiesSpwanPosition) {
        const Physics::Filter characters{_checkLayerMask, Physics::Triggers::Include};
        if (place && Physics::OverlapSphere(place->Position(), _checkRadiu, characters).empty()) return place;
    }
    return nullptr;
}

// The continue offer also pauses the game, but without setting _pausedByPlayer, so the pause key
// cannot skip it.
void GameManager::OnFrame() {
    // The pause key is a way back too.
    if (_gameState == GameState::PAUSED && _pausedByPlayer && WantsPause()) return Resume();
    if (!Playing() || _inGameCompletedSequence) return;

    CheckTheEnd();
    if (!Playing() || _inGameCompletedSequence) return;

    CountDown();
    if (_inGameCompletedSequence) return;

    ReadInput();
}

// The win is tested first: a player who dies in the same frame as the last enemy still wins.
void GameManager::CheckTheEnd() {
    if (deathEnemiesCount >= totalEnemiesCount) {
        if (_currentRegion) _currentRegion->Win();
        return StartEnding(GameSubState::GAMECOMPLETED);
    }
    if (!_player || _player->IsAlive()) return;

    const bool mayContinue = !_continueShown && _continue && App::Ads().CanShowIncentivizedVideo();
    mayContinue ? ShowGameContinue() : GameOver();
}

// Frame times are gathered until they make a second, and the remainder is carried over: 0.98 +
// 0.03 leaves 0.01, so the clock does not drift. One call takes off one second at most, however
// long the frame. Listeners are told of 0 first, and the time-out follows on the next played
// frame.
void GameManager::CountDown() {
    if (_timeLeft <= 0) {
        Log::Info("Time Out");
        return TimeOver();
    }

    gameTimeTicket += Time::Delta();
    if (gameTimeTicket < 1) return;

    gameTimeTicket -= 1;
    --_timeLeft;
    OnTimeCounterDown.Raise(_timeLeft);
}

bool GameManager::WantsPause() {
    return Input::WasPressed(Trivex::INC::PAUSE) || Input::WasPressed(Key::Escape) || Input::WasPressed(Key::Backspace);
}

void GameManager::ReadInput() {
    if (WantsPause()) return Pause();
    if (!Trivex::UInput::GetButtonUp(Trivex::INC::SWITCH_WEAPON) || !_player) return;

    // From a picked-up weapon straight back to the last one; otherwise the player chooses.
    Trivex::IInventory* inventory = _player->Invertory();
    const Trivex::WeaponID* active = inventory ? inventory->GetActiveWeaponID() : nullptr;
    if (active && active->IsPicked()) return (void)inventory->ActivateWeapon(inventory->GetLastWeaponID());
    if (_selectWeaponPopup && !_selectWeaponPopup->Showing()) _selectWeaponPopup->Show();
}

// The alive count drops for every death, which makes room for the next spawn. Once the reward is
// paid the rest is skipped, since the profile has already been given its kills and headshots.
void GameManager::OnEnemyDeath(Object& enemy, bool headshot) {
    --aliveEnemiesCount;
    Destroy(enemy, CorpseTime);
    if (_paid) return;

    ++deathEnemiesCount;
    OnEnemyDie.Raise(deathEnemiesCount, totalEnemiesCount);
    if (!headshot) return;

    ++headshotEnmiesCount;
    OnHeadshot.Raise();
    PlayClip(_headshotClip);
}

bool GameManager::AddPickedCoin(int value) {
    if (!_paid) pickedCoinCount += value;
    return true;
}

// The time scale is left alone here; the state by itself stops the clock and the end checks in
// OnFrame. _continueShown is set at once, so a second death goes straight to GameOver.
void GameManager::ShowGameContinue() {
    SetGameState(GameState::PAUSED);
    _continueShown = true;
    _continue->Show([this](UIWindow&) { OnContinueClosed(); });
}

void GameManager::OnContinueClosed() {
    if (!_continue->Continue) return GameOver();

    // The video can outlast the scene, so the reference is checked before anything is touched.
    // Relive comes before PLAYING, for CheckTheEnd would otherwise find the player still dead.
    App::Ads().ShowIncentivizedVideo(VideoLocation::Relive, [self = Ref(this)](bool rewarded) {
        if (!self) return;
        if (!rewarded) return self->GameOver();

        self->_player->Relive();
        self->SetGameState(GameState::PLAYING);
    });
}

void GameManager::PauseGame() {
    App::Ads().TryShowInterstitial(IntersitialLocation::GamePause);
    Pause();
}

void GameManager::Pause() {
    if (!Playing()) return;

    if (_pauseUI) _pauseUI->Show([this] { ResumeGame(); }, [this] { OnPauseHome(); });
    Time::SetScale(0);
    _pausedByPlayer = true;
    SetGameState(GameState::PAUSED);
}

void GameManager::OnAppPause(bool paused) {
    if (paused && Playing()) Pause();
}

// This is also the pause window's own callback. Resume, which the pause key uses, must hide the
// window first and then comes here.
void GameManager::ResumeGame() {
    Time::SetScale(1);
    _pausedByPlayer = false;
    SetGameState(GameState::PLAYING);
}

void GameManager::Resume() {
    if (_pauseUI && _pauseUI->Owner().IsActive()) _pauseUI->Owner().SetActive(false);
    ResumeGame();
}

void GameManager::OnPauseHome() {
    App::Ads().TryShowInterstitial(IntersitialLocation::GamePause);
    LoadHomeScreen();
}

// Both guards are needed: the sequence clears _inGameCompletedSequence at its end, while _paid
// stays set until Initialize.
void GameManager::StartEnding(::GameSubState ending) {
    if (_inGameCompletedSequence || _paid) return;

    Start(GameCompleteSequence(ending));
}

// The sequence leaves the state alone through the slow-down, with its flag holding OnFrame back,
// and sets COMPLETED only afterwards. Payment comes first, so leaving during the waits does not
// lose the reward.
Sequence GameManager::GameCompleteSequence(::GameSubState ending) {
    _inGameCompletedSequence = true;
    _gameSubState = ending;
    PayReward();

    co_await SlowDown();
    co_await NextFrame();

    SetGameState(GameState::COMPLETED);
    _gameSubState = ending;
    const AudioClipInfo& clip = ending == GameSubState::GAMECOMPLETED ? _successClip : _failedClip;
    PlayClip(clip);
    co_await Seconds(clip.Clip() ? clip.Clip()->Length() : NoClipWait);

    App::Ads().TryShowInterstitial(IntersitialLocation::GameEnd);
    co_await Seconds(AfterInterstitialWait);

    if (_endScreen) _endScreen->Show([this] { OnNext(); }, [this] { Replay(); }, [this] { LoadShopScreen(); });
    co_await NextFrame();
    _inGameCompletedSequence = false;
}

// The talent's result is cut down to a whole number: if it turns 105 into 115.5, 115 is paid and
// _talentReward is 10.
void GameManager::PayReward() {
    const int reward = Reward();
    int paid = reward;
    const TalentData* talent = App::Talents().GetTalent(TalentType::MoreCoin);
    if (talent && talent->Owned()) {
        paid = static_cast<int>(std::trunc(talent->Apply(TalentType::MoreCoin, static_cast<float>(reward))));
    }
    _talentReward = paid - reward;
    // From here on deaths and coins no longer count, so the sums below are final.
    _paid = true;
    // The menu's counters show the old balance until the end screen has counted the reward up.
    UITopBar::SetLocked(true);

    ProfileData& profile = App::User();
    profile.GainReward(paid);
    profile.SetHeadshotCount(profile.HeadshotCount() + headshotEnmiesCount);
    profile.SetEnemyKilled(profile.EnemyKilled() + deathEnemiesCount);
    profile.SetTryingWeapon(nullptr);
}

Sequence GameManager::SlowDown() {
    const float delay = std::max(_endgameDelay, LeastEndgameDelay);
    if (_endgameTimeScaleCurve.IsEmpty()) {
        co_await Seconds(delay);
        co_return;
    }

    // Counted in unscaled time, so that a curve that reaches 0 cannot stop its own clock.
    const float scale = Time::Scale();
    for (float t = 0; t <= delay; t += Time::UnscaledDelta()) {
        Time::SetScale(std::max(scale * _endgameTimeScaleCurve.Evaluate(t / delay), 0.0f));
        co_await NextFrame();
    }
    Time::SetScale(scale);
}

void GameManager::Replay() {
    StartLevel();
}

void GameManager::OnNext() {
    StartLevel();
}

// The first way out wins: _leaving is shared with LoadHomeScreen and LoadShopScreen, so a second
// press during loading does nothing. The scale is reset because a pause leaves it at 0.
void GameManager::StartLevel() {
    if (std::exchange(_leaving, true)) return;

    Time::SetScale(1);
    App::LoadingLevel();
}

void GameManager::LoadHomeScreen() {
    if (std::exchange(_leaving, true)) return;

    Time::SetScale(1);
    App::GoToMenu(UIScreenType::Map);
}

void GameManager::LoadShopScreen() {
    if (std::exchange(_leaving, true)) return;

    Time::SetScale(1);
    App::GoToMenu(UIScreenType::Shop);
}

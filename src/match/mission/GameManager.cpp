/*
 * Runs one mission: set-up, enemy waves, clock, score and input. OnFirstFrame leads to Initialize,
 * directly or through the callback of the weapon offer; Initialize works out the level's rules,
 * places the player and starts the SpawnEnemies sequence. From then on OnFrame checks for the end,
 * counts down and reads input, in that order. OnEnemyDeath feeds the counters that the spawner and
 * the end check read, and _paid freezes the score.
 */
#include "match/mission/GameManager.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "match/bots/AIAgent.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/HealthScript.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/MatchOrder.h"
#include "match/modes/Team.h"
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
constexpr float CorpseTime = 10;  ///< Seconds for which a fallen enemy lies.

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    using Self = GameManager;
    type.Order(MatchOrder::Managers)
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

// Setting the state it already has raises nothing, so listeners hear of real changes only.
void GameManager::SetGameState(::GameState state) {
    if (state == _gameState) return;

    _gameState = state;
    OnGameStateChanged.Raise(state);
}

// Time left is worth something only in a completed mission: 12 seconds at 5 a second give 60.
int GameManager::TimeLeftReward() const {
    return _gameSubState == GameSubState::GAMECOMPLETED ? _timeLeft * _rewardPerSeconds : 0;
}

void GameManager::PlayClip(const AudioClipInfo& clip) {
    if (clip.Clip()) SoundManager::PlayClip(clip);
}

// The mission's own weapon goes before one on trial, and that before the player's choice.
WeaponData* GameManager::SelectedWeapon() const {
    if (_overrideWeapon) return _overrideWeapon;
    if (WeaponData* trying = App::User().TryingWeapon()) return trying;
    return App::User().SelectedWeapon();
}

void GameManager::OnCreate() {
    // A second manager leaves here before it touches the instance or the global state below.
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
    // The weapon override and the time scale are global and would otherwise carry over into the
    // next scene.
    GameRuntime::SceneOverrideWeapon = nullptr;
    Time::SetScale(1);
}

void GameManager::OnFirstFrame() {
    SetGameState(GameState::INIT);
    _gameSubState = GameSubState::PLAYING;
    // The offer needs all three: a popup to show it, the offer's own consent and a video that can
    // be shown.
    const bool offer = _weaponTry && App::Offers().WeaponTry().CanShowOffer() && App::Ads().CanShowIncentivizedVideo();
    // Any offer is made over the scene, not over the fade.
    if (fadeScreen) fadeScreen->FadeOut(false);
    if (!offer) return Initialize();

    // The popup may answer after the manager is gone, so the callback holds a reference that it
    // tests first.
    _weaponTry->Show([self = Ref(this)](QMFramework::UIPopupWindow&) {
        if (self) self->Initialize();
    });
}

// The order matters: the level is needed to choose enemies and rules, and the weapon override must
// be set before HandLentWeapon reads it.
void GameManager::Initialize() {
    deathEnemiesCount = aliveEnemiesCount = headshotEnmiesCount = pickedCoinCount = 0;
    _continueShown = _inGameCompletedSequence = _paid = false;

    _currentRegion = App::User().Regions().Selected();
    // The region counts its levels from 0 and the mission from 1. Without a selected region, level
    // 1 is played.
    _currentLevel = _currentRegion ? _currentRegion->SelecetdLevel() + 1 : 1;
    ChooseEnemies();
    const MissionRules rules = Rules();
    totalEnemiesCount = rules.EnemiesOf(_currentLevel);
    _timeLeft = rules.TimeOf(_currentLevel);
    _enemyHealth = rules.EnemyHealthOf(_currentLevel);
    // Asked again because the offer may have put a weapon on trial since OnCreate.
    GameRuntime::SceneOverrideWeapon = SelectedWeapon();

    PlacePlayer();
    HandLentWeapon();
    Start(SpawnEnemies(FirstSpawnDelay));
    SetGameState(GameState::PLAYING);
    PlayClip(_startClip);
    // Raised with no kills yet, so that listeners learn the total at the start.
    OnEnemyDie.Raise(0, totalEnemiesCount);
    // So that the clock shows from the start.
    OnTimeCounterDown.Raise(_timeLeft);
}

void GameManager::ChooseEnemies() {
    if (_enemySpawnPacks.empty()) return Log::Error("miss enemy packs!!!");

    // The first pack that applies to the level wins, so their order in the list counts. If none
    // applies, or the one found is empty, a random pack is taken whatever its level.
    const auto applies = std::ranges::find_if(
        _enemySpawnPacks, [&](const EnemySpawnPack& pack) { return pack.AppliesTo(_currentLevel); });
    const bool found = applies != _enemySpawnPacks.end() && !applies->SpawnPacks().empty();
    _enemyPackToInstantiate = found ? applies->SpawnPacks() : Random::Pick(_enemySpawnPacks).SpawnPacks();
}

// The player is looked up and put on a spot only the first time; its own Initialize runs on each
// call.
void GameManager::PlacePlayer() {
    if (!_player) {
        Object* tagged = Scene::FindTagged(Trivex::TNC::PLAYER);
        if (!tagged) return Log::Error("Miss player!");

        _player = tagged->Find<Trivex::FPController>();
        if (!_player) return Log::Error("Miss player!");

        // The levels go round the spots: with 3 spots, level 3 takes index 0 and level 5 index 2.
        // An empty list must be caught first, as the remainder by 0 is undefined.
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

    // The spots have done their work by now, as the player was moved above.
    for (const Ref<Object>& spot : _playerSpots) Destroy(spot);
}

void GameManager::HandLentWeapon() const {
    // A weapon lent by the try-out at the start came after the player had drawn its own.
    const WeaponData* lent = GameRuntime::SceneOverrideWeapon.Get();
    auto* inventory = _player ? _player->Owner().Find<Trivex::SimpleInventoryMobile>() : nullptr;
    // Nothing to do without an override or an inventory, or when the lent weapon is already the
    // primary one.
    if (!lent || !inventory || Trivex::WeaponID::Equals(inventory->PrimaryWeapon(), lent->Weapon())) return;

    inventory->SetPrimaryWeapon(lent->Weapon());
    inventory->ActivateWeapon(lent->Weapon());
}

// Looks every 0.2 seconds whether one more enemy may come: the interval since the last spawn must
// have passed and fewer than the maximum may be alive. It ends by itself once the mission's total
// has been spawned.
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
    // With no free place nothing is counted and the spawn time stays as it was, so the next check
    // tries again after 0.2 seconds rather than a whole interval.
    if (!original || !place) return;

    Object& enemy = Instantiate(*original, place->Position(), place->Rotation());
    if (auto* agent = enemy.Find<AIAgent>()) {
        agent->SetAIName(fmt::format("{} {}", enemy.Name(), SpwanedEnemiesCount() + 1));
        agent->Init();
    }
    if (auto* health = enemy.Find<Ostrel::HealthScript>()) {
        health->SetHealth(Math::ToInt(_enemyHealth));
        // The counters depend on this subscription: an enemy without a health script would stay
        // counted as alive.
        health->OnDeath.Subscribe(this, &GameManager::OnEnemyDeath);
    }
    if (auto* brain = enemy.Find<BaseScript>()) ChooseBehaviours(*brain);
    ++aliveEnemiesCount;
    _lastSpawnTime = Time::Now();
}

void GameManager::ChooseBehaviours(BaseScript& brain) const {
    // Custom keeps the combat behaviour that the enemy brings along.
    if (_combatType != BaseScript::AIType::Custom) brain.SetCombatBehaviour(_combatType);
    if (!_randomIdle) return;

    // Of four draws, one searches, one walks to a key place and two wander.
    const int draw = Random::Range(1, 5);
    const bool toPlace = draw == 4;
    brain.SetIdleBehaviour(draw == 1 ? BaseScript::IdleBehaviour::Search
                           : toPlace ? BaseScript::IdleBehaviour::MoveToTransform
                                     : BaseScript::IdleBehaviour::Wander);
    // Cleared for the other behaviours, so that no place set on the original remains.
    brain.keyTransform = toPlace ? Random::Pick(_keyTransforms) : nullptr;
}

// The first free place in list order wins, so early places are used most. Triggers count as
// occupants too. Null when every place is taken.
Object* GameManager::FreeSpawnPosition() const {
    for (Object* place : _enemiesSpwanPosition) {
        const Physics::Filter characters{_checkLayerMask, Physics::Triggers::Include};
        if (place && Physics::OverlapSphere(place->Position(), _checkRadiu, characters).empty()) return place;
    }
    return nullptr;
}

void GameManager::OnFrame() {
    // The pause key is a way back too.
    if (_gameState == GameState::PAUSED && _pausedByPlayer && WantsPause()) return Resume();
    if (!Playing() || _inGameCompletedSequence) return;

    CheckTheEnd();
    // The check above may have ended the mission or changed the state, and then the clock must not
    // run on.
    if (!Playing() || _inGameCompletedSequence) return;

    CountDown();
    if (_inGameCompletedSequence) return;

    ReadInput();
}

void GameManager::CheckTheEnd() {
    // The win is tested before the player's death, so when the last enemy and the player fall in
    // the same frame the mission is won.
    if (deathEnemiesCount >= totalEnemiesCount) {
        if (_currentRegion) _currentRegion->Win();
        return StartEnding(GameSubState::GAMECOMPLETED);
    }
    // A living player plays on, and so does a mission without a player.
    if (!_player || _player->IsAlive()) return;

    // A way to continue is offered only while none has been shown, with a screen for it and a
    // video ready; otherwise the mission is over.
    const bool mayContinue = !_continueShown && _continue && App::Ads().CanShowIncentivizedVideo();
    mayContinue ? ShowGameContinue() : GameOver();
}

void GameManager::CountDown() {
    // The clock reports 0 first, and the time runs out on the next frame that comes here.
    if (_timeLeft <= 0) {
        Log::Debug("Time Out");
        return TimeOver();
    }

    gameTimeTicket += Time::Delta();
    if (gameTimeTicket < 1) return;

    // Subtracting 1 instead of clearing keeps the rest, so the clock does not drift: 0.99 plus a
    // frame of 0.03 leaves 0.02. A long frame still takes off one second only, and the frames
    // after it catch up.
    gameTimeTicket -= 1;
    --_timeLeft;
    OnTimeCounterDown.Raise(_timeLeft);
}

bool GameManager::WantsPause() {
    return Input::WasPressed(Trivex::INC::PAUSE) || Input::WasPressed(Key::Escape) || Input::WasPressed(Key::Backspace);
}

void GameManager::ReadInput() {
    // Pausing comes first and ends the reading, so a weapon switch in the same frame is passed
    // over.
    if (WantsPause()) return Pause();
    if (!Trivex::UInput::GetButtonUp(Trivex::INC::SWITCH_WEAPON) || !_player) return;

    // From a picked-up weapon straight back to the last one; otherwise the player chooses.
    Trivex::IInventory* inventory = _player->Invertory();
    const Trivex::WeaponID* active = inventory ? inventory->GetActiveWeaponID() : nullptr;
    if (active && active->IsPicked()) return (void)inventory->ActivateWeapon(inventory->GetLastWeaponID());
    // A popup that is already open is not shown a second time.
    if (_selectWeaponPopup && !_selectWeaponPopup->Showing()) _selectWeaponPopup->Show();
}

// Once the reward is paid, a death still lowers the number alive and clears the body away, but
// kills and headshots no longer change, so the score stays as it was paid.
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

// After the payout the value is ignored, yet the answer is still true, so the caller sees the coin
// as accepted either way.
bool GameManager::AddPickedCoin(int value) {
    if (!_paid) pickedCoinCount += value;
    return true;
}

/*
 * Runs the local player's side of a team match: its body, the cameras, the spawn points and the
 * records of the other actors. It listens to EventHandler: the match start spawns the player on
 * Team1, a death hides the minimap, and actor changes keep OtherActorsInScene up to date. One
 * IGameModeLogic claims the match through IsGameMode and is then handed the points and the end of
 * time. Once GameFinish or _leaving is set, SpawnPlayer places no more bodies.
 */
#include "match/modes/GameManagerMultiPlayer.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/app/App.h"
#include "match/bots/brain/TargetScript.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/IGameModeLogic.h"
#include "match/modes/KillFeedManager.h"
#include "match/modes/MatchOrder.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/modes/SpwanPoint.h"
#include "match/room/QMNetwork.h"
#include "player/controller/Names.h"
#include "player/inventory/SimpleInventoryMobile.h"
#include "progression/items/CharacterData.h"
#include "progression/profile/ProfileData.h"
#include "screens/hud/UIReference.h"
#include "screens/menu/UIFadeScreen.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(GameManagerMultiPlayer);

void GameManagerMultiPlayer::Describe(Type<GameManagerMultiPlayer>& type) {
    using Manager = GameManagerMultiPlayer;
    type.Order(MatchOrder::Managers)
        .Field("RoomCamera", &Manager::RoomCamera)
        .Field("gameMode", &Manager::_gameMode)
        .Field("minimapCanvas", &Manager::_minimapCanvas)
        .Readout("GameMatchSate", &Manager::GameMatchSate)
        .Readout("GameFinish", &Manager::GameFinish)
        .Readout("IsLocalAlive", &Manager::IsLocalAlive)
        .Method("Leave", &Manager::Leave);
}

void GameManagerMultiPlayer::OnCreate() {
    GameRuntime::IsMultiplayer = true;
    LocalActor->IsRealPlayer = true;
    LocalActor->Name = LocalName();
    LocalActor->CountryCode = QMNetwork::LocalPlayer().CountryCode();
    PlayerExtensions::SetPlayerTeam(QMNetwork::LocalPlayer(), Team::Team1);
    ShowMinimap(false);
}

void GameManagerMultiPlayer::OnEnable() {
    Listen(EventHandler::RemoteActorsChange, &GameManagerMultiPlayer::OnRemoteActorChange);
    Listen(EventHandler::OnMatchStart, &GameManagerMultiPlayer::OnMatchStart);
    Listen(EventHandler::OnLocalPlayerDeath, &GameManagerMultiPlayer::OnLocalPlayerDeath);
}

void GameManagerMultiPlayer::OnDestroy() {
    Singleton::OnDestroy();
    GameRuntime::IsMultiplayer = false;
    QMNetwork::LeaveRoom();
}

void GameManagerMultiPlayer::OnMatchStart() {
    SpawnPlayer(Team::Team1);
    if (KillFeedManager* feed = KillFeedManager::Instance())
        feed->SendTeamHighlightMessageEvent(LocalName(), LocalActor->CountryCode, JoinMessage, Team::Team1);
}

void GameManagerMultiPlayer::OnLocalPlayerDeath() {
    ShowMinimap(false);
    // The player's own camera goes out, and something must still draw.
    if (!MultiPlayerGameData::Instance()->KillCamPrefab) ShowRoomCamera(true);
}

// Returns whether a new body was placed. Unless the player is leaving, the old body goes first in
// any case, and the room camera takes over when no new one could be placed, so that something
// still draws. LocalPlayerTeam keeps its value after the finish.
bool GameManagerMultiPlayer::SpawnPlayer(Team team) {
    // A spawn's fade would take the place of the way home's.
    if (_leaving) return false;

    DestroyPlayer(false);
    if (!GameFinish) LocalPlayerTeam = team;
    const bool spawned = !GameFinish && PlaceBody(team);
    ShowRoomCamera(!spawned);
    if (UIFadeScreen* fade = spawned ? FadeScreen() : nullptr) fade->FadeOut(false);
    return spawned;
}

bool GameManagerMultiPlayer::PlaceBody(Team team) {
    const SpwanPoint* point = Random::Pick(SpawnPointsOf(team).points);
    const CharacterData* character = App::User().SelectedCharacter();
    if (!point || !character || !character->PlayerModel()) {
        Log::Warning("The player cannot spawn without a {}", point ? "body" : "spawn point");
        return false;
    }

    LocalPlayer = &Instantiate(*character->PlayerModel(), point->ScatteredPosition(), point->Owner().Rotation());
    LocalPlayer->SetName(LocalActor->Name);
    LocalActor->Actor = LocalPlayer;
    LocalActor->CountryCode = QMNetwork::LocalPlayer().CountryCode();
    LocalActor->Team = team;
    if (auto* target = LocalPlayer->Find<Ostrel::TargetScript>()) {
        LocalActor->AimPosition = target->myLOSTarget;
        target->SetNewTeam(static_cast<int>(team));
    }

    // LocalActor is filled in before the event, so listeners find the new body, team and aim
    // position already there.
    EventHandler::FirePlayerSpawnEvent();
    SetKillCam(false);
    ShowMinimap(true);
    return true;
}

void GameManagerMultiPlayer::DestroyPlayer(bool activeRoomCam) {
    Destroy(std::exchange(LocalPlayer, nullptr));
    if (activeRoomCam) ShowRoomCamera(true);
}

void GameManagerMultiPlayer::SetKillCam(bool /*active*/) {
    Destroy(KillCameraCache);
}

void GameManagerMultiPlayer::ShowMinimap(bool shown) const {
    if (_minimapCanvas) _minimapCanvas->SetEnabled(shown);
}

void GameManagerMultiPlayer::ShowRoomCamera(bool shown) const {
    if (RoomCamera) RoomCamera->Owner().SetActive(shown);
}

const std::string& GameManagerMultiPlayer::LocalName() const {
    return QMNetwork::NickName();
}

// The local record is tried last; null means that neither the others nor the local player has the
// name.
GameManagerMultiPlayer::Actor GameManagerMultiPlayer::FindActor(std::string_view name) const {
    const auto found = std::ranges::find(OtherActorsInScene, name, &MultiPlayer::Name);
    if (found != OtherActorsInScene.end()) return *found;
    return name == LocalName() ? LocalActor : nullptr;
}

// Actors are matched by name, and a record is not removed here: leaving only marks it dead. A
// spawn with a record replaces the old one or adds a new one; a spawn without a record can only
// revive a known name.
void GameManagerMultiPlayer::OnRemoteActorChange(const std::string& actorName, const Actor& playerData, bool spawning) {
    const auto found = std::ranges::find(OtherActorsInScene, actorName, &MultiPlayer::Name);
    const bool known = found != OtherActorsInScene.end();
    if (!spawning) {
        // A corpse is removed after its successor has spawned, and must not mark that one as dead.
        if (known && !(*found)->Actor) (*found)->IsAlive = false;
    } else if (known && playerData) {
        *found = playerData;
    } else if (known) {
        (*found)->IsAlive = true;
    } else if (playerData) {
        OtherActorsInScene.push_back(playerData);
    } else {
        Log::Warning("Actor data for {} has not been build yet.", actorName);
    }
}

// A point of Team1 or Team2 goes into two lists, its team's and the common one; a point of any
// other team goes into the common list alone.
void GameManagerMultiPlayer::RegisterSpwanPoint(SpwanPoint& point) {
    if (point.Team == Team::Team1 || point.Team == Team::Team2) SpawnPointsOf(point.Team).points.push_back(&point);
    _allSpwanPoints.push_back(&point);
}

// The cursor moves before it is used and wraps round: with three points, 2 becomes 0. Each team
// has its own, so the teams' turns do not disturb each other. Null means that there are no points
// to choose from.
Object* GameManagerMultiPlayer::GetAnTeamSpawnPoint(Team team, bool sequencial) {
    auto [points, cursor] = SpawnPointsOf(team);
    if (points.empty()) return nullptr;

    if (sequencial) cursor = (cursor + 1) % points.size();
    const SpwanPoint* point = sequencial ? points[cursor] : Random::Pick(points);
    return point ? &point->Owner() : nullptr;
}

// The result must refer to the members, not copy them: RegisterSpwanPoint appends through it and
// GetAnTeamSpawnPoint moves the cursor through it.
GameManagerMultiPlayer::SpawnPoints GameManagerMultiPlayer::SpawnPointsOf(Team team) {
    if (team == Team::Team1) return {_team1SpwanPoints, _currentTeam1SpawnIndex};
    if (team == Team::Team2) return {_team2SpwanPoints, _currentTeam2SpawnIndex};
    return {_allSpwanPoints, _allTeamSpawnIndex};
}

::GameMode GameManagerMultiPlayer::GameMode() {
    // The room's mode is read until it parses once and is then kept. Before that, or outside a
    // room, the scene's own _gameMode is returned, so an early caller may get a different mode
    // from a later one.
    const Room* room = QMNetwork::CurrentRoom();
    if (_gameModeDownloaded || !room) return _gameMode;

    const auto name = Extensions::GetKeyValue<std::string>(room->CustomProperties(), PropertiesKeys::GameModeKey, "");
    if (const std::optional mode = ParseEnum<::GameMode>(name)) {
        _gameMode = *mode;
        _gameModeDownloaded = true;
    }
    return _gameMode;
}

// Not a plain question: a true result also takes the logic as the match's own. The first one of
// the right mode wins, and only its address is kept, so it must outlive its use here.
bool GameManagerMultiPlayer::IsGameMode(::GameMode mode, IGameModeLogic& logic) {
    if (mode != GameMode()) return false;
    if (GameModeLogic) {
        Log::Error("A GameMode has been assigned before, only 1 game mode can be assigned per match.");
        return false;
    }

    GameModeLogic = &logic;
    return true;
}

void GameManagerMultiPlayer::SetPoint(int points, ::GameMode gameMode, Team team) {
    if (GameModeLogic && gameMode == GameMode()) GameModeLogic->OnLocalPoint(points, team);
}

bool GameManagerMultiPlayer::IsLocalPlayerWin() const {
    return GameModeLogic && GameModeLogic->isLocalPlayerWinner();
}

// GameFinish comes first, so that SpawnPlayer places no new body from here on. The logic hears of
// the finish before the finish screen is given it.
void GameManagerMultiPlayer::OnGameTimeFinish(bool gameOver) {
    GameFinish = true;
    if (GameModeLogic) GameModeLogic->OnFinishTime(gameOver);
    SetKillCam(false);
    DestroyPlayer(true);
    if (auto reference = UIReference::Instance()) reference->ShowGameFinishUI(GameModeLogic);
}

// Only the first call counts, and it also stops SpawnPlayer. The menu is opened through the fade's
// callback, or at once if there is no fade screen.
void GameManagerMultiPlayer::Leave() {
    if (std::exchange(_leaving, true)) return;

    const auto goHome = [] { App::GoToMenu(QMFramework::UIScreenType::Home); };
    if (UIFadeScreen* fade = FadeScreen()) return fade->FadeIn(false, goHome);
    goHome();
}

void GameManagerMultiPlayer::OnFrame() {
    if (Input::WasReleased(Trivex::INC::SWITCH_WEAPON)) SwitchWeapon();
    if (!Input::WasPressed(Trivex::INC::PAUSE)) return;
    if (auto reference = UIReference::Instance()) reference->ShowSettingPopup(true);
}

void GameManagerMultiPlayer::SwitchWeapon() const {
    auto* inventory = LocalPlayer ? LocalPlayer->Find<Trivex::SimpleInventoryMobile>() : nullptr;
    if (!inventory) return;

    const bool holdsPrimary = inventory->GetActiveWeaponID() == inventory->PrimaryWeapon();
    // Any weapon other than the primary, a picked-up one included, leads back to the primary.
    inventory->ActivateWeapon(holdsPrimary ? inventory->SecondaryWeapon() : inventory->PrimaryWeapon());
}

UIFadeScreen* GameManagerMultiPlayer::FadeScreen() {
    const auto reference = UIReference::Instance();
    return reference ? reference->FadeScreen() : nullptr;
}

Camera* GameManagerMultiPlayer::CameraRendered() const {
    // A camera that has gone out with a dead body draws nothing, and plates must not face it.
    return _cameraRender && _cameraRender->IsActiveAndEnabled() ? _cameraRender.Get() : Camera::Main();
}

// A working camera of greater depth holds its place: 5 is kept against 3, while an equal depth
// gives way to the newcomer. Null clears the choice, after which CameraRendered falls back to the
// main camera.
void GameManagerMultiPlayer::SetCameraRendered(Camera* camera) {
    const bool keep =
        camera && _cameraRender && _cameraRender->IsActiveAndEnabled() && _cameraRender->Depth() > camera->Depth();
    if (!keep) _cameraRender = camera;
}

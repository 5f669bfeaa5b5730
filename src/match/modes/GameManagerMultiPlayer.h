#pragma once

#include "framework/core/Singleton.h"
#include "match/modes/GameMode.h"
#include "match/modes/MultiPlayer.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine
class IGameModeLogic;
class SpwanPoint;
class UIFadeScreen;

enum class GameMatchState { Starting, Playing, Waiting, Finishing };

/// The heart of a team match: it spawns the local player, knows the spawn points and who takes part, hands points to
/// the game mode, and closes the round.
class GameManagerMultiPlayer : public QMFramework::Singleton<GameManagerMultiPlayer> {
public:
    using Actor = std::shared_ptr<MultiPlayer>;

    /// The text key of the kill feed's line for someone who joins.
    static constexpr const char* JoinMessage = "kf_msg_join";

    static void Describe(Engine::Type<GameManagerMultiPlayer>& type);

    /// Replaces the player's body with a new one. Refused once the round has ended.
    bool SpawnPlayer(Team team);
    void DestroyPlayer(bool activeRoomCam);
    /// Destroys the kill camera of the last death, whatever the argument.
    void SetKillCam(bool active);

    bool IsLocalAlive() const { return LocalActor->IsAlive; }
    void SetIsLocalAlive(bool alive) { LocalActor->IsAlive = alive; }
    const std::string& LocalName() const;
    /// The newest record of this name, or none.
    Actor FindActor(std::string_view name) const;
    void OnRemoteActorChange(const std::string& actorName, const Actor& playerData, bool spawning);

    void RegisterSpwanPoint(SpwanPoint& point);
    /// The next one in turn, or a random one. Null when the team has none.
    Engine::Object* GetAnTeamSpawnPoint(Team team, bool sequencial);

    /// The mode that the room names.
    ::GameMode GameMode();
    /// Makes this the match's logic, if it is the first and its mode is the one played.
    bool IsGameMode(::GameMode mode, IGameModeLogic& logic);
    void SetPoint(int points, ::GameMode gameMode, Team team);
    bool IsLocalPlayerWin() const;

    void OnGameTimeFinish(bool gameOver);
    /// Fades to the home screen. Once under way it ignores further calls.
    void Leave();

    /// What name plates and billboards face: the one kept while it draws, else the main camera. Null when there is no
    /// camera at all.
    Engine::Camera* CameraRendered() const;
    /// A deeper camera that still draws keeps its place.
    void SetCameraRendered(Engine::Camera* camera);

    Engine::Ref<Engine::Camera> RoomCamera;  ///< Shows the map while the player has no body.
    GameMatchState GameMatchSate = GameMatchState::Starting;
    std::vector<Actor> OtherActorsInScene;
    const Actor LocalActor = std::make_shared<MultiPlayer>();
    Team LocalPlayerTeam = Team::None;
    bool GameFinish = false;
    Engine::Ref<Engine::Object> LocalPlayer;
    Engine::Ref<Engine::Object> KillCameraCache;
    Engine::Ref<IGameModeLogic> GameModeLogic;

private:
    /// A list of spawn points and its round-robin cursor.
    struct SpawnPoints {
        std::vector<Engine::Ref<SpwanPoint>>& points;
        std::size_t& cursor;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnFrame() override;

    void OnMatchStart();
    void OnLocalPlayerDeath();
    /// Returns whether there was a body to place, and a place for it.
    bool PlaceBody(Team team);
    void ShowRoomCamera(bool shown) const;
    void ShowMinimap(bool shown) const;
    SpawnPoints SpawnPointsOf(Team team);
    static UIFadeScreen* FadeScreen();
    /// To the other of the two weapons carried.
    void SwitchWeapon() const;

    std::vector<Engine::Ref<SpwanPoint>> _team1SpwanPoints, _team2SpwanPoints, _allSpwanPoints;
    std::size_t _currentTeam1SpawnIndex = 0, _currentTeam2SpawnIndex = 0, _allTeamSpawnIndex = 0;
    Engine::Ref<Engine::Camera> _cameraRender;
    Engine::Ref<Engine::Canvas> _minimapCanvas;  ///< Shown while the player has a body.
    ::GameMode _gameMode = ::GameMode::TDM;
    bool _gameModeDownloaded = false;
    bool _leaving = false;
};

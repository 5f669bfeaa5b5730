#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "match/modes/AIManager.h"
#include "match/room/IRoomCallback.h"
#include "match/room/QMRoomBehaviour.h"

namespace Engine {
class UIRect;
class Label;
class UIImage;
}  // namespace Engine
class UIScoreboard;

/// One row of the scoreboard: the room's player or a bot, with flag, name, kills and deaths. The row's object bears the
/// participant's name.
class UIScoreboardUser : public Engine::Component {
public:
    static void Describe(Engine::Type<UIScoreboardUser>& type);

    /// A bot's row when `bot` is given, else the player's.
    void Init(Player* player, UIScoreboard& scoreboard, const BotsStats* bot);
    void InitPlayer();
    void InitBot(const BotsStats& bot);
    /// Redraws it, or destroys the row of a player who has changed teams.
    void Refresh();

    /// Kills.
    int GetScore() const;
    Team GetTeam() const { return _initTeam; }

private:
    /// The dead show their numbers in another colour on a live board.
    void ShowDeath(std::string_view name);

    Engine::Ref<Engine::UIImage> _imgCountryCode;
    Engine::Ref<Engine::Label> _txtName, _txtKills, _txtDeaths;
    Engine::Color _clrTextDeath = Engine::Colors::White, _clrTextNormal = Engine::Colors::White;
    Engine::Ref<Engine::Object> _mineBg;
    Engine::Color _clrMineName = Engine::Colors::White;

    Engine::Ref<Player> _cachePlayer;
    Engine::Ref<UIScoreboard> _scoreboard;
    Engine::Ref<Engine::UIImage> _backgroundImage;
    Team _initTeam = Team::None;
    std::optional<BotsStats> _bot;  ///< As of the last pass over the bots.
};

/// Both teams' rows, most kills on top. Live, from the round's menu, it ticks every second, colours the dead and closes
/// at a tap; static, in the results, it only follows the room.
class UIScoreboard : public QMRoomBehaviour, public IRoomCallback, public Engine::IClickHandler {
public:
    static constexpr float RefreshInterval = 1;  ///< Seconds.
    static constexpr float MostResultsScale = 1.5f;
    static constexpr float ResultsReserve = 208;  ///< Canvas units that the results keep above and below a board.
    static constexpr float ResultsMargin = 24;    ///< Canvas units that a results board keeps from each side.
    static constexpr float RowHeight = 28, MostResultsRowHeight = 80;  ///< Canvas units.

    static void Describe(Engine::Type<UIScoreboard>& type);

    /// Hiding keeps whether it was static.
    void Show(bool active, bool isStatic);
    bool IsStatic() const { return _isStatic; }
    /// What a tap that closes the live board leads to, until the board next closes.
    void SetAfterTap(std::function<void()> afterTap) { _afterTap = std::move(afterTap); }
    bool ExistPlayerOnList(const Player& player) const;
    /// Forgets a row that is going.
    void RemoveRow(const UIScoreboardUser& row);

    void OnCustomPropertiesUpdate(const PropertyTable&) override { UpdateScoreboard(); }
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable&) override { UpdateScoreboard(); }
    void OnPointerClick(const Engine::PointerEvent&) override;
    /// A static board lets taps through to the results under it.
    bool TakesClicks() const override { return !_isStatic; }

    /// Rows in the order made.
    const std::vector<Engine::Ref<UIScoreboardUser>>& Rows() const { return _cachePlayerScoreboard; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateScoreboard();
    void UpdateBotScoreboard();
    UIScoreboardUser* FindRow(std::string_view name) const;
    /// Null, and logged, when the template has no row component.
    UIScoreboardUser* MakeRow(Team team);
    void SortScoreBoard();
    /// A static board grows into the room that the results leave it, as far as its rows allow.
    void FitBoard();
    /// Most kills first; among equal kills the row made later.
    static void Order(std::vector<UIScoreboardUser*> rows);

    Engine::Ref<Engine::Object> _scoreBoardUserTemplate;
    bool _sortScoreBoard = true;
    Engine::Ref<Engine::UIImage> _backdrop;
    Engine::Ref<Engine::Object> _liveHint;  ///< Shown with the backdrop.
    Engine::Ref<Engine::Label> _team1Name, _team2Name;
    Engine::Ref<Engine::Object> _team1Panel, _team2Panel;
    Engine::Ref<Engine::UIRect> _board;
    std::optional<float> _boardTop;  ///< The anchored height of the board's top, as the template places it.

    bool _botsScoreInstance = false;
    std::vector<Engine::Ref<UIScoreboardUser>> _cachePlayerScoreboard;
    bool _isStatic = false;
    std::function<void()> _afterTap;
};

/*
 * Keeps a scoreboard in step with the room. UpdateScoreboard is the one pass that does it: it
 * refreshes or makes the players' rows, then the bots', sorts each team and fits the board to its
 * space. The pass runs on enabling, on property changes and, on a live board, on a timer. Rows are
 * found again by the name of their object, and _isStatic decides between the live and the results
 * behaviour throughout.
 */
#include "screens/hud/UIScoreboard.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "match/modes/Flags.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayerGameData.h"
#include "screens/hud/UIReference.h"

using namespace Engine;

REGISTER_TYPE(UIScoreboardUser);
REGISTER_TYPE(UIScoreboard);

void UIScoreboardUser::Describe(Type<UIScoreboardUser>& type) {
    type.Field("imgCountryCode", &UIScoreboardUser::_imgCountryCode)
        .Field("txtName", &UIScoreboardUser::_txtName)
        .Field("txtKills", &UIScoreboardUser::_txtKills)
        .Field("txtDeaths", &UIScoreboardUser::_txtDeaths)
        .Field("clrTextDeath", &UIScoreboardUser::_clrTextDeath)
        .Field("clrTextNormal", &UIScoreboardUser::_clrTextNormal)
        .Field("mineBg", &UIScoreboardUser::_mineBg)
        .Field("clrMineName", &UIScoreboardUser::_clrMineName)
        .Readout("initTeam", &UIScoreboardUser::_initTeam)
        .Readout("score", &UIScoreboardUser::GetScore);
}

void UIScoreboardUser::Init(Player* player, UIScoreboard& scoreboard, const BotsStats* bot) {
    // Set before anything is drawn, because ShowDeath asks the board whether it is static.
    _scoreboard = &scoreboard;
    _backgroundImage = Find<UIImage>();
    if (bot) return InitBot(*bot);

    _cachePlayer = player;
    const std::string& name = player->NickName();
    // FindRow looks rows up by this name; without it each pass would make another row for the same
    // player.
    Owner().SetName(name);
    if (name == QMNetwork::NickName()) {
        if (_mineBg) _mineBg->SetActive(true);
        _txtName->SetColor(_clrMineName);
    }
    // The team is kept as it was when the row was made, since that chose the panel. Refresh
    // compares the player's current team with it.
    _initTeam = PlayerExtensions::GetPlayerTeam(player);
    _txtName->SetText(name);
    _imgCountryCode->SetSprite(Flags::Get(player->CountryCode()));
    InitPlayer();
}

void UIScoreboardUser::InitPlayer() {
    _txtKills->SetText(FormatNumber(PlayerExtensions::GetKills(*_cachePlayer)));
    _txtDeaths->SetText(FormatNumber(PlayerExtensions::GetDeaths(*_cachePlayer)));
    ShowDeath(_cachePlayer->NickName());
}

void UIScoreboardUser::InitBot(const BotsStats& bot) {
    // The copy feeds GetScore, and so the sorting. When Refresh calls this, the argument is the
    // stored copy itself and the assignment changes nothing.
    _bot = bot;
    Owner().SetName(bot.Name);
    _txtName->SetText(bot.Name);
    _txtKills->SetText(FormatNumber(bot.Kills));
    _txtDeaths->SetText(FormatNumber(bot.Deaths));
    _imgCountryCode->SetSprite(Flags::Get(bot.CountryCode));
    _initTeam = bot.Team;
    ShowDeath(bot.Name);
}

void UIScoreboardUser::ShowDeath(std::string_view name) {
    const auto match = GameManagerMultiPlayer::Instance();
    const auto actor = match ? match->FindActor(name) : nullptr;
    // A participant without an actor in the match counts as not dead and keeps the normal colour.
    const bool dead = actor && _scoreboard && !_scoreboard->IsStatic() && !actor->IsAlive;
    _txtDeaths->SetColor(dead ? _clrTextDeath : _clrTextNormal);
    _txtKills->SetColor(dead ? _clrTextDeath : _clrTextNormal);
}

void UIScoreboardUser::Refresh() {
    if (_bot) return InitBot(*_bot);
    if (_cachePlayer && PlayerExtensions::GetPlayerTeam(_cachePlayer) == _initTeam) return InitPlayer();

    // The board must forget the row before it is destroyed. FindRow then finds nothing for that
    // player, and the next pass makes a fresh row in the new team's panel.
    if (_scoreboard) _scoreboard->RemoveRow(*this);
    Destroy(Owner());
}

int UIScoreboardUser::GetScore() const {
    if (_bot) return _bot->Kills;
    return _cachePlayer ? PlayerExtensions::GetKills(*_cachePlayer) : 0;
}

void UIScoreboard::Describe(Type<UIScoreboard>& type) {
    type.Field("scoreBoardUserTemplate", &UIScoreboard::_scoreBoardUserTemplate)
        .Field("sortScoreBoard", &UIScoreboard::_sortScoreBoard)
        .Field("backdrop", &UIScoreboard::_backdrop)
        .Field("liveHint", &UIScoreboard::_liveHint)
        .Field("team1Name", &UIScoreboard::_team1Name)
        .Field("team2Name", &UIScoreboard::_team2Name)
        .Field("team1Panel", &UIScoreboard::_team1Panel)
        .Field("team2Panel", &UIScoreboard::_team2Panel)
        .Field("board", &UIScoreboard::_board)
        .Readout("isStatic", &UIScoreboard::_isStatic)
        .Readout("botsScoreInstance", &UIScoreboard::_botsScoreInstance);
}

void UIScoreboard::OnCreate() {
    if (const auto data = MultiPlayerGameData::Instance()) {
        _team1Name->SetText(data->Team1Name);
        _team2Name->SetText(data->Team2Name);
    }
}

void UIScoreboard::Show(bool active, bool isStatic) {
    // A board that is showing starts over in its new mode.
    if (active && Owner().IsActive() && _isStatic != isStatic) Owner().SetActive(false);
    // This has to be settled before the object is activated, because OnEnable reads it to choose
    // the timer, the backdrop and the hint.
    if (active) _isStatic = isStatic;
    Owner().SetActive(active);
    if (active && !isStatic) Input::FreeMouseWhileActive(Owner());
}

void UIScoreboard::OnEnable() {
    QMRoomBehaviour::OnEnable();
    UpdateScoreboard();
    if (!_isStatic) Every(RefreshInterval, RefreshInterval, [this] { UpdateScoreboard(); });
    if (_backdrop) _backdrop->SetEnabled(!_isStatic);
    if (_liveHint) _liveHint->SetActive(!_isStatic);
}

void UIScoreboard::OnDisable() {
    QMRoomBehaviour::OnDisable();
    // An action set for one showing must not run after a later one. The repeating update is
    // cancelled as well, since each enabling of a live board starts a new one.
    _afterTap = nullptr;
    CancelDelayedCalls();
}

void UIScoreboard::OnPointerClick(const PointerEvent&) {
    if (_isStatic) return;
    // Hiding the board runs OnDisable, which clears _afterTap, so the action is moved out first
    // and called once the board is closed.
    std::function<void()> afterTap = std::move(_afterTap);
    if (auto reference = UIReference::Instance()) reference->ShowScoreboard(false);
    if (afterTap) afterTap();
}

bool UIScoreboard::ExistPlayerOnList(const Player& player) const {
    return FindRow(player.NickName()) != nullptr;
}

void UIScoreboard::RemoveRow(const UIScoreboardUser& row) {
    std::erase_if(_cachePlayerScoreboard, [&row](const Ref<UIScoreboardUser>& kept) { return kept == &row; });
}

UIScoreboardUser* UIScoreboard::FindRow(std::string_view name) const {
    for (UIScoreboardUser* row : _cachePlayerScoreboard)
        if (row && row->Owner().Name() == name) return row;
    return nullptr;
}

void UIScoreboard::UpdateScoreboard() {
    for (Player* player : QMNetwork::PlayerList()) {
        const Team team = PlayerExtensions::GetPlayerTeam(player);
        // A player who has not joined a team gets no row yet; a later pass makes it.
        if (team == Team::None) continue;
        if (UIScoreboardUser* row = FindRow(player->NickName())) {
            row->Refresh();
        } else if (UIScoreboardUser* made = MakeRow(team)) {
            made->Init(player, *this, nullptr);
        }
    }
    // The order matters: bots must have their rows before the sorting, and the fitting measures
    // the board with all rows in place.
    UpdateBotScoreboard();
    if (_sortScoreBoard) SortScoreBoard();
    FitBoard();
}

void UIScoreboard::FitBoard() {
    if (!_board) return;
    // Each pass measures from the same start: scale 1 and the original top. Otherwise the shift
    // made at the end of the previous pass would add to the next one.
    _board->Owner().SetLocalScale(Vec3(1));
    // Read only once, before this method has moved the board for the first time.
    if (!_boardTop) _boardTop = _board->Position().y;
    _board->SetPosition({_board->Position().x, *_boardTop});
    if (!_isStatic) {
        // A board that was static before may have stretched its rows, so a live one sets them
        // back.
        for (UIScoreboardUser* row : _cachePlayerScoreboard) {
            if (row) row->Owner().Require<UIRect>().SetHeight(RowHeight);
        }
        return;
    }

    // The board grows as far as the width allows, and its rows take the height that this growth leaves them, so that
    // the board fills the room whichever way the screen is shaped. What room is left stands evenly above and below.
    const Vec2 room = Owner().Require<UIRect>().Size() - Vec2(2 * ResultsMargin, ResultsReserve);
    const auto count = [](const Object* panel) { return panel ? panel->ChildCount() : 0; };
    // The longer team decides the height. The minimum of 1 keeps the division by rows valid on an
    // empty board.
    const int rows = std::max({count(_team1Panel), count(_team2Panel), 1});
    const float rowsNow = static_cast<float>(rows) * RowHeight;
    // Rows go back to the base height first, so that rowsNow is truly their share of the compact
    // size measured next.
    for (UIScoreboardUser* row : _cachePlayerScoreboard) {
        if (row) row->Owner().Require<UIRect>().SetHeight(RowHeight);
    }
    const Vec2 compact = _board->Size();
    if (compact.x <= 0 || compact.y <= 0 || room.x <= 0 || room.y <= 0) return;

    // For a room of 1000 by 500 and a compact board of 800 by 300 with 6 rows, the width allows a
    // scale of 1.25. At that scale 400 units of height fit; the board without its rows takes 300 -
    // 168 = 132, which leaves 268, or 44 for each row after rounding down.
    const float widthScale = std::clamp(room.x / compact.x, 1.0f, MostResultsScale);
    const float spare = room.y / widthScale - (compact.y - rowsNow);
    const float height = std::clamp(std::floor(spare / static_cast<float>(rows)), RowHeight, MostResultsRowHeight);
    for (UIScoreboardUser* row : _cachePlayerScoreboard) {
        if (row) row->Owner().Require<UIRect>().SetHeight(height);
    }
    // The board is measured again because the row height may have been clamped. In the example it
    // is now 396 high, the scale stays 1.25, and 500 - 495 = 5 units remain, so the board moves
    // down by 2.5. The scale never goes below 1, and a board taller than the room is not shifted.
    const Vec2 size = _board->Size();
    const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 1.0f, MostResultsScale);
    _board->Owner().SetLocalScale(Vec3(scale, scale, 1));
    const float left = std::max(room.y - size.y * scale, 0.0f);
    _board->SetPosition({_board->Position().x, *_boardTop - left / 2});
}

void UIScoreboard::UpdateBotScoreboard() {
    const auto bots = AIManager::Instance();
    if (!bots || bots->BotsStatistics.empty()) return;

    for (const BotsStats& bot : bots->BotsStatistics) {
        if (UIScoreboardUser* row = FindRow(bot.Name)) {
            // A bot's row takes the new statistics directly, as its stored copy dates from the
            // previous pass.
            row->InitBot(bot);
        } else if (UIScoreboardUser* made = MakeRow(bot.Team)) {
            made->Init(nullptr, *this, &bot);
        }
    }
    _botsScoreInstance = true;
}

UIScoreboardUser* UIScoreboard::MakeRow(Team team) {
    // Every team other than Team1 lands in the second panel; UpdateScoreboard has already passed
    // over players without a team.
    Object& made = Instantiate(*_scoreBoardUserTemplate, team == Team::Team1 ? _team1Panel : _team2Panel);
    auto* row = made.Find<UIScoreboardUser>();
    if (!row) {
        Log::Warning("Miss component UIScoreboardUser");
        // An instance without the row component would never be listed, so it is removed at once
        // instead of piling up with each pass.
        Destroy(made);
        return nullptr;
    }
    made.SetActive(true);
    _cachePlayerScoreboard.push_back(row);
    return row;
}

void UIScoreboard::SortScoreBoard() {
    std::vector<UIScoreboardUser*> cachePlayerScoreboardSorted, cachePlayerScoreboardSorted2;
    for (UIScoreboardUser* row : _cachePlayerScoreboard) {
        if (!row) continue;
        if (row->GetTeam() == Team::Team1) cachePlayerScoreboardSorted.push_back(row);
        if (row->GetTeam() == Team::Team2) cachePlayerScoreboardSorted2.push_back(row);
    }
    // The teams are ordered separately because a sibling index counts only within one parent
    // panel.
    Order(std::move(cachePlayerScoreboardSorted));
    Order(std::move(cachePlayerScoreboardSorted2));
}

void UIScoreboard::Order(std::vector<UIScoreboardUser*> rows) {
    // The sort is ascending and the indices run backwards. Rows made as A with 3 kills, B with 5
    // and C with 3 sort to A, C, B and get the indices 2, 1 and 0, so the panel reads B, C, A.
    std::ranges::stable_sort(rows, {}, &UIScoreboardUser::GetScore);
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) rows[i]->Owner().SetSiblingIndex(count - 1 - i);
}

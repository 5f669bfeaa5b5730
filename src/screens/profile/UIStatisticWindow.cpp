/*
 * Shows a ranking for the chosen tab, one reused row per entry, and the player's own place in a
 * separate row. A tab's event leads to OnSelectItem, which makes the statistic current and calls
 * Load; the answer comes back to ShowPage, which fills the rows. One of three objects is shown at
 * a time: table, loading or empty. The request number and the awaiting flag tie this together: the
 * first rejects outdated answers, the second remembers that a page is still owed after a login or
 * a return to the screen.
 */
#include "screens/profile/UIStatisticWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "match/modes/Flags.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/BackendManager.h"
#include "services/backend/StatisticManager.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIStatisticItem);
REGISTER_TYPE(UIStatisicRankItem);
REGISTER_TYPE(UIStatisticWindow);

void UIStatisticItem::Describe(Type<UIStatisticItem>& type) {
    type.Field("data", &UIStatisticItem::_data)
        .Field("toggle", &UIStatisticItem::_toggle)
        .Method("OnToggleValueChanged", &UIStatisticItem::OnToggleValueChanged)
        .Method("Selected", &UIStatisticItem::Selected);
}

void UIStatisticItem::OnToggleValueChanged(bool on) {
    // A tab that is switched off stays silent, so changing tabs reports just the new one.
    if (on) OnSelected.Raise(_data);
}

void UIStatisticItem::Selected() {
    if (_toggle && !_toggle->IsOn()) _toggle->SetOn(true);
}

void UIStatisicRankItem::Describe(Type<UIStatisicRankItem>& type) {
    type.Field("bg", &UIStatisicRankItem::_bg)
        .Field("bgColor1", &UIStatisicRankItem::_bgColor1)
        .Field("bgColor2", &UIStatisicRankItem::_bgColor2)
        .Field("bgColor3", &UIStatisicRankItem::_bgColor3)
        .Field("bgColor4", &UIStatisicRankItem::_bgColor4)
        .Field("myObject", &UIStatisicRankItem::_myObject)
        .Field("rankIcons", &UIStatisicRankItem::_rankIcons)
        .Field("rankText", &UIStatisicRankItem::_rankText)
        .Field("countryFlag", &UIStatisicRankItem::_countryFlag)
        .Field("avatar", &UIStatisicRankItem::_avatar)
        .Field("name", &UIStatisicRankItem::_name)
        .Field("pointValue", &UIStatisicRankItem::_pointValue);
}

void UIStatisicRankItem::Set(const BackendStatisticPlayer& entry) {
    // The row keeps its own copy, because ShowPlayer may overwrite the name and avatar in it and
    // the caller's page must stay as it was.
    _data = entry;
    UpdateUI();
}

void UIStatisicRankItem::UpdateUI() {
    if (!_data) return;

    ShowPlace(_data->Position);
    if (_pointValue) _pointValue->SetText(std::to_string(_data->Value));
    ShowPlayer(*_data);
}

void UIStatisicRankItem::ShowPlace(int position) const {
    if (_bg) {
        const Color* colors[] = {&_bgColor1, &_bgColor2, &_bgColor3};
        // Place 2 takes colors[1], which is _bgColor2; place 4, and also 0 for no place, takes
        // _bgColor4. The range test keeps the index within the array.
        _bg->SetColor(position >= 1 && position <= 3 ? *colors[position - 1] : _bgColor4);
    }

    // A player with no place yet, as before the first login, shows a dash in the plain frame, not an empty one.
    const bool placed = position >= 1;
    // Icons 0 to 2 belong to places 1 to 3, icon 3 to places 4 to 10, and icon 4 to the rest. So
    // place 2 gives 1, place 7 gives 3, and both 11 and 0 give 4.
    const int icon = !placed ? 4 : position < 4 ? position - 1 : position <= 10 ? 3 : 4;
    for (int index = 0; index < std::ssize(_rankIcons); ++index) {
        if (_rankIcons[index]) _rankIcons[index]->SetActive(index == icon);
    }
    if (_rankText) {
        _rankText->Owner().SetActive(icon >= 3);
        if (icon >= 3) _rankText->SetText(placed ? std::to_string(position) : "-");
    }
}

void UIStatisicRankItem::ShowPlayer(BackendStatisticPlayer& entry) const {
    const PlayerProfile& profile = App::User().Profile();
    const bool mine = entry.PlayerId == profile.Id();
    if (mine) {
        // AvatarUrl carries the picture's index as text, which is parsed again below.
        entry.AvatarUrl = std::to_string(profile.AvatarIndex());
        entry.DisplayName = profile.DisplayName();
    }
    if (_myObject) _myObject->SetActive(mine);

    if (_name) {
        // Rich text goes off before the name is set, so markup inside a player's name is shown as
        // typed.
        _name->SetRich(false);
        // The made-up name is not stored in the entry, so a nameless player can get another number
        // at the next redraw.
        _name->SetText(!entry.DisplayName.empty()
                           ? entry.DisplayName
                           : "Player" + std::to_string(Random::Range(MinGeneratedName, MaxGeneratedName)));
    }
    if (_avatar) {
        const ProfileData& user = App::User();
        const std::optional<int> index = Strings::ParseInt(entry.AvatarUrl);
        _avatar->SetSprite(user.GetAvatar(index ? *index : user.GetRandomAvatar()));
    }
    if (_countryFlag) {
        Sprite* flag = Flags::Get(entry.CountryCode);
        // Rows are reused, so a country without a flag must hide the image, or the previous
        // entry's flag would remain.
        _countryFlag->Owner().SetActive(flag != nullptr);
        if (flag) _countryFlag->SetSprite(flag);
    }
}

void UIStatisticWindow::Describe(Type<UIStatisticWindow>& type) {
    type.Base<UIWindow>()
        .Field("statisticItems", &UIStatisticWindow::_statisticItems)
        .Field("tableGo", &UIStatisticWindow::_tableGo)
        .Field("loadingGo", &UIStatisticWindow::_loadingGo)
        .Field("emptyGo", &UIStatisticWindow::_emptyGo)
        .Field("scroll", &UIStatisticWindow::_scroll)
        .Field("rankItemTemplate", &UIStatisticWindow::_rankItemTemplate)
        .Field("myRankItem", &UIStatisticWindow::_myRankItem)
        .Readout("current",
                 [](const UIStatisticWindow& window) {
                     return window._current ? window._current->StatisticName() : std::string();
                 })
        .Method("OnRefresh", &UIStatisticWindow::OnRefresh);
}

void UIStatisticWindow::OnEnable() {
    Listen(App::Backend().OnAuthenticated, &UIStatisticWindow::OnLoggedIn);
    for (UIStatisticItem* item : _statisticItems) {
        if (item) Listen(item->OnSelected, [this](StatisticItemData* statistic) { OnSelectItem(statistic); });
    }
    if (!_current) {
        // The tabs are listened to before this, because switching the first one on is what starts
        // the first load.
        if (!_statisticItems.empty() && _statisticItems.front()) _statisticItems.front()->Selected();
        return;
    }

    Listen(_current->OnRankChanged, &UIStatisticWindow::UpdateMyRank);
    // An answer that came while the screen was away was dropped, so it is asked for again.
    if (_awaiting) Load(false);
    // The statistic is unchanged, so the two-argument form returns early and this only scrolls to
    // the top.
    OnSelectItem(_current);
}

void UIStatisticWindow::OnSelectItem(StatisticItemData* statistic) {
    OnSelectItem(statistic, false);
    if (_scroll) _scroll->ScrollToStart();
}

void UIStatisticWindow::OnSelectItem(StatisticItemData* statistic, bool force) {
    if (!statistic || (!force && statistic == _current.Get())) return;

    // This must come before _current changes, or the old statistic would go on redrawing the
    // player's row. In a forced reload both are the same statistic, and the pair of calls keeps a
    // single subscription.
    if (_current) StopListening(_current->OnRankChanged);
    _current = statistic;
    Listen(_current->OnRankChanged, &UIStatisticWindow::UpdateMyRank);
    Load(force);
}

void UIStatisticWindow::OnRefresh() {
    // After an offline start the ranking waits for the login that this asks for again.
    if (!App::Backend().Authenticated()) {
        ShowOnly(_loadingGo);
        _awaiting = true;
        return App::RetryLogIn();
    }
    OnSelectItem(_current, true);
}

void UIStatisticWindow::OnLoggedIn(bool ok) {
    // A login that no page waits for is ignored. If the screen is inactive the flag stays set, and
    // OnEnable loads the page later.
    if (!_awaiting || !_current || !Owner().IsActiveInScene()) return;
    if (!ok) {
        _awaiting = false;
        return ShowOnly(_emptyGo);
    }
    Load(true);
}

void UIStatisticWindow::Load(bool force) {
    ShowOnly(_loadingGo);
    _awaiting = true;
    // The callback carries this number. If request 3 is still open when another tab starts request
    // 4, the late answer to 3 no longer matches and is dropped.
    const int request = ++_request;
    App::StatisticManager().GetStatisticRank(
        *_current,
        [window = Ref(this), request](bool ok, const BackendStatistic* page) {
            // The answer may come after the window is gone, hence the Ref instead of a bare
            // pointer.
            if (window) window->ShowPage(request, ok, page);
        },
        force);
}

void UIStatisticWindow::ShowPage(int request, bool ok, const BackendStatistic* page) {
    // Returning before the flag is cleared matters: an answer that finds the screen inactive still
    // counts as owed.
    if (request != _request || !Owner().IsActiveInScene()) return;

    _awaiting = false;
    if (!ok || !page || page->StatisticPlayers.empty()) return ShowOnly(_emptyGo);

    ShowOnly(_tableGo);
    const auto& entries = page->StatisticPlayers;
    if (_rankItemTemplate) {
        Object* parent = _rankItemTemplate->Owner().Parent();
        while (_rankItems.size() < entries.size()) _rankItems.emplace_back(&Instantiate(*_rankItemTemplate, parent));
    }
    // Rows are added but never removed. With 50 rows made and a page of 20, rows 0 to 19 are
    // filled and 20 to 49 switched off.
    for (std::size_t index = 0; index < _rankItems.size(); ++index) {
        UIStatisicRankItem* row = _rankItems[index];
        if (!row) continue;
        row->Owner().SetActive(index < entries.size());
        if (index < entries.size()) row->Set(entries[index]);
    }
    UpdateMyRank();
}

void UIStatisticWindow::UpdateMyRank() {
    if (!_myRankItem || !_current) return;

    const PlayerProfile& profile = App::User().Profile();
    // Built from the profile and not from the page, so the player's row is filled even when the
    // page does not list them. The matching id makes ShowPlayer mark it as their own.
    BackendStatisticPlayer mine;
    mine.PlayerId = profile.Id();
    mine.AvatarUrl = std::to_string(profile.AvatarIndex());
    mine.CountryCode = profile.CountryCode();
    mine.DisplayName = profile.DisplayName();
    mine.Position = _current->Rank();
    mine.Value = _current->RankValue();
    _myRankItem->Set(mine);
}

void UIStatisticWindow::ShowOnly(const Ref<Object>& shown) const {
    for (const Ref<Object>* part : {&_tableGo, &_loadingGo, &_emptyGo}) {
        if (*part) (*part)->SetActive(part->Get() == shown.Get());
    }
}

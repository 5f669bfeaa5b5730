/*
 * Lets the player pick a battle map and starts a match on it. The window builds its items once, on
 * creation, and replays their staggered entrances each time it is enabled. An item whose toggle
 * turns on raises its event with its scene, and the window keeps a copy of that as the current
 * choice. Nothing reaches the app until `OnStart`, which hands the choice over and then loads the
 * level.
 */
#include "screens/menu/UIMapSelection.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "framework/app/App.h"
#include "match/modes/MultiPlayerGameData.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIMapSelectionItem);
REGISTER_TYPE(UIMapSelection);

void UIMapSelectionItem::Describe(Type<UIMapSelectionItem>& type) {
    type.Field("txtTitle", &UIMapSelectionItem::_txtTitle)
        .Field("imgPreview", &UIMapSelectionItem::_imgPreview)
        .Field("txtRoomTime", &UIMapSelectionItem::_txtRoomTime)
        .Field("roomTimeKey", &UIMapSelectionItem::_roomTimeKey)
        .Field("txtMaxPlayer", &UIMapSelectionItem::_txtMaxPlayer)
        .Field("maxPlayerKey", &UIMapSelectionItem::_maxPlayerKey)
        .Field("transition", &UIMapSelectionItem::_transition)
        .Field("toggle", &UIMapSelectionItem::_toggle)
        .Field("sceneInfo", &UIMapSelectionItem::_sceneInfo)
        .Method("OnToggle", &UIMapSelectionItem::OnToggle);
}

void UIMapSelectionItem::Set(const SceneInfo& sceneInfo) {
    if (sceneInfo == _sceneInfo) return;

    _sceneInfo = sceneInfo;
    UpdateUI();
}

bool UIMapSelectionItem::IsOn() const {
    return _toggle && _toggle->IsOn();
}

void UIMapSelectionItem::SetIsOn(bool on) {
    if (_toggle) _toggle->SetOn(on);
}

void UIMapSelectionItem::OnToggle(bool isOn) {
    // Turning off raises nothing, so the window keeps the last pick until another item turns on.
    if (isOn) OnSelected.Raise(_sceneInfo);
}

void UIMapSelectionItem::Transition(bool isIn) {
    if (!_transition) return;

    _transition->Rewind();
    if (isIn) {
        _transition->PlayForwards();
    } else {
        _transition->PlayBackwards();
    }
}

void UIMapSelectionItem::OnDisable() {
    // Puts the entrance back to its beginning, so that on the next showing an item waiting for its
    // turn does not already stand in its final state.
    if (_transition) _transition->Rewind();
}

void UIMapSelectionItem::UpdateUI() {
    if (_txtTitle) _txtTitle->SetText(_sceneInfo.ShowName);
    if (_imgPreview) _imgPreview->SetSprite(_sceneInfo.Preview);
    // The round's time is divided into minutes, so 300 shows as 5; below, the players are split
    // over two teams, so 10 shows as 5.
    if (_txtRoomTime) _txtRoomTime->SetText(Format(_roomTimeKey.Text(), _sceneInfo.RoomTime / 60));
    if (_txtMaxPlayer) _txtMaxPlayer->SetText(Format(_maxPlayerKey.Text(), _sceneInfo.MaxPlayer / 2));
}

void UIMapSelection::Describe(Type<UIMapSelection>& type) {
    type.Base<UIWindow>()
        .Field("itemTemplate", &UIMapSelection::_itemTemplate)
        .Field("itemRoot", &UIMapSelection::_itemRoot)
        .Field("randomItem", &UIMapSelection::_randomItem)
        .Field("transitionInterval", &UIMapSelection::_transitionInterval)
        .Method("OnStart", &UIMapSelection::OnStart);
}

void UIMapSelection::OnCreate() {
    CreateItems();
}

void UIMapSelection::OnEnable() {
    Start(Transition());
}

void UIMapSelection::CreateItems() {
    // Added first, so it also leads the entrances. It is not given a scene here and keeps the one
    // set on it, unlike the copies below.
    if (_randomItem) Add(*_randomItem);
    for (const SceneInfo& scene : MultiPlayerGameData::Instance()->AllScenes) {
        auto& item = Instantiate(*_itemTemplate, _itemRoot.Get()).Require<UIMapSelectionItem>();
        Add(item);
        item.Set(scene);
    }
    _itemCreated = true;
}

void UIMapSelection::Add(UIMapSelectionItem& item) {
    _items.emplace_back(&item);
    item.Owner().SetActive(true);
    // The window hears of picks only through this event, so an item that is to be selectable has
    // to be added here.
    item.OnSelected.Subscribe(this, &UIMapSelection::OnMapItemSelected);
}

Sequence UIMapSelection::Transition() {
    for (const Ref<UIMapSelectionItem>& item : _items) {
        if (item) item->Transition(true);
        // At the default of half a second the fourth item enters 1.5 seconds after the first. An
        // item that no longer exists still takes up its wait.
        co_await Seconds(_transitionInterval);
    }
}

void UIMapSelection::OnStart() {
    // A second press while a level is already starting is ignored, so it can neither change the
    // scene nor load again.
    if (App::LevelStarting()) return;
    // The scene's own item for any map names no scene.
    const SceneInfo* scene = CurrentScene();
    // Must come before the loading call. Picking the item without a scene name gives null, just as
    // picking nothing does.
    App::SetSelectedScene(scene && !scene->SceneName.empty() ? scene : nullptr);
    App::LoadingLevel();
}

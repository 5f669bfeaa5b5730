#pragma once

#include "engine/content/Localization.h"
#include "framework/ui/UIWindow.h"
#include "match/modes/SceneInfo.h"

namespace Engine {
class Label;
class Toggle;
class Tweener;
class UIImage;
}  // namespace Engine

/// One map of the battle-map selection, with its picture, round length and team size.
class UIMapSelectionItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIMapSelectionItem>& type);

    Engine::Event<const SceneInfo&> OnSelected;  ///< When its toggle turns on.

    const SceneInfo& GetSceneInfo() const { return _sceneInfo; }
    /// Redraws only when the map differs.
    void Set(const SceneInfo& sceneInfo);
    bool IsOn() const;
    void SetIsOn(bool on);
    void OnToggle(bool isOn);
    /// Plays its entrance from the start, forwards or backwards.
    void Transition(bool isIn);

private:
    void OnDisable() override;
    void UpdateUI();

    Engine::Ref<Engine::Label> _txtTitle;
    Engine::Ref<Engine::UIImage> _imgPreview;
    Engine::Ref<Engine::Label> _txtRoomTime;
    Engine::TextKey _roomTimeKey;  ///< {0} minutes of a round.
    Engine::Ref<Engine::Label> _txtMaxPlayer;
    Engine::TextKey _maxPlayerKey;  ///< {0} players a team.
    Engine::Ref<Engine::Tweener> _transition;
    Engine::Ref<Engine::Toggle> _toggle;
    SceneInfo _sceneInfo;
};

/// The battle-map selection: one item for each team map, after the scene's own "any map" item, and a start button.
class UIMapSelection : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIMapSelection>& type);

    const std::vector<Engine::Ref<UIMapSelectionItem>>& Items() const { return _items; }
    /// None until an item was picked.
    const SceneInfo* CurrentScene() const { return _currentScene ? &*_currentScene : nullptr; }

    void OnMapItemSelected(const SceneInfo& sceneInfo) { _currentScene = sceneInfo; }
    /// Starts a match on the map picked; with none, as the quick start does.
    void OnStart();

private:
    void OnCreate() override;
    void OnEnable() override;
    void CreateItems();
    void Add(UIMapSelectionItem& item);
    Engine::Sequence Transition();

    Engine::Ref<Engine::Object> _itemTemplate;
    Engine::Ref<Engine::Object> _itemRoot;
    Engine::Ref<UIMapSelectionItem> _randomItem;
    float _transitionInterval = 0.5f;  ///< Seconds between two items' entrances.

    std::optional<SceneInfo> _currentScene;
    bool _itemCreated = false;
    std::vector<Engine::Ref<UIMapSelectionItem>> _items;
};

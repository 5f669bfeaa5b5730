#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Sprite;
class UIImage;
}  // namespace Engine

/// One picture of the avatar picker.
class UIAvatarItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIAvatarItem>& type);

    Engine::Event<int> OnSelecet;  ///< With the item's index, at a tap.

    void Set(int index, Engine::Sprite* picture);
    int Index() const { return _index; }
    bool Selected() const;
    void SetSelected(bool selected);
    void OnButtonClick();

private:
    Engine::Ref<Engine::UIImage> _avatarImage;
    Engine::Ref<Engine::Object> _selectedObject;
    int _index = 0;
};

/// The avatar picker: one item for each of the profile's pictures, the current one highlighted. The choice goes to the
/// backend at the confirmation, and shows once the backend has taken it.
class UISelectedAvatarPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UISelectedAvatarPopup>& type);

    const std::vector<Engine::Ref<UIAvatarItem>>& Items() const { return _avatarItems; }
    int SelectedIndex() const { return _selectedIndex; }
    void Select(int index);
    void OnConfirm();

private:
    void OnEnable() override;
    void ShowSelection() const;

    Engine::Ref<UIAvatarItem> _avatarItemTemplate;
    std::vector<Engine::Ref<UIAvatarItem>> _avatarItems;
    int _selectedIndex = 0;
};

/// Asks before signing out of the game services.
class UISocailLogoutPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UISocailLogoutPopup>& type);

    void OnConfirm();
};

/*
 * Lets the player pick an avatar from a grid of clones, and confirms a sign-out in a second popup.
 * A tap raises the item's event with its index, the picker stores that index and marks the
 * matching item, and only OnConfirm hands it to the profile. The items are built at the first
 * opening and reused afterwards.
 */
#include "screens/profile/UISelectedAvatarPopup.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/SocialManager.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIAvatarItem);
REGISTER_TYPE(UISelectedAvatarPopup);
REGISTER_TYPE(UISocailLogoutPopup);

void UIAvatarItem::Describe(Type<UIAvatarItem>& type) {
    type.Field("avatarImage", &UIAvatarItem::_avatarImage)
        .Field("selectedObject", &UIAvatarItem::_selectedObject)
        .Readout("index", &UIAvatarItem::_index)
        .Readout("selected", &UIAvatarItem::Selected)
        .Method("OnButtonClick", &UIAvatarItem::OnButtonClick);
}

void UIAvatarItem::Set(int index, Sprite* picture) {
    _index = index;
    if (_avatarImage) _avatarImage->SetSprite(picture);
}

bool UIAvatarItem::Selected() const {
    // No flag is kept beside the marker object: its state is the answer, so an item without a
    // marker never counts as selected.
    return _selectedObject && _selectedObject->IsActiveInScene();
}

void UIAvatarItem::SetSelected(bool selected) {
    if (_selectedObject) _selectedObject->SetActive(selected);
}

void UIAvatarItem::OnButtonClick() {
    if (OnSelecet.HasSubscribers()) OnSelecet.Raise(_index);
}

void UISelectedAvatarPopup::Describe(Type<UISelectedAvatarPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("avatarItemTemplate", &UISelectedAvatarPopup::_avatarItemTemplate)
        .Readout("selectedIndex", &UISelectedAvatarPopup::_selectedIndex)
        .Method("Select", &UISelectedAvatarPopup::Select)
        .Method("OnConfirm", &UISelectedAvatarPopup::OnConfirm);
}

void UISelectedAvatarPopup::OnEnable() {
    if (_avatarItems.empty() && _avatarItemTemplate) {
        const ProfileData& user = App::User();
        Object* parent = _avatarItemTemplate->Owner().Parent();
        for (int index = 0; index < std::ssize(user.Avatars()); ++index) {
            auto& item = Instantiate(*_avatarItemTemplate, parent);
            // The item's index is its position in Avatars(), so the chosen number can go to
            // UpdateAvatar unchanged.
            item.Set(index, user.GetAvatar(index));
            item.Owner().SetActive(true);
            item.OnSelecet.Subscribe(this, &UISelectedAvatarPopup::Select);
            _avatarItems.emplace_back(&item);
        }
    }
    // Starting from the profile's index at each opening drops a choice that was marked earlier but
    // not confirmed.
    _selectedIndex = App::User().Profile().AvatarIndex();
    ShowSelection();
}

void UISelectedAvatarPopup::ShowSelection() const {
    for (UIAvatarItem* item : _avatarItems) {
        if (item) item->SetSelected(item->Index() == _selectedIndex);
    }
}

void UISelectedAvatarPopup::Select(int index) {
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    ShowSelection();
}

void UISelectedAvatarPopup::OnConfirm() {
    App::User().Profile().UpdateAvatar(_selectedIndex);
    // The popup closes at once, without looking at the outcome of the update.
    Dismiss();
}

void UISocailLogoutPopup::Describe(Type<UISocailLogoutPopup>& type) {
    type.Base<UIPopupWindow>().Method("OnConfirm", &UISocailLogoutPopup::OnConfirm);
}

void UISocailLogoutPopup::OnConfirm() {
    if (App::IsVaild()) App::SocialManager().Logout();
    Dismiss();
}

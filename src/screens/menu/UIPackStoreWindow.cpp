/*
 * Records on each opening that the store has been seen, then scrolls its strip to the end
 * `StoreType` names.
 */
#include "screens/menu/UIPackStoreWindow.h"

#include "engine/canvas/controls/ScrollView.h"
#include "platform/KeyValueStore.h"

using namespace Engine;

REGISTER_TYPE(UIPackStoreWindow);

void UIPackStoreWindow::Describe(Type<UIPackStoreWindow>& type) {
    type.Base<UIWindow>()
        .Field("scroll", &UIPackStoreWindow::_scroll)
        .Method("OnScrollValueChanged", &UIPackStoreWindow::OnScrollValueChanged);
}

bool UIPackStoreWindow::WasShowed() {
    return Platform::KeyValueStore::GetInt(ShowedKey) == 1;
}

void UIPackStoreWindow::OnEnable() {
    Platform::KeyValueStore::SetInt(ShowedKey, 1);
    Platform::KeyValueStore::Flush();
    if (!_scroll) return;

    // Only the horizontal place changes: 1 for coins, 0 for packages. The height is read first and
    // written back as it was.
    const Vec2 position = _scroll->NormalizedPosition();
    _scroll->SetNormalizedPosition({StoreType == PackStoreType::Coin ? 1.f : 0.f, position.y});
}

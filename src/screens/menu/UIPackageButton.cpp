/*
 * Hides the red dot once the pack store's key is non-zero, checking every frame only while the dot
 * is still showing.
 */
#include "screens/menu/UIPackageButton.h"

#include "platform/KeyValueStore.h"

using namespace Engine;

REGISTER_TYPE(UIPackageButton);

void UIPackageButton::Describe(Type<UIPackageButton>& type) {
    type.Field("redDot", &UIPackageButton::_redDot);
}

void UIPackageButton::OnFrame() {
    if (_redDot && _redDot->IsActive()) Check();
}

void UIPackageButton::Check() {
    if (_redDot && Platform::KeyValueStore::GetInt(PackageShowed) != 0) _redDot->SetActive(false);
}

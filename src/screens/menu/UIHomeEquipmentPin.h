#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UIImage;
}

/// The home screen's equipment pin: the selected weapon, and a red dot when the chips collected already pay for one.
class UIHomeEquipmentPin : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHomeEquipmentPin>& type);

    void UpdateUI();

private:
    void OnEnable() override;

    Engine::Ref<Engine::UIImage> _weaponIcon;
    Engine::Ref<Engine::Object> _redDot;
};

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
class StoreItemPackData;
class UIBuyThanks;

/// Free coins for a rewarded video; it can be pressed only while one is ready.
class UIFreeCoin : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFreeCoin>& type);

    void OnButtonClick();

private:
    void OnFrame() override;

    Engine::Ref<Engine::Object> _avilableObject, _unaviliableObject;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<StoreItemPackData> _itemData;
    Engine::Ref<UIBuyThanks> _buyThanks;
};

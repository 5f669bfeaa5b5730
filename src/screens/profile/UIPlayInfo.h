#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

/// A badge of the player's name, avatar and flag, which follows their changes. Each part may be left out.
class UIPlayInfo : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPlayInfo>& type);

    void UpdateUI();

private:
    void OnEnable() override;

    Engine::Ref<Engine::Label> _txtName;
    Engine::Ref<Engine::UIImage> _imgAvater;
    Engine::Ref<Engine::UIImage> _flag;
};

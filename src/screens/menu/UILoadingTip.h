#pragma once

#include "engine/content/Localization.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// Shows one of its tips, drawn anew each time it is shown.
class UILoadingTip : public Engine::Component {
public:
    static void Describe(Engine::Type<UILoadingTip>& type);

private:
    void OnEnable() override;

    Engine::Ref<Engine::Label> _label;
    std::vector<Engine::TextKey> _tips;
};

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UIGraphic;
class UIGroup;
}  // namespace Engine

/// Fades its target in, after a random delay, each time its object is shown. `Target` is a group or an image.
template <class Target>
class UIFlashing : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFlashing>& type);

    void StartEffect();
    bool IsEffect() const { return _isEffect; }

protected:
    void OnEnable() override { StartEffect(); }

    Engine::Ref<Target> _target;
    float _duration = 0.5f;  ///< Seconds.
    float _delayMin = 0;     ///< Seconds.
    float _delayMax = 0.8f;  ///< Seconds.
    bool _isEffect = false;
};

/// Flashes a canvas group in.
class UIFlashingEffect : public UIFlashing<Engine::UIGroup> {
public:
    static void Describe(Engine::Type<UIFlashingEffect>& type) { type.Base<UIFlashing>(); }
};

/// Flashes an image in; its colour stays.
class UIFlashingImage : public UIFlashing<Engine::UIGraphic> {
public:
    static void Describe(Engine::Type<UIFlashingImage>& type) { type.Base<UIFlashing>(); }
};

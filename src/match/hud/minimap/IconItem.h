#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Label;
class Sprite;
class UIGroup;
class UIImage;
class UIRect;
}  // namespace Engine
class MaskHelper;

/// One icon on the minimap, made from the icon template for a `MiniMapItem`.
class IconItem : public Engine::Component {
public:
    static void Describe(Engine::Type<IconItem>& type);

    void SetIcon(Engine::Sprite* sprite, const Engine::Color& color);
    void SetInfo(const std::string& text);
    /// Fades in after `delay` seconds.
    void SetVisibleAlpha(float delay);
    /// At once without a death icon; with one, it shows that for `DestroyIn` seconds first.
    void DestroyIcon(Engine::Sprite* deathIcon);
    /// The effect by the animator's "Type": 1 fades, 2 pulses.
    void SetEffect(int type);

    Engine::UIImage* Graphic() const { return _targetGrapihc.Get(); }
    Engine::UIRect* CircleArea() const { return _circleAreaRect.Get(); }

private:
    Engine::Sequence FadeIn(float delay);

    float _destroyIn = 5;  ///< Seconds that the death icon stays.
    Engine::Ref<Engine::UIImage> _targetGrapihc;
    Engine::Ref<Engine::UIRect> _circleAreaRect;
    Engine::Ref<Engine::Object> _deathIcon;  ///< Shown with the death icon.
    Engine::Ref<Engine::Label> _infoText;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
    Engine::Ref<Engine::Animator> _anim;
    float _delay = 0.1f;
    Engine::Ref<MaskHelper> _maskHelper;
    bool _open = false;
};

#pragma once

#include "framework/core/Singleton.h"
#include "player/weapons/Crosshair.h"

namespace Engine {
class UIGraphic;
class UIGroup;
class UIRect;
}  // namespace Engine

/// One style of crosshair: the graphics that stand for a preset.
class CanvasCrosshairInfo : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasCrosshairInfo>& type);

    Trivex::Crosshair::Preset Preset() const { return _preset; }
    void SetColor(const Engine::Color& color);

private:
    Trivex::Crosshair::Preset _preset = Trivex::Crosshair::Preset::Default;
    std::vector<Engine::Ref<Engine::UIGraphic>> _graphics;
    Engine::Color _currentColor = Engine::Colors::White;
};

/// The crosshair on the scene's canvas. The weapon in hand drives it, and it hides while the player is dead.
class CanvasCrosshair : public QMFramework::Singleton<CanvasCrosshair> {
public:
    static void Describe(Engine::Type<CanvasCrosshair>& type);

    /// Shows the style of this preset and hides the others.
    void SetPreset(Trivex::Crosshair::Preset preset);
    void SetCrosshair(float spread, float angle, const Engine::Color& color, float hitMarkerAlpha);
    void SetHitmarker(float alpha);
    /// The style only: hits are marked also while the player looks through a sight.
    void ShowOrHide(bool show);

private:
    void OnEnable() override;
    void ShowRoot(bool shown) const;

    std::vector<Engine::Ref<CanvasCrosshairInfo>> _styles;
    Engine::Ref<Engine::UIRect> _rootContent;  ///< Holds every style; its size is the spread.
    Engine::Ref<Engine::UIGroup> _hitMarkerGroup;

    Engine::Ref<CanvasCrosshairInfo> _current;
    std::optional<float> _shownSpread, _shownAngle;
};

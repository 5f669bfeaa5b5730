/*
 * Draws the crosshair from values pushed in by its callers. SetPreset chooses the current style,
 * which SetCrosshair then colours and ShowOrHide toggles, while spread and angle act on the root
 * that holds every style. Spawn and death events of the local player show and hide that root,
 * independently of the style.
 */
#include "match/hud/CanvasCrosshair.h"

#include "engine/canvas/UIGraphic.h"
#include "engine/canvas/UIGroup.h"
#include "match/modes/EventHandler.h"

using namespace Engine;

REGISTER_TYPE(CanvasCrosshairInfo);
REGISTER_TYPE(CanvasCrosshair);

void CanvasCrosshairInfo::Describe(Type<CanvasCrosshairInfo>& type) {
    type.Field("preset", &CanvasCrosshairInfo::_preset).Field("graphics", &CanvasCrosshairInfo::_graphics);
}

void CanvasCrosshairInfo::SetColor(const Color& color) {
    // The exchange stores the new colour and yields the old one, so the graphics are touched only
    // on a change.
    if (std::exchange(_currentColor, color) == color) return;
    for (UIGraphic* graphic : _graphics) {
        if (graphic) graphic->SetColor(color);
    }
}

void CanvasCrosshair::Describe(Type<CanvasCrosshair>& type) {
    type.Field("styles", &CanvasCrosshair::_styles)
        .Field("rootContent", &CanvasCrosshair::_rootContent)
        .Field("hitMarkerGroup", &CanvasCrosshair::_hitMarkerGroup);
}

void CanvasCrosshair::OnEnable() {
    Listen(EventHandler::onLocalPlayerSpawn, [this] { ShowRoot(true); });
    Listen(EventHandler::OnLocalPlayerDeath, [this] { ShowRoot(false); });
}

void CanvasCrosshair::ShowRoot(bool shown) const {
    if (_rootContent) _rootContent->Owner().SetActive(shown);
}

void CanvasCrosshair::SetPreset(Trivex::Crosshair::Preset preset) {
    for (const Ref<CanvasCrosshairInfo>& style : _styles) {
        if (!style) continue;

        const bool matches = style->Preset() == preset;
        // The loop runs on after a match, because the remaining styles must still be hidden. If
        // none matches, all are hidden and the current style stays the former one.
        style->Owner().SetActive(matches);
        if (matches) _current = style;
    }
}

void CanvasCrosshair::SetCrosshair(float spread, float angle, const Color& color, float hitMarkerAlpha) {
    // This comes every frame, and a touched rectangle is laid out again.
    if (_rootContent && std::exchange(_shownSpread, spread) != spread) _rootContent->SetSize({spread, spread});
    // The remembered angle is empty at first, so the first call always applies its value, even 0.
    if (_rootContent && std::exchange(_shownAngle, angle) != angle) _rootContent->Owner().SetEulerAngles({0, 0, angle});
    if (_current) _current->SetColor(color);
    SetHitmarker(hitMarkerAlpha);
}

void CanvasCrosshair::SetHitmarker(float alpha) {
    if (_hitMarkerGroup) _hitMarkerGroup->SetAlpha(alpha);
}

void CanvasCrosshair::ShowOrHide(bool show) {
    // Does nothing until SetPreset has found a style.
    if (_current) _current->Owner().SetActive(show);
}

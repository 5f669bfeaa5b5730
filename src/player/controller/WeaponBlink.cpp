/*
 * Blends the weapon's renderers between two colours, swapping the ends after each half cycle, in a
 * sequence that runs until OnProtectDisable stops it and paints black. Both paths paint through
 * the one cached renderer list.
 */
#include "player/controller/WeaponBlink.h"

#include "match/modes/MultiPlayerGameData.h"

using namespace Engine;

namespace {

constexpr float HalfCycle = 0.4f;  // Seconds.
constexpr float BlendRate = 2;     // Per second.

}  // namespace

REGISTER_TYPE(WeaponBlink);

void WeaponBlink::Describe(Type<WeaponBlink>& type) {
    type.Field("renderers", &WeaponBlink::_renderers)
        .Method("OnProtectEnable", &WeaponBlink::OnProtectEnable)
        .Method("OnProtectDisable", &WeaponBlink::OnProtectDisable);
}

Sequence WeaponBlink::OnProtectEnable() {
    // Searched for once and kept; inactive renderers count too, since they may be switched on
    // later.
    if (_renderers.empty()) {
        for (ModelRenderer* renderer : Owner().FindAllInChildren<ModelRenderer>(Inactive::Include)) {
            _renderers.push_back(renderer);
        }
    }
    Color start = MultiPlayerGameData::Instance()->PlayerProtectBlinkColorFrom;
    Color target = MultiPlayerGameData::Instance()->PlayerProtectBlinkColorTo;
    while (true) {
        for (float time = 0; time < HalfCycle;) {
            time += Time::Delta();
            // At 0.1 seconds the blend is 2 * 0.1 = 0.2.
            Paint(Math::Lerp(start, target, BlendRate * time));
            co_await NextFrame();
        }
        std::swap(start, target);
    }
}

void WeaponBlink::OnProtectDisable() {
    // Stopped before painting, or the endless loop could paint over the black in a later frame.
    StopAllSequences();
    Paint(Colors::Black);
}

void WeaponBlink::Paint(const Color& color) {
    for (ModelRenderer* renderer : _renderers) {
        if (renderer && renderer->IsEnabled()) renderer->SetColor("_BlinkColor", color);
    }
}

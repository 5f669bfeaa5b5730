/*
 * Keeps a global list of enabled visuals, in which each knows its own slot, and resolves material
 * value names to members, so that reading and writing share one lookup.
 */
#include "engine/render/Visual.h"

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct State {
    std::vector<Visual*> enabled;
};

}  // namespace

void Visual::Describe(Type<Visual>& type) {
    type.Field("tint", &Visual::_tint).Readout("blink", &Visual::_blink).Readout("fill", &Visual::_fill);
}

std::span<Visual* const> Visual::All() {
    return Global<State>().enabled;
}

void Visual::SetColor(std::string_view name, const Color& color) {
    if (std::exchange(this->*ColorNamed(name), color) != color) OnColorChanged();
}

void Visual::OnEnable() {
    std::vector<Visual*>& enabled = Global<State>().enabled;
    _slot = enabled.size();
    enabled.push_back(this);
}

void Visual::OnDisable() {
    if (!_slot) return;

    std::vector<Visual*>& enabled = Global<State>().enabled;
    // The last visual moves into the gap, which makes removal quick but changes the order of the
    // list. If this is the last one, it replaces itself, so its slot may only be reset at the end.
    enabled[*_slot] = enabled.back();
    enabled.back()->_slot = _slot;
    enabled.pop_back();
    _slot.reset();
}

Color Visual::*Visual::ColorNamed(std::string_view name) {
    if (name == "_Color") return &Visual::_tint;
    if (name == "_BlinkColor") return &Visual::_blink;
    // Thrown before anything is written, so a wrong name leaves the visual unchanged.
    throw std::invalid_argument(fmt::format("materials have no colour \"{}\"", name));
}

float Visual::*Visual::FloatNamed(std::string_view name) {
    if (name == "_Fill") return &Visual::_fill;
    throw std::invalid_argument(fmt::format("materials have no number \"{}\"", name));
}

}  // namespace Engine

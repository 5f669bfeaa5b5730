/*
 * Names the lighting fields for content and tracks which environments are enabled. Enabling
 * appends to one shared list and disabling removes from it. Current reads the end of that list, or
 * plain defaults when it is empty.
 */
#include "engine/render/Environment.h"

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct State {
    std::vector<const Environment*> enabled;
    Lighting defaults;
};

}  // namespace

void Lighting::Describe(Type<Lighting>& type) {
    type.Field("sunHeight", &Lighting::sunHeight)
        .Field("sunBearing", &Lighting::sunBearing)
        .Field("sunColor", &Lighting::sunColor)
        .Field("sunStrength", &Lighting::sunStrength)
        .Field("ambientSky", &Lighting::ambientSky)
        .Field("ambientGround", &Lighting::ambientGround)
        .Field("skyTop", &Lighting::skyTop)
        .Field("skyHorizon", &Lighting::skyHorizon)
        .Field("fogColor", &Lighting::fogColor)
        .Field("fogStart", &Lighting::fogStart)
        .Field("fogEnd", &Lighting::fogEnd)
        .Field("shadowCenter", &Lighting::shadowCenter)
        .Field("shadowRadius", &Lighting::shadowRadius);
}

REGISTER_TYPE(Environment);

void Environment::Describe(Type<Environment>& type) {
    type.Base<Lighting>();
}

const Lighting& Environment::Current() {
    const State& state = Global<State>();
    // With A and then B enabled this gives B; disabling B brings back A, while disabling A leaves
    // B. The result refers to the component itself, not to a copy.
    return state.enabled.empty() ? state.defaults : *state.enabled.back();
}

void Environment::OnEnable() {
    Global<State>().enabled.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Global<State>().enabled, this);
}

}  // namespace Engine

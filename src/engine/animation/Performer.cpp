/*
 * Runs the active performers once per AdvanceAll from one shared list. OnEnable adds a performer,
 * and the sweep at the start of AdvanceAll drops those destroyed or inactive. Each one advances
 * first, which may fill its due cues, and then calls them.
 */
#include "engine/animation/Performer.h"

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct Cast {
    std::vector<Ref<Performer>> performers;
};

}  // namespace

void Performer::Describe(Type<Performer>& type) {
    type.Field("clock", &Performer::_clock).Field("speed", &Performer::_speed);
}

void Performer::AdvanceAll() {
    std::vector<Ref<Performer>>& performers = Global<Cast>().performers;
    std::erase_if(performers, [](Performer* performer) {
        // Clearing the flag along with the entry lets a later OnEnable list the performer again.
        if (performer) performer->_isListed = performer->IsActiveAndEnabled();
        return !performer || !performer->_isListed;
    });

    // By index: an event may enable more of them.
    for (std::size_t index = 0, count = performers.size(); index < count; ++index) {
        Performer* performer = performers[index];
        if (!performer || !performer->IsActiveAndEnabled() || !performer->_rig) continue;

        const float delta = performer->_clock == AnimationClock::Game ? Time::Delta() : Time::UnscaledDelta();
        Guarded(performer, [&] {
            // A negative speed counts as 0, so time never runs backwards.
            performer->Advance(delta * std::max(0.0f, performer->_speed));
            performer->CallCues();
        });
    }
}

void Performer::OnEnable() {
    // A performer switched off and on between two sweeps is still listed, and the flag keeps it
    // from being added twice.
    if (!std::exchange(_isListed, true)) Global<Cast>().performers.push_back(this);
}

void Performer::OnDisable() {
    if (_rig) _rig->Settle();
}

void Performer::CallCues() {
    if (_dueCues.empty()) return;

    // The list is emptied before the first call, so a call that throws leaves no cues to repeat.
    for (const Clip::Cue* cue : std::exchange(_dueCues, {})) {
        for (Component* receiver : Owner().FindAll<Component>()) {
            const TypeInfo::Method* method = receiver->ComponentType().FindMethod(cue->call);
            // Checked for each receiver, since an earlier call may have destroyed it or
            // deactivated the owner.
            if (!method || !receiver->Identity().IsAlive() || !Owner().IsActiveInScene()) continue;

            const Reader with(cue->with, "the event " + cue->call, &Owner());
            const bool hasArgument = method->readArgument && !cue->with.IsNull();
            receiver->Call(*method, hasArgument ? method->readArgument(with) : Argument());
        }
    }
}

}  // namespace Engine

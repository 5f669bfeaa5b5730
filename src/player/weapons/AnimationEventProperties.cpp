/*
 * Registers the asset type and names the stored fields of its entries, each of which ties a clip
 * name to a list of timed sounds and shakes.
 */
#include "player/weapons/AnimationEventProperties.h"

using namespace Engine;

namespace Trivex {

using EventProperty = AnimationEventProperty::EventProperty;

REGISTER_TYPE(AnimationEventProperties);

// The time of -1 sets this apart from a default event, whose time is 0.
const EventProperty EventProperty::Empty{.animationTime = -1};
// Entries compare by name alone, so one named "None" equals this whatever events it holds.
const AnimationEventProperty AnimationEventProperty::Empty{.animationName = "None"};

void EventProperty::Describe(Type<EventProperty>& type) {
    type.Field("animationTime", &EventProperty::animationTime)
        .Field("soundEffect", &EventProperty::soundEffect)
        .Field("shakeProperties", &EventProperty::shakeProperties);
}

bool EventProperty::operator==(const EventProperty& other) const {
    return animationTime == other.animationTime && soundEffect == other.soundEffect &&
           shakeProperties == other.shakeProperties;
}

void AnimationEventProperty::Describe(Type<AnimationEventProperty>& type) {
    type.Field("animationName", &AnimationEventProperty::animationName)
        .Field("eventProperties", &AnimationEventProperty::eventProperties);
}

}  // namespace Trivex

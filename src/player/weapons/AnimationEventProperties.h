#pragma once

#include "engine/audio/AudioClip.h"
#include "player/controller/IProperties.h"
#include "player/controller/ShakeProperties.h"

namespace Trivex {

/// The sounds and camera shakes that go with one clip of a weapon.
struct AnimationEventProperty {
    struct EventProperty {
        static void Describe(Engine::Type<EventProperty>& type);
        static const EventProperty Empty;

        bool operator==(const EventProperty& other) const;

        float animationTime = 0;  ///< Seconds into the clip.
        Engine::Ref<Engine::AudioClip> soundEffect;
        ShakeProperties shakeProperties;
    };

    static void Describe(Engine::Type<AnimationEventProperty>& type);
    static const AnimationEventProperty Empty;

    bool operator==(const AnimationEventProperty& other) const { return animationName == other.animationName; }

    std::string animationName;
    std::vector<EventProperty> eventProperties;  ///< In the order in which they come.
};

class AnimationEventProperties : public PropertiesAsset<AnimationEventProperty> {};

}  // namespace Trivex

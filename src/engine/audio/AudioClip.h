#pragma once

#include "engine/audio/Recipe.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A sound: a recipe below sounds/, which is synthesised when a device first plays it.
class AudioClip : public Asset, public Recipe {
public:
    static void Describe(Type<AudioClip>& type);

    /// Seconds at pitch 1.
    float Length() const { return _length; }

private:
    void OnEnable() override;

    float _length = 0;
};

}  // namespace Engine

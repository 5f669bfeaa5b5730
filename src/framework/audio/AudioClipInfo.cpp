/*
 * Binds the names that content uses for a sound to the record's private fields.
 */
#include "framework/audio/AudioClipInfo.h"

namespace QMFramework {

void AudioClipInfo::Describe(Engine::Type<AudioClipInfo>& type) {
    type.Field("clip", &AudioClipInfo::_clip)
        .Field("volume", &AudioClipInfo::_volume)
        .Field("pitch", &AudioClipInfo::_pitch);
}

}  // namespace QMFramework

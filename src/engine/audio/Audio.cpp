/*
 * Passes sound calls on to the one global Mixer, which keeps the voices and the clock whether or
 * not it has a device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace Engine::Audio {

void Play(const AudioClip* clip, float volume, float pitch) {
    if (clip) Mixer::Get().Add({.clip = clip, .volume = volume, .pitch = pitch});
}

void PlayAt(const AudioClip* clip, Vec3 position, float volume) {
    // With no source to follow, the voice carries its own fixed position.
    if (clip) Mixer::Get().Add({.clip = clip, .volume = volume, .position = position});
}

double Clock() {
    return Mixer::Get().Clock();
}

void SetSuspended(bool suspended) {
    Mixer::Get().SetSuspended(suspended);
}

void OpenDevice() {
    // Open gives null on failure, and the mixer takes that as having no device, so voices still
    // run their time.
    Mixer::Get().SetDevice(SoundDevice::Open(SoundDevice::Output::Speakers));
    if (!Mixer::Get().Device()) Log::Warning("There is no sound device, so the game runs silent.");
}

void OpenRecorder() {
    Mixer::Get().SetDevice(SoundDevice::Open(SoundDevice::Output::Memory));
}

std::vector<Vec2> Record(float seconds) {
    SoundDevice* device = Mixer::Get().Device();
    return device ? device->Record(seconds) : std::vector<Vec2>();
}

void CloseDevice() {
    Mixer::Get().SetDevice(nullptr);
}

void Update(double realSeconds) {
    Mixer::Get().Update(realSeconds);
}

}  // namespace Engine::Audio

/*
 * Keeps every voice's time on its own clock and tells the device, if any, what to start, adjust or
 * stop. Update moves the clock, advances the voices that are due, and then drops those whose clip
 * is null, which is how an ended voice is marked.
 */
#include "engine/audio/Mixer.h"

namespace Engine {
namespace {

float PitchOf(const Mixer::Voice& voice) {
    // A negative pitch counts as 0, which SettingsOf turns into a pause.
    return std::max(voice.pitch * (voice.source ? voice.source->pitch : 1), 0.0f);
}

bool Loops(const Mixer::Voice& voice) {
    return !voice.isOneShot && voice.source && voice.source->loop;
}

}  // namespace

void Mixer::Stop(Voice& voice) {
    voice.clip = nullptr;
    if (_device) _device->Stop(voice.ticket);
}

Mixer::Voice* Mixer::ClipVoiceOf(const AudioSource& source) {
    for (Voice& voice : VoicesOf(source)) {
        if (!voice.isOneShot) return &voice;
    }
    return nullptr;
}

void Mixer::SetSuspended(bool suspended) {
    _suspended = suspended;
    if (_device) _device->SetSuspended(suspended);
}

void Mixer::SetDevice(std::unique_ptr<SoundDevice> device) {
    _device = std::move(device);
    // The old tickets mean nothing to another device. Voices already started are not started
    // again, so they run out unheard.
    for (Voice& voice : _voices) voice.ticket = 0;
}

void Mixer::Update(double realSeconds) {
    if (_suspended) return;

    _clock += realSeconds;
    if (_device && !listeners.empty()) _device->SetListener(listeners.back()->Position(), listeners.back()->Rotation());
    for (Voice& voice : _voices) {
        if (voice.clip && _clock >= voice.start) Advance(voice, realSeconds);
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.clip; });
}

void Mixer::Advance(Voice& voice, double seconds) {
    // Comes before the start, so a voice whose end is not after its start never sounds.
    if (_clock >= voice.end) return Stop(voice);
    if (!std::exchange(voice.started, true)) {
        if (_device) voice.ticket = _device->Start(*voice.clip, SettingsOf(voice));
        return;
    }

    if (_device) _device->Adjust(voice.ticket, SettingsOf(voice));
    // Counted in clip time: 0.02 seconds at pitch 1.5 add 0.03, so a clip of 0.3 seconds at pitch
    // 2 is over after 0.15.
    if (!voice.paused) voice.played += seconds * PitchOf(voice);
    // Not stopped: the device lags a little, and plays its last samples by itself.
    if (voice.played >= voice.clip->Length() && !Loops(voice)) voice.clip = nullptr;
}

SoundDevice::Settings Mixer::SettingsOf(const Voice& voice) const {
    SoundDevice::Settings settings{.volume = voice.volume, .pitch = PitchOf(voice), .position = voice.position};
    settings.paused = voice.paused || settings.pitch == 0;
    settings.loop = Loops(voice);
    if (const AudioSource* source = voice.source) {
        settings.volume *= source->mute ? 0 : source->volume;
        settings.essential = source->essential;
        settings.range = source->range;
        if (source->positional) settings.position = source->Owner().Position();
    }
    // Without a position the device plays the voice as a plain one.
    if (listeners.empty()) settings.position.reset();
    return settings;
}

}  // namespace Engine

/*
 * Plays a single clip by keeping its index and the time elapsed since it began. Both ways of
 * starting go through Begin, and Advance then gathers the events passed, moves the time on and
 * shows the pose through the rig that OnCreate makes.
 */
#include "engine/animation/ClipPlayer.h"

namespace Engine {

REGISTER_TYPE(ClipPlayer);

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Base<Performer>()
        .Field("clips", &ClipPlayer::_clips)
        .Field("playOnEnable", &ClipPlayer::_playOnEnable)
        .Readout("playing", &ClipPlayer::IsPlaying)
        .Method("PlayDefault", &ClipPlayer::PlayDefault)
        .Method("Play", &ClipPlayer::Play)
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::PlayDefault() {
    if (!_clips.empty()) Begin(0);
}

void ClipPlayer::Play(std::string_view clipName) {
    Begin(IndexOf(clipName));
}

void ClipPlayer::OnCreate() {
    _rig.emplace(Owner(), _clips, std::span<const Limb>());
}

void ClipPlayer::OnEnable() {
    Performer::OnEnable();
    if (_playOnEnable) PlayDefault();
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;

    const Clip& clip = *_clips[*_playing];
    clip.CollectCues(_elapsed, _elapsed + seconds, _dueCues);
    _elapsed += seconds;
    Show();
    // The comparison is strict because an event at the very end is collected only by a step that
    // goes beyond it. Stopping comes after Show, which needs the playing index.
    if (!clip.Loops() && _elapsed > clip.Length()) Stop();
}

int ClipPlayer::IndexOf(std::string_view clipName) const {
    const auto found = std::ranges::find(_clips, clipName, [](Ref<Clip> clip) { return clip->AssetName(); });
    if (found == _clips.end()) throw std::invalid_argument(fmt::format("{} has no clip {}", LogName(), clipName));
    return static_cast<int>(found - _clips.begin());
}

void ClipPlayer::Begin(int clip) {
    _playing = clip;
    _elapsed = 0;
    // Before the rig exists, or while inactive, the start is only noted, and a later Advance shows
    // it.
    if (_rig && IsActiveAndEnabled()) Show();
}

void ClipPlayer::Show() {
    const Rig::Strand strand{0, *_playing, _clips[*_playing]->Wrap(_elapsed), 1};
    _rig->Show({&strand, 1});
}

}  // namespace Engine

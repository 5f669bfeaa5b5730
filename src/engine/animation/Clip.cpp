/*
 * Turns a clip's key frames into one smooth track for each bone channel, and works out where a
 * player stands in the clip, how far the root has moved and which events are due. OnEnable checks
 * the loaded keys and events, applies the shift and calls BuildTracks, which resolves each key
 * into a pose and adds its channels to the tracks. Keys must reach a track in rising time, and
 * Smooth must follow the last of them, since it computes the slopes that sampling reads.
 */
#include "engine/animation/Clip.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, ChannelCount> ChannelKeys = {"move", "turn", "scale", "alpha"};
// Reflecting in x negates the x of an offset. A turn about x looks the same in the mirror, while
// turns about y and z reverse.
constexpr Vec3 MirrorMove{-1, 1, 1}, MirrorTurn{1, -1, -1};

/// The slope at a key between two others: flat where the path turns back, else a mean that cannot overshoot.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // This is the harmonic mean, which stays below twice the gentler slope: 1 and 3 give 2 * 3
        // / 4 = 1.5. Opposite signs or a flat side give 0, which also keeps the division away from
        // 0 / 0.
        const float product = before[axis] * after[axis];
        slope[axis] = product > 0 ? 2 * product / (before[axis] + after[axis]) : 0;
    }
    return slope;
}

// Only a leading "Left" or "Right" counts, so "LeftHand" becomes "RightHand" and a bone such as
// "Hips" keeps its name.
std::string OtherSide(const std::string& bone) {
    constexpr std::string_view Left = "Left", Right = "Right";
    if (bone.starts_with(Left)) return std::string(Right) + bone.substr(Left.size());
    if (bone.starts_with(Right)) return std::string(Left) + bone.substr(Right.size());
    return bone;
}

}  // namespace

Vec3 Track::Sample(float time) const {
    // The search finds the first key strictly later than the time, so a time exactly on a key
    // starts the span that follows it.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    return Between(static_cast<std::size_t>(next - _keys.begin()), time);
}

// A stale or oversized hint costs extra steps but does not change the result. When time moves
// little between calls, the walk is a step or two.
Vec3 Track::Sample(float time, std::uint32_t& hint) const {
    // The first key later than the time, as a search from the start finds it, even for a time that is not a number.
    std::size_t next = std::min<std::size_t>(hint, _keys.size());
    while (next > 0 && time < _keys[next - 1].time) --next;
    while (next < _keys.size() && !(time < _keys[next].time)) ++next;
    hint = static_cast<std::uint32_t>(next);
    return Between(next, time);
}

// Here `next` is the index of the first key later than the time: 0 means before the first key, the
// key count means at or past the last.
Vec3 Track::Between(std::size_t next, float time) const {
    if (next == 0) return _keys.front().value;
    const Key& last = _keys[next - 1];
    if (next == _keys.size()) return last.value;

    const Key& following = _keys[next];
    // A cubic Hermite curve: the eased step joins the values, and the slope term vanishes at both
    // keys. From 0 at 0 s to 10 at 2 s with flat slopes, 0.5 s gives t = 0.25 and 1.5625. The span
    // cannot be 0 while Add keeps the times distinct.
    const float span = following.time - last.time, t = (time - last.time) / span, rest = 1 - t;
    return last.value + (following.value - last.value) * (t * t * (3 - 2 * t)) +
           (last.slope * rest - following.slope * t) * (t * rest * span);
}

void Track::Add(float time, Vec3 value) {
    if (!_keys.empty() && _keys.back().time == time) _keys.pop_back();
    _keys.push_back({time, value, Vec3(0)});
}

void Track::Smooth(float period) {
    if (_keys.size() < 2) return;

    // A loop whose last key comes before the first one's next return has a gap across the seam. A
    // copy of the last key goes in front and a copy of the first behind: with period 2, keys at
    // 0.5 and 1.5 gain neighbours at -0.5 and 2.5, so sampling runs through the seam.
    const bool closes = period > 0 && _keys.back().time < _keys.front().time + period;
    if (closes) {
        // Copied by value, because the insertion moves the keys.
        const Key first = _keys.front(), last = _keys.back();
        _keys.insert(_keys.begin(), {last.time - period, last.value, Vec3(0)});
        _keys.push_back({first.time + period, first.value, Vec3(0)});
    }

    const auto rise = [this](std::size_t from) {
        return (_keys[from + 1].value - _keys[from].value) / (_keys[from + 1].time - _keys[from].time);
    };
    const std::size_t last = _keys.size() - 1;
    // Only inner keys have a neighbour on either side. Without a period the end keys keep slope 0,
    // so the path eases in and out.
    for (std::size_t index = 1; index < last; ++index) _keys[index].slope = SlopeBetween(rise(index - 1), rise(index));

    if (closes) {
        // The added keys take the slopes of the keys they copy, so the path leaves and enters the
        // loop at the same rate.
        _keys.front().slope = _keys[last - 1].slope;
        _keys.back().slope = _keys[1].slope;
    } else if (period > 0) {
        // First and last key are a whole period apart and thus the same moment of the loop, so
        // they share one slope.
        _keys.front().slope = _keys.back().slope = SlopeBetween(rise(last - 1), rise(0));
    }
}

void KeyPose::Overlay(const KeyPose& other) {
    for (const auto& [name, channels] : other.bones) {
        for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
            if (channels[channel]) bones[name][channel] = channels[channel];
        }
    }
}

KeyPose KeyPose::Mirrored() const {
    KeyPose mirrored;
    for (const auto& [name, channels] : bones) {
        // The bindings refer to the copy just stored, so the source pose stays as it was. Scale
        // and alpha carry over unchanged.
        auto& [move, turn, scale, alpha] = mirrored.bones[OtherSide(name)] = channels;
        if (move) *move *= MirrorMove;
        if (turn) *turn *= MirrorTurn;
    }
    return mirrored;
}

void Codec<KeyPose>::Read(const Reader& in, KeyPose& pose) {
    for (const auto& [name, value] : in.Entries()) {
        const Reader bone = in[name];
        auto& channels = pose.bones[name];
        if (value.IsArray()) {
            std::array<float, 6> numbers{};
            const bool moves = bone.ItemCount() == numbers.size();
            // Six numbers are a move and then a turn, three are a turn alone. Reading three into
            // the back of the array puts the turn at index 3 in both cases.
            bone.ReadFloats(std::span(numbers).last(moves ? 6 : 3));
            auto& [move, turn, scale, alpha] = channels;
            if (moves) move = {numbers[0], numbers[1], numbers[2]};
            turn = {numbers[3], numbers[4], numbers[5]};
            continue;
        }

        bone.AllowOnly({"move", "turn", "scale", "alpha"});
        for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
            channels[channel] = bone.Get<std::optional<Vec3>>(ChannelKeys[channel], std::nullopt);
        }
    }
}

Json Codec<KeyPose>::Write(const KeyPose& pose) {
    Json bones = Json::Members();
    for (const auto& [name, channels] : pose.bones) {
        for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
            if (channels[channel]) bones.Slot(name).Set(ChannelKeys[channel], Codec<Vec3>::Write(*channels[channel]));
        }
    }
    return bones;
}

REGISTER_TYPE(PoseBook);
REGISTER_TYPE(Clip);

void PoseBook::Describe(Type<PoseBook>& type) {
    type.StoredIn("poses").Field("poses", &PoseBook::poses);
}

void Clip::Cue::Describe(Type<Cue>& type) {
    type.Field("time", &Cue::time).Field("call", &Cue::call).Field("with", &Cue::with);
}

void Clip::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time)
        .Field("pose", &Key::pose)
        .Field("mirror", &Key::mirror)
        .Field("bones", &Key::bones)
        .Field("travel", &Key::travel);
}

void Clip::Describe(Type<Clip>& type) {
    type.StoredIn("clips")
        .Field("length", &Clip::_length)
        .Field("loop", &Clip::_loop)
        .Field("mirror", &Clip::_mirror)
        .Field("shift", &Clip::_shift)
        .Field("poses", &Clip::_poses)
        .Field("keys", &Clip::_keys)
        .Field("events", &Clip::_events)
        .Field("curves", &Clip::_curves);
}

float Clip::Wrap(double elapsed) const {
    // A loop of 2 s played for 2.5 s stands at 0.5, and at exactly 2 s it is back at 0. Without
    // looping, time stops at the length.
    return static_cast<float>(_loop ? elapsed - std::floor(elapsed / _length) * _length
                                    : std::min<double>(elapsed, _length));
}

Vec3 Clip::Travel(double from, double to) const {
    if (_travel.IsEmpty()) return Vec3(0);

    // Each seam crossed adds a full lap. If a 2 s loop travels 4 in all, with keys only at its
    // ends, going from 1.5 to 2.5 gives 0.625 - 3.375 + 4 = 1.25.
    const double laps = _loop ? std::floor(to / _length) - std::floor(from / _length) : 0;
    const Vec3 lap = _travel.Sample(_length) - _travel.Sample(0);
    return _travel.Sample(Wrap(to)) - _travel.Sample(Wrap(from)) + lap * static_cast<float>(laps);
}

void Clip::CollectCues(double from, double to, std::vector<const Cue*>& cues) const {
    for (const Cue& cue : _events) {
        // Finds the first lap in which the cue is not yet past: for a cue at 0.5 in a 2 s loop,
        // from 3 gives ceil(1.25) = 2 laps, due at 4.5. The start counts and the end does not, so
        // adjoining steps neither miss nor repeat a cue.
        const double laps = _loop ? std::max(0.0, std::ceil((from - cue.time) / _length)) : 0;
        const double due = cue.time + laps * _length;
        if (from <= due && due < to) cues.push_back(&cue);
    }
}

void Clip::OnEnable() {
    if (!std::ranges::is_sorted(_keys, {}, &Key::time)) throw std::invalid_argument("the keys must rise in time");
    // A length of 0 means none was given. The order was checked first, so the last key is the
    // latest.
    if (_length == 0 && !_keys.empty()) _length = _keys.back().time;
    if (_length <= 0) throw std::invalid_argument("a clip needs a length");

    const auto isOutside = [this](const auto& entry) { return entry.time < 0 || entry.time > _length; };
    if (std::ranges::any_of(_keys, isOutside) || std::ranges::any_of(_events, isOutside)) {
        throw std::invalid_argument("a key or event lies outside the clip");
    }

    std::ranges::stable_sort(_events, {}, &Cue::time);
    if (_shift != 0) {
        // Keys pushed past the end come round to the start: with length 2 and shift 0.5, 1.8
        // becomes 0.3. They need sorting again because tracks take keys in rising time. Events
        // keep their times.
        for (Key& key : _keys) key.time = Math::Repeat(key.time + _shift, _length);
        std::ranges::stable_sort(_keys, {}, &Key::time);
    }
    BuildTracks();
}

KeyPose Clip::Resolve(const Key& key) const {
    KeyPose pose;
    if (!key.pose.empty()) {
        if (!_poses || !_poses->poses.contains(key.pose)) throw std::invalid_argument("there is no pose " + key.pose);
        pose = _poses->poses[key.pose];
    }
    pose.Overlay(key.bones);
    // Mirroring comes last, so the key's own bones are written for the same side as the named
    // pose. A mirrored key in a mirrored clip cancels out.
    return key.mirror != _mirror ? pose.Mirrored() : pose;
}

void Clip::BuildTracks() {
    for (const Key& key : _keys) {
        if (key.travel) _travel.Add(key.time, _mirror ? *key.travel * MirrorMove : *key.travel);
        for (const auto& [name, channels] : Resolve(key).bones) {
            for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
                // A key that leaves a channel unset adds nothing, so the track runs on to the next
                // key that sets it.
                if (channels[channel]) _bones[name][channel].Add(key.time, *channels[channel]);
            }
        }
    }

    // Travel is not closed even in a loop, since its end lies a lap away from its start.
    // Clip::Travel adds the laps instead.
    _travel.Smooth(0);
    for (auto& [name, tracks] : _bones) {
        for (Track& track : tracks) track.Smooth(_loop ? _length : 0);
    }
}

}  // namespace Engine

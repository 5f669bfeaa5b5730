#pragma once

#include "engine/content/Asset.h"

namespace Engine {

/// What a clip can do to a bone. All but the alpha count from the pose that the bone has in its template.
enum class Channel { Move, Turn, Scale, Alpha };
constexpr std::size_t ChannelCount = 4;

/// A smooth path through keys that never overshoots them, so a foot keyed on the floor does not dip below it.
class Track {
public:
    bool IsEmpty() const { return _keys.empty(); }
    /// Holds the nearest key outside the keys' span. The track must not be empty.
    Vec3 Sample(float time) const;
    /// The same, searching for the keys from where the last search with this hint found them.
    Vec3 Sample(float time, std::uint32_t& hint) const;

    /// In rising time. A key replaces an earlier one at the same time.
    void Add(float time, Vec3 value);
    /// Ends the adding. With a `period` above 0 the last key leads on into the first.
    void Smooth(float period);

private:
    struct Key {
        float time;
        Vec3 value, slope;
    };

    Vec3 Between(std::size_t next, float time) const;

    std::vector<Key> _keys;
};

using BoneTracks = std::array<Track, ChannelCount>;

/// The bones of one key frame or named pose.
struct KeyPose {
    std::map<std::string, std::array<std::optional<Vec3>, ChannelCount>> bones;

    /// Takes the other's channels over its own.
    void Overlay(const KeyPose& other);
    /// Left for right, in the names and in space.
    KeyPose Mirrored() const;
};

template <>
struct Codec<KeyPose> {
    static void Read(const Reader& in, KeyPose& pose);
    static Json Write(const KeyPose& pose);
};

/// Named poses that several clips share.
class PoseBook : public Asset {
public:
    static void Describe(Type<PoseBook>& type);

    std::map<std::string, KeyPose> poses;
};

/// Key frames on named bones, with events. An `Animator` or a `ClipPlayer` plays it.
class Clip : public Asset {
public:
    /// Calls a named method on the components beside the player.
    struct Cue {
        static void Describe(Type<Cue>& type);

        float time = 0;
        std::string call;
        Json with;
    };

    static void Describe(Type<Clip>& type);

    /// Seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    /// Where in the clip one is after playing it for so long.
    float Wrap(double elapsed) const;

    const std::map<std::string, BoneTracks>& Bones() const { return _bones; }
    /// Values for the animator's float parameters of the same names.
    const std::map<std::string, Curve>& Curves() const { return _curves; }
    /// How far the root travels between two elapsed times, in its own axes.
    Vec3 Travel(double from, double to) const;
    /// Adds the events passed between two elapsed times, each once at most.
    void CollectCues(double from, double to, std::vector<const Cue*>& cues) const;

private:
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        std::string pose;
        bool mirror = false;
        KeyPose bones;
        std::optional<Vec3> travel;
    };

    void OnEnable() override;
    KeyPose Resolve(const Key& key) const;
    void BuildTracks();

    float _length = 0;  ///< Up to the last key, unless content says otherwise.
    bool _loop = false;
    bool _mirror = false;
    float _shift = 0;  ///< Seconds by which a loop's keys come later.
    Ref<PoseBook> _poses;
    std::vector<Key> _keys;
    std::vector<Cue> _events;
    std::map<std::string, Curve> _curves;

    std::map<std::string, BoneTracks> _bones;
    Track _travel;
};

}  // namespace Engine

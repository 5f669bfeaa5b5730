#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// A fixed number of output channels. When all are busy a new sound takes the oldest one's that is not essential.
class SoundDevice {
public:
    enum class Output { Speakers, Memory };
    /// Names one sound on its channel. It is harmless once the channel has moved on; 0 names none.
    using Ticket = std::uint64_t;

    struct Settings {
        float volume = 1, pitch = 1;
        std::optional<Vec3> position;
        float range = 4;
        bool loop = false, paused = false, essential = false;
    };

    /// Null when there is no such device.
    static std::unique_ptr<SoundDevice> Open(Output output);

    /// Takes over the current context and its device.
    explicit SoundDevice(Output output);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    Ticket Start(const AudioClip& clip, const Settings& settings);
    void Adjust(Ticket ticket, const Settings& settings);
    void Stop(Ticket ticket);

    void SetListener(Vec3 position, const Quat& rotation);
    void SetSuspended(bool suspended);
    std::vector<Vec2> Record(float seconds);

private:
    struct Channel {
        unsigned source = 0;
        Ticket ticket = 0;
        bool essential = false;
    };

    Channel* ChannelOf(Ticket ticket);
    Channel& FreeChannel();
    unsigned BufferOf(const AudioClip& clip);

    Output _output;
    std::vector<Channel> _channels;
    std::map<const AudioClip*, unsigned> _buffers;
    Ticket _lastTicket = 0;
};

}  // namespace Engine

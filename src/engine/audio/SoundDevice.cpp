/*
 * Plays clips through OpenAL, to the speakers or into memory. A fixed set of channels, each with
 * one OpenAL source, is shared out by rising tickets: Start hands one out, and Adjust and Stop do
 * nothing once its channel has gone to a newer sound. The device and context are not stored but
 * reached through the current context, so that has to stay current for as long as the object
 * lives.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr std::size_t ChannelCount = 48;
// Where many sounds meet, as a shot beside an explosion, the limiter turns the sum down for a moment rather than let it
// clip. The recorder asks for it too, so that it hears what the speakers play.
constexpr ALCint SpeakerSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// Stereo floats, so that one rendered frame fills one Vec2 in Record.
constexpr ALCint MemorySettings[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Recipe::SampleRate,
                                     ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};

/// OpenAL is right-handed.
Vec3 Mirrored(Vec3 v) {
    return {v.x, v.y, -v.z};
}

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

/// While it lives, standard error goes nowhere, unless debug lines are shown.
///
/// The sound library, and the system's below it, tell of each device that they try there. Only a missing device
/// matters to a player, and the game says that in a line of its own.
class QuietStandardError {
public:
    QuietStandardError() {
        if (Log::ShowsDebug()) return;

        // Empties the buffer first, so that earlier text still reaches the real standard error.
        // The switch holds for the whole process, other threads included.
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        // Switches only if the old descriptor was saved, since there would be no way back
        // otherwise.
        if (_saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (_saved < 0) return;

        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved = -1;
};

ALint StateOf(ALuint source) {
    // The value that stands if the query fails, so that such a channel counts as free.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Output output) {
    const QuietStandardError quiet;
    ALCdevice* device = output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    ALCcontext* context = alcCreateContext(device, output == Output::Memory ? MemorySettings : SpeakerSettings);
    // The constructor generates sources, which takes a current context.
    if (context && alcMakeContextCurrent(context)) return std::make_unique<SoundDevice>(output);

    alcCloseDevice(device);
    return nullptr;
}

SoundDevice::SoundDevice(Output output) : _output(output), _channels(ChannelCount) {
    for (Channel& channel : _channels) alGenSources(1, &channel.source);
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
// The device is looked up while the context is current, and closed once the context is gone.
SoundDevice::~SoundDevice() {
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);

    ALCdevice* device = CurrentDevice();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundDevice::Ticket SoundDevice::Start(const AudioClip& clip, const Settings& settings) {
    Channel& channel = FreeChannel();
    channel.ticket = ++_lastTicket;
    channel.essential = settings.essential;
    // Puts the source back to its initial state: a playing one would not accept another buffer,
    // and Adjust plays only what is initial or paused.
    alSourceRewind(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Finds the channel by its ticket, so the ticket has to be set by now. If the settings say
    // paused, the sound waits for a later Adjust.
    Adjust(channel.ticket, settings);
    return channel.ticket;
}

void SoundDevice::Adjust(Ticket ticket, const Settings& settings) {
    const Channel* channel = ChannelOf(ticket);
    if (!channel) return;

    const ALuint source = channel->source;
    const Vec3 position = Mirrored(settings.position.value_or(Vec3(0)));
    alSourcef(source, AL_GAIN, Math::Clamp01(settings.volume));
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    // Without a position the source sits at the listener itself, and so comes from no direction.
    alSourcei(source, AL_SOURCE_RELATIVE, !settings.position);
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.range);

    const ALint state = StateOf(source);
    if (settings.paused && state == AL_PLAYING) alSourcePause(source);
    // A stopped source is left alone, or a sound that has run out would begin again.
    if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

void SoundDevice::Stop(Ticket ticket) {
    if (const Channel* channel = ChannelOf(ticket)) alSourceStop(channel->source);
}

void SoundDevice::SetListener(Vec3 position, const Quat& rotation) {
    const Vec3 place = Mirrored(position), forward = Mirrored(rotation * Axis::Forward),
               up = Mirrored(rotation * Axis::Up);
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundDevice::SetSuspended(bool suspended) {
    // A memory device needs no pause, as it moves on only when Record renders from it.
    if (_output == Output::Speakers)
        suspended ? alcDevicePauseSOFT(CurrentDevice()) : alcDeviceResumeSOFT(CurrentDevice());
}

std::vector<Vec2> SoundDevice::Record(float seconds) {
    if (_output != Output::Memory) return {};

    // Counts stereo frames: half a second is 22050. Negative times give none.
    const int count = std::max(Math::RoundToInt(seconds * Recipe::SampleRate), 0);
    std::vector<Vec2> samples(static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(CurrentDevice(), samples.data(), count);
    return samples;
}

SoundDevice::Channel* SoundDevice::ChannelOf(Ticket ticket) {
    const auto found = std::ranges::find(_channels, ticket, &Channel::ticket);
    // Channels not yet used hold ticket 0, so a search for 0 would find one of them.
    return ticket == 0 || found == _channels.end() ? nullptr : &*found;
}

// Takes the smallest tuple: free channels first, then busy ones that are not essential, then
// essential ones, the oldest ticket first in each group. With 7 busy and essential, 8 busy and 9
// stopped, 9 is taken; were 9 busy too, it would be 8. Paused channels count as busy. There is
// always a result, even if an essential sound has to give way.
SoundDevice::Channel& SoundDevice::FreeChannel() {
    return *std::ranges::min_element(_channels, {}, [](const Channel& channel) {
        const bool busy = channel.ticket != 0 && StateOf(channel.source) != AL_STOPPED;
        return std::tuple(busy, busy && channel.essential, channel.ticket);
    });
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    // Makes an entry of 0 for a clip not played before, which is filled below. Synthesis thus
    // happens once per clip and device, during the first Start, and the buffer stays until the
    // device goes.
    unsigned& buffer = _buffers[&clip];
    if (buffer != 0) return buffer;

    const std::vector<float> samples = clip.Synthesize();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 Recipe::SampleRate);
    return buffer;
}

}  // namespace Engine

/*
 * Asks one time server per `Sync` and turns the stamp in its answer into a `DateTime`. `Sync`
 * clears the ready flag, sends the request and returns; `Receive` handles the reply and sets the
 * flag again if the time is believable.
 */
#include "framework/core/utilities/NtpClock.h"

#include "engine/content/Content.h"
#include "framework/core/save/SaveBinary.h"

using namespace Engine;
using Platform::Datagram::Reply;

namespace QMFramework {
namespace {

constexpr int NtpPort = 123;
constexpr std::size_t PacketSize = 48, TransmitTimeOffset = 40;
// Version 3 above the three mode bits, and client mode 3 in them: 3 * 8 + 3 = 27.
constexpr char Version3Client = 27;
constexpr int LastUnbelievableYear = 2016;

}  // namespace

NtpClock::NtpClock()
    : NtpClock(Reader(Content::Table("settings"), "settings")["timeHosts"].As<std::vector<std::string>>(), NtpPort) {}

void NtpClock::Sync() {
    _ready = false;
    if (_srvs.empty()) return Receive({Reply::Status::NoSuchHost});

    // Moves on before asking, so a host that did not answer is not asked twice running when there
    // are others. Three hosts are asked in the order 1, 2, 0.
    _lastSrv = (_lastSrv + 1) % _srvs.size();
    std::string request(PacketSize, '\0');
    request[0] = Version3Client;
    try {
        Platform::Datagram::Ask({_srvs[_lastSrv], _port, request}, [clock = Ref(this)](const Reply& reply) {
            // The clock may be gone by the time the reply comes.
            if (clock) clock->Receive(reply);
        });
    } catch (const std::system_error& failure) {
        Log::Warning("Exception ocurred acquiring ntp server :{}", failure.what());
    }
}

void NtpClock::Receive(const Reply& reply) {
    if (reply.status == Reply::Status::NoSuchHost) return Log::Warning("No NTP Server Found!");
    // The stamp takes the last 8 of the 48 bytes, so a shorter reply cannot be read and the clock
    // stays not ready.
    if (reply.bytes.size() < PacketSize) return;

    BinaryReader stamp(std::string_view(reply.bytes).substr(TransmitTimeOffset));
    const std::int64_t seconds = swapEndian(stamp.Read<std::uint32_t>());
    const std::int64_t fraction = swapEndian(stamp.Read<std::uint32_t>());
    // The fraction counts 2^32nds of a second: 0x80000000 gives 500 ms. The product needs the 64
    // bits.
    const std::int64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    _serverTime = DateTime(1900, 1, 1) + TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
    _ready = _serverTime.Year() > LastUnbelievableYear;
}

}  // namespace QMFramework

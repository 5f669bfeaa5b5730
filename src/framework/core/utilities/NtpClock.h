#pragma once

#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Ref.h"
#include "platform/Datagram.h"

namespace QMFramework {

/// Asks a time server what time it is (RFC 5905). Nothing is contacted before `Sync`.
class NtpClock : public Engine::Tracked {
public:
    /// With the hosts of the setting "timeHosts".
    NtpClock();
    NtpClock(std::vector<std::string> hosts, int port) : _srvs(std::move(hosts)), _port(port) {}

    /// Asks the next host in turn. The answer, if any, arrives in a later frame.
    void Sync();
    /// Whether a believable time has arrived since `Sync`.
    bool Ready() const { return _ready; }
    Engine::DateTime ServerTime() const { return _serverTime; }

    static std::uint32_t swapEndian(std::uint32_t value) { return __builtin_bswap32(value); }

private:
    void Receive(const Platform::Datagram::Reply& reply);

    std::vector<std::string> _srvs;
    int _port;
    std::size_t _lastSrv = 0;
    bool _ready = false;
    Engine::DateTime _serverTime;
};

}  // namespace QMFramework

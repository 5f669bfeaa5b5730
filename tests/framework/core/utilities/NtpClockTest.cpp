/*
 * Runs the clock against UDP sockets in the test's own process, so no outside time service is
 * needed. Sync sends a request, a Server catches it and answers the sender's address, and
 * AwaitChange lets frames pass until the answer shows in ServerTime. Sync has to come before
 * AwaitRequest, which blocks while it waits.
 */
#include "framework/core/utilities/NtpClock.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;

namespace {

/// A UDP socket on a free port of the loopback address.
class Server {
public:
    Server() {
        socklen_t size = sizeof _address;
        // With this limit a request that never comes fails the length check in AwaitRequest after
        // 20 seconds instead of hanging the test.
        const timeval patience{.tv_sec = 20};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&_address), size), 0);
        // The socket was bound with port 0, so the system picked a free one; this reads it back
        // for Port.
        getsockname(_socket, reinterpret_cast<sockaddr*>(&_address), &size);
    }
    ~Server() { close(_socket); }

    int Port() const { return ntohs(_address.sin_port); }

    /// Waits for a well-formed request, and returns who sent it.
    sockaddr AwaitRequest() const {
        sockaddr client{};
        socklen_t size = sizeof client;
        std::array<char, 100> request{};
        EXPECT_EQ(recvfrom(_socket, request.data(), request.size(), 0, &client, &size), 48);
        EXPECT_EQ(request[0], 27);
        return client;
    }

    void SendTime(const sockaddr& client, std::uint32_t seconds, std::uint32_t fraction) const {
        std::array<std::uint32_t, 12> packet{};
        // Both words go out in network byte order. The second counts in units of 1/2^32 second, so
        // 0x40000000 is a quarter and becomes the 250 ms expected below.
        packet[10] = htonl(seconds);
        packet[11] = htonl(fraction);
        sendto(_socket, packet.data(), sizeof packet, 0, &client, sizeof client);
    }

private:
    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

/// Lets the worker thread get on between frames.
bool AwaitChange(const NtpClock& clock) {
    const DateTime before = clock.ServerTime();
    return Testing::RunUntil([&] { return usleep(5000), clock.ServerTime() != before; }, 60);
}

}  // namespace

TEST(NtpClock, TakesABelievableTimeOnlyFromTheHostItAsked) {
    const Server server, stranger;
    NtpClock clock({"127.0.0.1"}, server.Port());

    clock.Sync();
    const sockaddr client = server.AwaitRequest();
    // Goes out before the real answer, from the same IP address but another port, so a clock that
    // compared addresses alone would take this time.
    stranger.SendTime(client, 4'000'000'000, 0);
    server.SendTime(client, 3'786'825'600, 0x4000'0000);
    ASSERT_TRUE(AwaitChange(clock));
    EXPECT_EQ(clock.ServerTime(), DateTime(2020, 1, 1, 0, 0, 0, 250));
    EXPECT_TRUE(clock.Ready());

    clock.Sync();
    // A time of zero still changes ServerTime, but it takes Ready away.
    server.SendTime(server.AwaitRequest(), 0, 0);
    ASSERT_TRUE(AwaitChange(clock));
    EXPECT_FALSE(clock.Ready());
}

/*
 * Sends one datagram and waits for one in return, with a detached thread for each request. The
 * thread looks up the host, exchanges the bytes and posts the reply to the mailbox, so the
 * callback does not run on the worker. Failures after the lookup end as `NoAnswer`, the default of
 * `Reply`.
 */
#include "platform/Datagram.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "engine/core/Mailbox.h"

namespace Platform::Datagram {
namespace {

// More than a UDP datagram over IPv4 can carry, so no answer is cut short.
constexpr std::size_t LargestAnswer = 65536;

Reply Exchange(int line, const addrinfo& peer, const Request& request) {
    // Connecting makes the system drop what anyone else sends.
    if (connect(line, peer.ai_addr, peer.ai_addrlen) != 0) return {};
    if (send(line, request.bytes.data(), request.bytes.size(), 0) < 0) return {};

    pollfd arrival{line, POLLIN, 0};
    if (TEMP_FAILURE_RETRY(poll(&arrival, 1, request.timeoutMilliseconds)) != 1) return {};

    std::string bytes(LargestAnswer, '\0');
    // Linux may report a datagram and then drop it for a bad checksum; a blocking call could then
    // wait past the timeout. A size of 0 is a valid, empty answer.
    const ssize_t size = recv(line, bytes.data(), bytes.size(), MSG_DONTWAIT);
    return size < 0 ? Reply() : Reply{Reply::Status::Answered, bytes.substr(0, size)};
}

Reply LookUpAndExchange(const Request& request) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(request.host.c_str(), std::to_string(request.port).c_str(), &wanted, &found) != 0)
        return {Reply::Status::NoSuchHost};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);

    const int line = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (line < 0) return {};

    // `Exchange` returns early in several places, so the socket is closed here for all of them.
    const Reply reply = Exchange(line, *addresses, request);
    close(line);
    return reply;
}

}  // namespace

void Ask(Request request, std::function<void(const Reply&)> answer) {
    std::thread([request = std::move(request), answer = std::move(answer)]() mutable {
        Engine::Mailbox::Post(std::bind_front(std::move(answer), LookUpAndExchange(request)));
    }).detach();
}

}  // namespace Platform::Datagram

#pragma once

#include <functional>
#include <string>

/// One question and its answer over UDP and IPv4.
namespace Platform::Datagram {

struct Request {
    std::string host;
    int port = 0;
    std::string bytes;
    int timeoutMilliseconds = 3000;
};

struct Reply {
    enum class Status { Answered, NoSuchHost, NoAnswer };

    Status status = Status::NoAnswer;
    std::string bytes;
};

/// Asks on a worker thread, takes an answer only from the address and port asked, and calls back once on the main
/// thread in a later frame. Throws `std::system_error` when no thread can be started.
void Ask(Request request, std::function<void(const Reply&)> answer);

}  // namespace Platform::Datagram

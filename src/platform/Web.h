#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// Downloads over HTTP and HTTPS, with certificates checked.
///
/// Hosts under example.com are never contacted: a host that the setting "localHosts" maps to a content folder is served
/// from there, and any other fails.
class Web : public Service<Web> {
public:
    struct Request {
        std::string address;
        double timeOut = 30;              ///< Seconds.
        std::size_t sizeLimit = 8 << 20;  ///< Bytes; a larger body is a failure.
    };

    struct Response {
        int status = 0;     ///< 0 when no server answered.
        std::string error;  ///< Empty exactly when the download succeeded.
        std::string body;

        bool Succeeded() const { return error.empty(); }
    };

    using Answer = std::function<void(const Response&)>;

    static std::unique_ptr<Web> MakeLocal();

    virtual void Get(const Request& request, Answer answer) = 0;
};

}  // namespace Platform

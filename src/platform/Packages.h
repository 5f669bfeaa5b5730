#pragma once

#include <string>
#include <vector>

#include "platform/Service.h"

namespace Platform {

/// The device's other apps, and its store. Unlike the online services it answers at once, and throws
/// `std::runtime_error` when the system refuses.
class Packages : public Service<Packages> {
public:
    static std::unique_ptr<Packages> MakeLocal();

    /// Their package ids.
    virtual std::vector<std::string> Installed() = 0;
    virtual void Launch(const std::string& id) = 0;

    /// Opens the store at an app's details. The query begins with "?id=".
    virtual void OpenDetails(const std::string& query) = 0;
    /// Returns whether the store took the request.
    virtual bool OpenDeveloperPage(const std::string& developerId) = 0;
};

}  // namespace Platform

#include <fstream>
#include <iterator>

#include "engine/content/Content.h"
#include "platform/Home.h"
#include "platform/Links.h"
#include "platform/Packages.h"
#include "platform/local/Conditions.h"

namespace Platform {
namespace {

bool OpenStorePage(std::string_view setting, const std::string& query) {
    return Links::Open(Engine::Content::Table("settings")["storePages"][setting].AsString() + query);
}

/// A desktop has no phone apps: those listed in "installed.txt" in the services folder count as installed, and the
/// store is the web pages of the setting "storePages".
class LocalPackages final : public Packages {
public:
    std::vector<std::string> Installed() override {
        std::ifstream file(Home::ServicesFolder() / "installed.txt");
        return {std::istream_iterator<std::string>(file), {}};
    }

    void Launch(const std::string& id) override { throw std::runtime_error(id + " cannot run on this device"); }

    void OpenDetails(const std::string& query) override { OpenStorePage("details", query); }

    bool OpenDeveloperPage(const std::string& developerId) override {
        if (Conditions<Packages>::Get().failing) throw std::runtime_error("The store does not answer");
        return OpenStorePage("developer", "?id=" + developerId);
    }
};

}  // namespace

std::unique_ptr<Packages> Packages::MakeLocal() {
    return std::make_unique<LocalPackages>();
}

}  // namespace Platform

/*
 * Checks a web address, passes it to the desktop's opener if that is switched on, and records it.
 * The switch and the record share one global state. An address that is refused, or whose opener
 * does not start, is logged and left out of the record.
 */
#include "platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Platform::Links {
namespace {

struct LinkState {
    std::vector<std::string> opened;
    bool usesBrowser = false;
};

bool IsWebAddress(std::string_view address) {
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, isControl);
}

bool StartBrowser(std::string address) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // This returns an error number rather than -1, and the address goes in as one argument, with
    // no shell to interpret it.
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;

    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means that the opener started, not that a page was shown.
    return true;
}

}  // namespace

bool Open(const std::string& address) {
    LinkState& state = Global<LinkState>();
    if (!IsWebAddress(address) || (state.usesBrowser && !StartBrowser(address))) {
        Log::Warning("Cannot open the link {:?}", address);
        return false;
    }
    state.opened.push_back(address);
    return true;
}

const std::vector<std::string>& Opened() {
    return Global<LinkState>().opened;
}

void UseSystemBrowser() {
    Global<LinkState>().usesBrowser = true;
}

}  // namespace Platform::Links

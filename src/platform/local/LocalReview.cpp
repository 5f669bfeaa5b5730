#include "platform/local/LocalReview.h"

#include <fstream>

#include "engine/core/Calendar.h"
#include "engine/core/Mailbox.h"
#include "platform/Home.h"
#include "platform/Network.h"

namespace Platform {
namespace {

/// Seconds; long enough that the game's waiting indicator does not just flicker.
constexpr double LaunchTime = 0.6;

}  // namespace

void LocalReview::Request(std::function<void(std::optional<Ticket>)> answer) {
    std::optional<Ticket> ticket;
    if (Network::IsReachable()) ticket = Ticket{Engine::Calendar::UtcNow().ToString()};
    Engine::Mailbox::Post(std::bind_front(std::move(answer), ticket));
}

void LocalReview::Launch(const Ticket& ticket, std::function<void()> answer) {
    std::ofstream(Home::ServicesFolder() / "reviews.txt", std::ios::app) << ticket.id << '\n';
    Engine::Mailbox::Post(std::move(answer), LaunchTime);
}

}  // namespace Platform

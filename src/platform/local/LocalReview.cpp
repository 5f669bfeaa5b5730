#include <fstream>

#include "engine/core/Calendar.h"
#include "platform/Home.h"
#include "platform/Network.h"
#include "platform/Review.h"
#include "platform/local/Conditions.h"

namespace Platform {
namespace {

/// Seconds; long enough that the game's waiting indicator does not just flicker.
constexpr double LaunchTime = 0.6;

/// With no store to show a dialog, it notes each launch as a line of "reviews.txt" in the services folder.
class LocalReview final : public Review {
public:
    void Request(std::function<void(std::optional<Ticket>)> answer) override {
        const auto& conditions = Conditions<Review>::Get();
        std::optional<Ticket> ticket;
        if (Network::IsReachable() && !conditions.failing) ticket = Ticket{Engine::Calendar::UtcNow().ToString()};
        conditions.Answer(std::bind_front(std::move(answer), ticket));
    }

    void Launch(const Ticket& ticket, std::function<void()> answer) override {
        std::ofstream(Home::ServicesFolder() / "reviews.txt", std::ios::app) << ticket.id << '\n';
        Engine::Mailbox::Post(std::move(answer), LaunchTime + Conditions<Review>::Get().delay);
    }
};

}  // namespace

std::unique_ptr<Review> Review::MakeLocal() {
    return std::make_unique<LocalReview>();
}

}  // namespace Platform

#pragma once

#include "platform/Review.h"

namespace Platform {

/// With no store to show a dialog, it notes each launch as a line of "reviews.txt" in the services folder.
class LocalReview final : public Review {
public:
    void Request(std::function<void(std::optional<Ticket>)> answer) override;
    void Launch(const Ticket& ticket, std::function<void()> answer) override;
};

}  // namespace Platform

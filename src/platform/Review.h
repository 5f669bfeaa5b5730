#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// The store's own review dialog, shown over the game. Each call is answered once, in a later frame.
class Review : public Service<Review> {
public:
    /// The store's leave to show the dialog once.
    struct Ticket {
        std::string id;
    };

    static std::unique_ptr<Review> MakeLocal();

    /// Answers with nothing when the store refuses or cannot be reached.
    virtual void Request(std::function<void(std::optional<Ticket>)> answer) = 0;
    /// Answers when the dialog has gone. A store never tells whether the player wrote anything.
    virtual void Launch(const Ticket& ticket, std::function<void()> answer) = 0;
};

}  // namespace Platform

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace Engine {
class Sprite;
}

namespace Platform {

/// The platform's own player account, with its leaderboards and the screens that show them.
class GameServices : public Service<GameServices> {
public:
    /// How often a sign-in may ask the player.
    enum class Prompt { Once, Always };
    enum class SignInStatus { Success, Cancelled, PromptRequired, Failed };

    struct User {
        std::string name;
        Engine::Sprite* picture = nullptr;
    };

    static std::unique_ptr<GameServices> MakeLocal();

    /// Comes before any sign-in.
    virtual void Activate() = 0;

    virtual void SignIn(Prompt prompt, std::function<void(SignInStatus)> answer) = 0;
    virtual void SignOut() = 0;
    /// Nothing while signed out.
    virtual std::optional<User> LocalUser() const = 0;

    // These need a sign-in. A leaderboard keeps the best score.
    virtual void ReportScore(const std::string& leaderboardId, int score, std::function<void(bool)> answer) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAllLeaderboards() = 0;
};

}  // namespace Platform

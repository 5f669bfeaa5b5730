#pragma once

#include "engine/content/Type.h"

namespace QMFramework {

/// The rules of the rating prompt. Its counters are in the key-value store, so they outlast a new game.
namespace AppRater {

struct Config {
    static void Describe(Engine::Type<Config>& type);

    static const Config& Default();

    /// The game's page in the store.
    std::string GetOSUrl() const;

    bool Enabled = true;
    int NumberOfStarToAcceptReview = 4;
    int MaxAskTime = 1;  ///< How many dismissals end the asking.

    // The rules read none of these.
    std::string Title, ButtonRateUs, ButtonSendFeedback;
    int MinimumLevelNumber = 5;
    std::string Email = "support@example.com", Subject = "Kestrava", Body;
};

namespace SaveTag {
constexpr std::string_view AskedForRating = "AppRaterAskedForRating";
constexpr std::string_view HasRated = "AppRaterHasRated";
constexpr std::string_view LastAskedDate = "AppRaterLastAskedDate";
}  // namespace SaveTag

Config GetConfig();
int NumberOfStarToAcceptReview();

bool CanAskForRating();
/// Whether the prompt has been dismissed as often as it may be.
bool AskedForRating();
/// Whether the player has given too few stars for a review.
bool HasRated();

/// Whether this many stars lead on to the store's review. Fewer end all asking.
bool GoRating(int starNum);
/// Counts one dismissal.
void AskForRating();

/// Opens the feedback page.
void SendMail();
void ContinueToRateURL();

/// Escapes a text for a query, with blanks as "%20".
std::string MyEscape(std::string_view url);

}  // namespace AppRater
}  // namespace QMFramework

/*
 * Decides whether the rating prompt may appear and records how the player responded. The rules
 * come from the remote configuration, with built-in defaults. `GoRating` and `AskForRating` write
 * the stored values that `CanAskForRating` later reads through `HasRated` and `AskedForRating`.
 */
#include "framework/ui/AppRater.h"

#include "framework/app/App.h"
#include "framework/core/AppDateTime.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "platform/Links.h"
#include "platform/Network.h"
#include "services/remoteconfig/RemoteConfig.h"

using namespace Engine;
using namespace Platform;

namespace QMFramework::AppRater {

void Config::Describe(Type<Config>& type) {
    type.Field("Enabled", &Config::Enabled)
        .Field("Title", &Config::Title)
        .Field("ButtonRateUs", &Config::ButtonRateUs)
        .Field("ButtonSendFeedback", &Config::ButtonSendFeedback)
        .Field("MinimumLevelNumber", &Config::MinimumLevelNumber)
        .Field("NumberOfStarToAcceptReview", &Config::NumberOfStarToAcceptReview)
        .Field("MaxAskTime", &Config::MaxAskTime)
        .Field("Email", &Config::Email)
        .Field("Subject", &Config::Subject)
        .Field("Body", &Config::Body);
}

const Config& Config::Default() {
    static const Config defaults;
    return defaults;
}

std::string Config::GetOSUrl() const {
    const std::string& detailsPage = Engine::Content::Table("settings")["storePages"]["details"].AsString();
    return fmt::format("{}?id={}", detailsPage, MyEscape(Device::ApplicationId()));
}

Config GetConfig() {
    // Looked up again on each call, so no rule here holds on to an outdated copy.
    return RemoteConfig::Get("AppRate", Config::Default());
}

int NumberOfStarToAcceptReview() {
    return GetConfig().NumberOfStarToAcceptReview;
}

bool CanAskForRating() {
    // The stored answers are tested first, and the network is queried only when all else allows
    // the prompt.
    return !AskedForRating() && !HasRated() && GetConfig().Enabled && Network::IsReachable();
}

bool AskedForRating() {
    // With a limit of 1, a single counted dismissal is enough.
    return KeyValueStore::GetInt(SaveTag::AskedForRating) >= GetConfig().MaxAskTime;
}

bool HasRated() {
    return KeyValueStore::GetInt(SaveTag::HasRated) != 0;
}

bool GoRating(int starNum) {
    // With the default of 4, ratings of 4 and 5 return true and store nothing, while 3 sets the
    // flag that `HasRated` reads.
    if (starNum >= NumberOfStarToAcceptReview()) return true;

    KeyValueStore::SetInt(SaveTag::HasRated, 1);
    return false;
}

void AskForRating() {
    const std::int64_t asked = KeyValueStore::GetInt(SaveTag::AskedForRating);
    // The sum is made in 64 bits, so a count at the largest int cannot overflow before it is
    // brought back into range.
    KeyValueStore::SetInt(SaveTag::AskedForRating, Math::Saturate(asked + 1));
    KeyValueStore::SetString(SaveTag::LastAskedDate, AppDateTime::UtcNow().ToShortDateString());
    KeyValueStore::Flush();
}

void SendMail() {
    App::OpenFeedBack();
}

void ContinueToRateURL() {
    Links::Open(GetConfig().GetOSUrl());
}

std::string MyEscape(std::string_view url) {
    std::string escaped;
    for (const unsigned char byte : url) {
        // Works on bytes, so "é" in UTF-8 becomes "%C3%A9". The byte must be unsigned, since
        // `std::isalnum` is undefined for negative values, and the limit of 0x80 keeps the locale
        // from letting other letters through.
        const bool isSafe = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += isSafe ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace QMFramework::AppRater

/*
 * Turns the game's requests into calls to the backend provider, and its results into callbacks.
 * Apart from Login, a request checks for a session before it reaches the provider, and a refusal
 * is answered at once. Otherwise a lambda or bound function keeps the callback until the result
 * comes, then answers through the helpers Tell and Report. Short overloads fill in the own player
 * id or wrap a single key and pass on to a fuller one. The requests share one session, which Login
 * sets and Error can clear.
 */
#include "services/backend/BackendManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "framework/core/AppDateTime.h"
#include "platform/KeyValueStore.h"

using namespace Engine;
using namespace Platform;

namespace {

using Shelf = Backend::Shelf;

// The version is kept on the device under this name; with another name the one stored so far would
// not be found.
constexpr std::string_view DataVersionKey = "BackendDataVersion";
// Spelled like the names of the error codes, because Report answers with EnumName of a code and a
// receiver should see one spelling whether the refusal came from here or from the backend.
constexpr const char* NotAuthenticated = "NotAuthenticated";
constexpr const char* InvalidParams = "InvalidParams";

template <class Callback, class... Arguments>
void Tell(const Callback& callback, const Arguments&... arguments) {
    // Calling an empty std::function throws std::bad_function_call, so this test is what lets a
    // caller leave the callback out.
    if (callback) callback(arguments...);
}

template <class Value>
Backend::ErrorCode CodeOf(const Backend::Result<Value>& result) {
    // Callbacks that take a code instead of a text need one for success too, which is None.
    return result.failure ? result.failure->code : Backend::ErrorCode::None;
}

/// Answers with how a request went.
template <class Callback, class Value, class... Payload>
void Report(const Callback& callback, const Backend::Result<Value>& result, const Payload&... payload) {
    // The error text is empty on success. On a failure it is the name of the code, and the
    // backend's own message is not passed on here.
    Tell(callback, !result.failure, result.failure ? EnumName(result.failure->code) : "", payload...);
}

template <class Value>
const Value* ValueOf(const Backend::Result<Value>& result) {
    // Points into the result without copying it, so the pointer is good only as long as the result
    // lives. A receiver that needs the value later has to copy it.
    return result.failure ? nullptr : &result.value;
}

BackendStatisticPlayer ToPlayer(const Backend::Entry& entry) {
    // The backend counts positions from 0 and the game from 1, so position 0 becomes 1. The sum is
    // made in 64 bits because 2147483647 + 1 would overflow an int; Saturate then brings it back
    // to one.
    BackendStatisticPlayer player{entry.displayName, entry.playerId, entry.value,
                                  Math::Saturate(entry.position + std::int64_t{1})};
    // Without a profile the avatar and the country stay empty, and the row is still listed.
    if (!entry.profile) return player;

    player.AvatarUrl = entry.profile->avatarUrl;
    if (!entry.profile->locations.empty()) player.CountryCode = entry.profile->locations.front();
    return player;
}

// The name is the one that was asked for, handed in by both leaderboard requests rather than read
// from the result.
void ReportPage(const BackendManager::PageCallback& callback, const std::string& name,
                const Backend::Result<Backend::Page>& result) {
    if (result.failure) return Report(callback, result, nullptr);

    BackendStatistic page{.StatisticName = name,
                          .NextResetDateTime = result.value.nextReset,
                          .UpdatedDateTime = QMFramework::AppDateTime::UtcNow(),
                          .Version = result.value.version};
    for (const Backend::Entry& entry : result.value.entries) page.StatisticPlayers.push_back(ToPlayer(entry));
    Report(callback, result, &page);
}

}  // namespace

void BackendManager::Login(const std::string& id, Callback<> callback) {
    Backend::Provider().Login(id, true, [this, callback](const auto& result) {
        // The session is stored before the event and the callback, so code that either of them
        // runs can already make requests. A failed login leaves the session as it was.
        if (!result.failure) _authenticationContext = result.value;
        OnAuthenticated.Raise(!result.failure);
        Report(callback, result);
        if (result.failure) Log::Warning("Error:{}", result.failure->message);
    });
}

void BackendManager::Error(const Backend::Failure& error) {
    // Only these two codes end the session. Authenticated() is then false, and requests are
    // refused here until the next successful Login; any other failure keeps the login.
    if (error.code == ErrorCode::NotAuthenticated || error.code == ErrorCode::AccountBanned)
        _authenticationContext = {};
}

bool BackendManager::RequireLogin(const std::string& playerId) const {
    // Both tests are needed: some overloads take the id from their caller, and it can be empty
    // even with a good session. For the own id PlayerId() is already empty without a login.
    if (Authenticated() && !playerId.empty()) return true;

    Log::Error("Log in to the backend first");
    return false;
}

std::uint32_t BackendManager::DataVerion() {
    // 0 marks a version that has not been read, so the store is asked on the first call, and again
    // on later ones as long as it gives 0.
    if (_localDataVersion == 0) _localDataVersion = static_cast<std::uint32_t>(KeyValueStore::GetInt(DataVersionKey));
    return _localDataVersion;
}

void BackendManager::SetDataVerion(std::uint32_t version) {
    // exchange sets the new version and returns the old one, so the store is written only when
    // they differ. The cast to int keeps the bits: 4294967295 is stored as -1, and the cast in
    // DataVerion turns it back.
    if (std::exchange(_localDataVersion, version) != version)
        KeyValueStore::SetInt(DataVersionKey, static_cast<int>(version));
}

void BackendManager::ClientGetPlayerProfile(DataCallback callback) {
    if (!RequireLogin(PlayerId())) return Tell(callback, false, NotAuthenticated, nullptr);

    Backend::Provider().GetProfile(_authenticationContext, _playerPrifleView, [callback](const auto& result) {
        if (result.failure) return Report(callback, result, nullptr);

        const Backend::Profile& profile = result.value;
        Dictionary values{{"AvatarUrl", profile.avatarUrl}, {"DisplayName", profile.displayName}};
        if (!profile.locations.empty()) values["CountryCode"] = profile.locations.front();
        Report(callback, result, &values);
    });
}

void BackendManager::ClientUpdateUserAvatarUrl(const std::string& url, Callback<> callback) {
    if (!RequireLogin(PlayerId())) return Tell(callback, false, NotAuthenticated);

    Backend::Provider().SetAvatarUrl(_authenticationContext, url, [callback](const auto& result) {
        // A refusal is told as well, or whoever waits on the answer would wait for ever.
        if (result.failure) Log::Warning("{}", result.failure->message);
        Report(callback, result);
    });
}

void BackendManager::ClientUpdateUserDisplayName(const std::string& name, Callback<> callback) {
    if (!RequireLogin(PlayerId())) return Tell(callback, false, NotAuthenticated);

    Backend::Provider().SetDisplayName(_authenticationContext, name,
                                       [callback](const auto& result) { Report(callback, result); });
}

void BackendManager::ClientGetUserData(DataCallback callback) {
    // Keys() names its type because a bare {} would fit the overload with a single key just as
    // well.
    ClientGetUserData(Keys(), std::move(callback));
}

void BackendManager::ClientGetUserData(const std::string& key, DataCallback callback) {
    // An empty key has to become an empty list, which asks for all records; Keys{key} would ask
    // for one record with an empty name.
    ClientGetUserData(key.empty() ? Keys() : Keys{key}, std::move(callback));
}

void BackendManager::ClientGetUserData(const Keys& keys, DataCallback callback) {
    ClientGetUserData(PlayerId(), keys, std::move(callback));
}

void BackendManager::ClientGetUserData(const std::string& playerId, const Keys& keys, DataCallback callback) {
    if (!RequireLogin(playerId)) return Tell(callback, false, NotAuthenticated, nullptr);

    Backend::Provider().GetData(_authenticationContext, Shelf::User, playerId, keys, [callback](const auto& result) {
        // A failure and a success without records both give null, so a receiver has to look at
        // `ok` to tell them apart.
        Report(callback, result, result.value.empty() ? nullptr : ValueOf(result));
    });
}

void BackendManager::ClientUpdateUserData(const std::string& key, const std::string& value, VersionCallback callback) {
    // This comes before the login check, so an empty key is answered with InvalidParams whether or
    // not there is a login.
    if (key.empty()) return Tell(callback, false, InvalidParams, _localDataVersion);
    ClientUpdateUserData(Dictionary{{key, value}}, std::move(callback));
}

void BackendManager::ClientUpdateUserData(const Dictionary& data, VersionCallback callback) {
    ClientUpdateUserData(PlayerId(), data, std::move(callback));
}

void BackendManager::ClientUpdateUserData(const std::string& playerId, const Dictionary& data,
                                          VersionCallback callback) {
    if (!RequireLogin(playerId)) return Tell(callback, false, NotAuthenticated, _backendDataVersion);

    // The player id has served only the check above. The change itself names no player and goes
    // out with the session.
    const Backend::DataChange change{.set = data, .isPublic = true};
    Backend::Provider().ChangeData(_authenticationContext, Shelf::User, change, [this, callback](const auto& result) {
        // The version is stored before the answer, so the callback gets the new one. After a
        // failure DataVerion gives the last one this device knows.
        if (!result.failure) SetDataVerion(result.value);
        Report(callback, result, DataVerion());
    });
}

void BackendManager::ClientDeleteUserData(const Keys& keys, VersionCallback callback) {
    if (!RequireLogin(PlayerId())) return Tell(callback, false, NotAuthenticated, _backendDataVersion);

    const Backend::DataChange change{.remove = keys};
    Backend::Provider().ChangeData(_authenticationContext, Shelf::User, change, [this, callback](const auto& result) {
        // A removal leaves the stored version alone: DataVerion() still gives that of the last
        // upload, while this answer carries that of the removal.
        if (!result.failure) _backendDataVersion = result.value;
        Report(callback, result, _backendDataVersion);
    });
}

void BackendManager::ClientUpdateStatistic(const std::vector<BackendStatisticInfo>& statistics, Callback<> callback) {
    // No player id is involved, so the plain test is enough; unlike RequireLogin it logs nothing.
    if (!Authenticated()) return Tell(callback, false, NotAuthenticated);
    // Nothing to send counts as done and succeeds without a call to the backend, though only with
    // a login.
    if (statistics.empty()) return Tell(callback, true, "");

    StatisticValues values;
    for (const BackendStatisticInfo& info : statistics) values.push_back({info.StatisticName, info.Value});
    Backend::Provider().UpdateStatistics(_authenticationContext, values, [this, callback](const auto& result) {
        // Error runs before the answer, so a callback that asks Authenticated() already sees a
        // dropped login.
        if (result.failure) Error(*result.failure);
        Report(callback, result);
    });
}

void BackendManager::ClientUpdateStatistic(const std::string& name, int value, Callback<> callback) {
    if (name.empty()) return Tell(callback, false, InvalidParams);
    ClientUpdateStatistic({BackendStatisticInfo{name, value}}, std::move(callback));
}

void BackendManager::ClientGetUserStatistic(const Keys& names, Callback<const StatisticValues*> callback) {
    if (!Authenticated()) return Tell(callback, false, NotAuthenticated, nullptr);

    Backend::Provider().GetStatistics(_authenticationContext, names,
                                      [callback](const auto& result) { Report(callback, result, ValueOf(result)); });
}

void BackendManager::ClientGetStatistic(const std::string& name, PageCallback callback, int count, int startPosition) {
    if (!Authenticated()) return Tell(callback, false, NotAuthenticated, nullptr);

    // bind_front stores copies of the callback and the name, and the result is added when it
    // comes. The caller's `name` may be gone by then.
    Backend::Provider().GetLeaderboard(_authenticationContext, name, startPosition, count, _playerPrifleView,
                                       std::bind_front(ReportPage, std::move(callback), name));
}

void BackendManager::ClientGetUserStatisticRank(const std::string& playerId, const std::string& name,
                                                PageCallback callback, int count) {
    if (!Authenticated()) return Tell(callback, false, NotAuthenticated, nullptr);

    // Binding ReportPage alone would not do here: a failure goes to Error first, which may drop
    // the login, and only then to the receiver.
    const auto answer = [this, callback, name](const auto& result) {
        if (result.failure) Error(*result.failure);
        ReportPage(callback, name, result);
    };
    Backend::Provider().GetLeaderboardAround(_authenticationContext, name, playerId.empty() ? PlayerId() : playerId,
                                             count, _playerPrifleView, answer);
}

void BackendManager::ClientGetUserStatisticRank(const std::string& name, PageCallback callback, int count) {
    ClientGetUserStatisticRank(PlayerId(), name, std::move(callback), count);
}

void BackendManager::ClientGetTitleData(const Keys& keys, DataCallback callback) {
    if (!Authenticated()) return Tell(callback, false, NotAuthenticated, nullptr);

    Backend::Provider().GetTitleData(_authenticationContext, keys, [this, callback](const auto& result) {
        if (!result.failure) return Report(callback, result, &result.value);

        Error(*result.failure);
        // Report would answer with the name of the code, so this failure is told directly.
        Tell(callback, false, result.failure->message, nullptr);
    });
}

void BackendManager::ClientGetTitleData(const std::string& key, DataCallback callback) {
    // The key is wrapped as it is, so an empty one does not become an empty list as it does in
    // ClientGetUserData.
    ClientGetTitleData(Keys{key}, std::move(callback));
}

void BackendManager::ClientGetUserPublisherData(PublisherCallback<const Dictionary*> callback) {
    ClientGetUserPublisherData(PlayerId(), std::move(callback));
}

void BackendManager::ClientGetUserPublisherData(const std::string& playerId,
                                                PublisherCallback<const Dictionary*> callback) {
    if (!RequireLogin(playerId)) return Tell(callback, false, ErrorCode::NotAuthenticated, nullptr);

    // The empty key list asks for all records. An empty dictionary is passed on as such, unlike in
    // ClientGetUserData, so null means that the request failed.
    Backend::Provider().GetData(_authenticationContext, Shelf::Publisher, playerId, {}, [callback](const auto& result) {
        Tell(callback, !result.failure, CodeOf(result), ValueOf(result));
    });
}

void BackendManager::ClientUpdateUserPublisherData(const Dictionary& data, PublisherCallback<> callback) {
    ClientUpdateUserPublisherData(PlayerId(), data, std::move(callback));
}

void BackendManager::ClientUpdateUserPublisherData(const std::string& playerId, const Dictionary& data,
                                                   PublisherCallback<> callback) {
    if (!RequireLogin(playerId)) return Tell(callback, false, ErrorCode::NotAuthenticated);

    // Only the code of the result is used. The new version is not kept, so DataVerion() speaks of
    // user data alone.
    Backend::Provider().ChangeData(_authenticationContext, Shelf::Publisher, {.set = data, .isPublic = true},
                                   [callback](const auto& result) { Tell(callback, !result.failure, CodeOf(result)); });
}

void BackendManager::ClientUpdateUserPublisherData(const std::string& key, const std::string& value,
                                                   PublisherCallback<> callback) {
    ClientUpdateUserPublisherData(PlayerId(), key, value, std::move(callback));
}

void BackendManager::ClientUpdateUserPublisherData(const std::string& playerId, const std::string& key,
                                                   const std::string& value, PublisherCallback<> callback) {
    // Tested before the key is wrapped, since the overload for a dictionary does not look at the
    // keys in it.
    if (key.empty()) return Tell(callback, false, ErrorCode::InvalidParams);
    ClientUpdateUserPublisherData(playerId, Dictionary{{key, value}}, std::move(callback));
}

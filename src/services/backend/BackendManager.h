#pragma once

#include "engine/core/Event.h"
#include "platform/Backend.h"
#include "services/backend/BackendStatistic.h"

/// The game's client of the online backend, reached as `App::Backend()`. It holds the login for the whole process.
///
/// Answers come in a later frame, or at once when there is no login. An error text is the name of an error code. A
/// callback may be empty; one that can outlive its caller should hold it by a `Ref`.
class BackendManager {
public:
    using ErrorCode = Platform::Backend::ErrorCode;
    using Dictionary = Platform::Backend::Records;
    using Keys = std::vector<std::string>;
    using StatisticValues = std::vector<Platform::Backend::StatisticValue>;

    template <class... Payload>
    using Callback = std::function<void(bool ok, const std::string& error, Payload... payload)>;
    // A payload that is a pointer may be null, and lives for the call.
    using DataCallback = Callback<const Dictionary*>;
    using VersionCallback = Callback<std::uint32_t>;
    using PageCallback = Callback<const BackendStatistic*>;
    template <class... Payload>
    using PublisherCallback = std::function<void(bool ok, ErrorCode error, Payload... payload)>;

    Engine::Event<bool> OnAuthenticated;  ///< Raised with the result of every login.

    /// Makes the account if there is none.
    void Login(const std::string& id, Callback<> callback);
    bool Authenticated() const { return _authenticationContext.IsLoggedIn(); }
    /// Empty without a login.
    std::string PlayerId() const { return Authenticated() ? _authenticationContext.playerId : ""; }
    /// Drops a login that the backend no longer accepts.
    void Error(const Platform::Backend::Failure& error);

    /// The version that this device's last upload was given.
    std::uint32_t DataVerion();
    void SetDataVerion(std::uint32_t version);

    /// Gives "AvatarUrl", "DisplayName" and, if the profile has a location, "CountryCode".
    void ClientGetPlayerProfile(DataCallback callback);
    /// A refusal by the backend is logged and not answered.
    void ClientUpdateUserAvatarUrl(const std::string& url, Callback<> callback);
    void ClientUpdateUserDisplayName(const std::string& name, Callback<> callback);

    // No key stands for all of them, and no records give no dictionary.
    void ClientGetUserData(DataCallback callback);
    void ClientGetUserData(const std::string& key, DataCallback callback);
    void ClientGetUserData(const Keys& keys, DataCallback callback);
    void ClientGetUserData(const std::string& playerId, const Keys& keys, DataCallback callback);

    // Whichever id is given, a player can write only their own data.
    void ClientUpdateUserData(const std::string& key, const std::string& value, VersionCallback callback);
    void ClientUpdateUserData(const Dictionary& data, VersionCallback callback);
    void ClientUpdateUserData(const std::string& playerId, const Dictionary& data, VersionCallback callback);
    void ClientDeleteUserData(const Keys& keys, VersionCallback callback);

    void ClientUpdateStatistic(const std::vector<BackendStatisticInfo>& statistics, Callback<> callback);
    void ClientUpdateStatistic(const std::string& name, int value, Callback<> callback);
    void ClientGetUserStatistic(const Keys& names, Callback<const StatisticValues*> callback);
    void ClientGetStatistic(const std::string& name, PageCallback callback, int count, int startPosition);
    // The entries around a player; an empty id stands for the own.
    void ClientGetUserStatisticRank(const std::string& playerId, const std::string& name, PageCallback callback,
                                    int count);
    void ClientGetUserStatisticRank(const std::string& name, PageCallback callback, int count);

    // When the backend fails these, the error text is its message.
    void ClientGetTitleData(const Keys& keys, DataCallback callback);
    void ClientGetTitleData(const std::string& key, DataCallback callback);

    void ClientGetUserPublisherData(PublisherCallback<const Dictionary*> callback);
    void ClientGetUserPublisherData(const std::string& playerId, PublisherCallback<const Dictionary*> callback);
    void ClientUpdateUserPublisherData(const Dictionary& data, PublisherCallback<> callback);
    void ClientUpdateUserPublisherData(const std::string& playerId, const Dictionary& data,
                                       PublisherCallback<> callback);
    void ClientUpdateUserPublisherData(const std::string& key, const std::string& value, PublisherCallback<> callback);
    void ClientUpdateUserPublisherData(const std::string& playerId, const std::string& key, const std::string& value,
                                       PublisherCallback<> callback);

private:
    static constexpr Platform::Backend::ProfileView _playerPrifleView{true, true, true};

    /// Whether a request about this player can be made; logs it if not.
    bool RequireLogin(const std::string& playerId) const;

    Platform::Backend::Session _authenticationContext;
    std::uint32_t _backendDataVersion = 0;  ///< From the last removal of keys.
    std::uint32_t _localDataVersion = 0;    ///< 0 until it has been read.
};

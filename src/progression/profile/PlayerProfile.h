#pragma once

#include "engine/core/Event.h"
#include "framework/core/save/SaveValue.h"

namespace Engine {
class Sprite;
}

/// Who the player is to others: a name, an avatar and a country, mirrored to the backend.
class PlayerProfile : public Engine::Tracked, public QMFramework::ISaveable {
public:
    enum class SaveTag { Id, DisplayName, Avatar, CountryCode };
    using Callback = std::function<void(bool ok, const std::string& error)>;

    /// The avatar index that stands for the picture of the game-services user.
    static constexpr int GameServicesAvatar = -1;

    Engine::Event<> OnDisplayNameChanged, OnAvatarChanged;
    Engine::Event<> OnUserInfoUpdated;  ///< Raised by `Update`, in place of the other two.

    /// The backend's id for the player; empty until a login has succeeded.
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& DisplayName() const { return _displayName; }
    /// An empty name is ignored.
    void SetDisplayName(const std::string& name);
    int AvatarIndex() const { return _avatar; }
    void SetAvatarIndex(int avatar);
    Engine::Sprite* Avatar() const;
    const std::string& CountryCode() const { return _countryCode; }
    void SetCountryCode(std::string code) { _countryCode = std::move(code); }

    // These ask the backend, and change the profile only once it has agreed.
    void UpdateAvatar(int avatar, Callback callback = {});
    void UpdateName(const std::string& name, Callback callback = {});
    /// Takes over the backend's copy, and sends back what that has no usable value for.
    void Update(const std::map<std::string, std::string>& info);

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    /// What handles the backend's answer to a change.
    Callback OnceAccepted(std::function<void()> apply, Callback callback);

    std::string _id, _displayName;
    int _avatar = 0;
    std::string _countryCode;
};

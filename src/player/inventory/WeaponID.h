#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"
#include "engine/scene/Object.h"

namespace Trivex {

/// What is thrown into the world when a weapon is dropped.
struct DropProperties {
    static void Describe(Engine::Type<DropProperties>& type);
    static const DropProperties Empty;

    bool operator==(const DropProperties& other) const;

    Engine::Ref<Engine::Object> dropObject;
    float force = 0;  ///< The impulse along the view.
    Engine::Ref<Engine::AudioClip> soundEffect;
    float distance = 0;  ///< Metres ahead of the camera.
    Engine::Vec3 rotation;
};

class IWeaponID {
public:
    virtual ~IWeaponID() = default;

    virtual const std::string& GetID() const = 0;
    virtual void SetID(std::string id) = 0;
    /// A text key.
    virtual const std::string& GetDisplayName() const = 0;
    virtual void SetDisplayName(std::string displayName) = 0;
    virtual const std::string& GetGroup() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual Engine::Sprite* GetImage() const = 0;
    virtual void SetImage(Engine::Sprite* image) = 0;
    virtual const DropProperties& GetDropProperties() const = 0;
    virtual void SetDropProperties(const DropProperties& dropProperties) = 0;
};

/// Says which weapon is meant, to inventories, pickups, the HUD and the kill feed. Two assets with the same id are the
/// same weapon, so compare with `Equals` and key maps by `GetID`.
class WeaponID final : public Engine::Asset, public IWeaponID {
public:
    static void Describe(Engine::Type<WeaponID>& type);

    static bool Equals(const WeaponID* a, const WeaponID* b) { return a == b || (a && b && a->_id == b->_id); }
    /// 32 upper-case hexadecimal digits.
    static std::string GenerateID();

    const std::string& GetID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& GetDisplayName() const override { return _displayName.key; }
    void SetDisplayName(std::string displayName) override { _displayName.key = std::move(displayName); }
    const std::string& GetDescription() const { return _description.key; }
    void SetDescription(std::string description) { _description.key = std::move(description); }
    const std::string& GetGroup() const override { return _group; }
    void SetGroup(std::string group) override { _group = std::move(group); }
    Engine::Sprite* GetImage() const override { return _image; }
    void SetImage(Engine::Sprite* image) override { _image = image; }
    const DropProperties& GetDropProperties() const override { return _dropProperties; }
    void SetDropProperties(const DropProperties& dropProperties) override { _dropProperties = dropProperties; }

    std::string LocalizedDisplayName() const { return _displayName.Text(); }
    std::string LocalizedDescription() const { return _description.Text(); }

    /// Its place in the kill feed's icon sheet, where 0 is the head-shot mark.
    const std::string& EmojiIndex() const { return _emojiIndex; }
    void SetEmojiId(std::string index) { _emojiIndex = std::move(index); }

    /// Whether the player took it from the ground.
    bool IsPicked() const { return _isPicked; }
    void SetIsPicked(bool isPicked) { _isPicked = isPicked; }

private:
    std::string _id;
    Engine::TextKey _displayName, _description;
    std::string _group;
    Engine::Ref<Engine::Sprite> _image;
    std::string _emojiIndex;
    DropProperties _dropProperties;
    bool _isPicked = false;
};

}  // namespace Trivex

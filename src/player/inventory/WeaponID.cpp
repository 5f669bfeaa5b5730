/*
 * Registers the fields of the weapon asset and its drop settings, compares drop settings and makes
 * new ids. `_isPicked` is not among the registered fields.
 */
#include "player/inventory/WeaponID.h"

#include "platform/Crypto.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(WeaponID);

const DropProperties DropProperties::Empty;

void DropProperties::Describe(Type<DropProperties>& type) {
    type.Field("dropObject", &DropProperties::dropObject)
        .Field("force", &DropProperties::force)
        .Field("soundEffect", &DropProperties::soundEffect)
        .Field("distance", &DropProperties::distance)
        .Field("rotation", &DropProperties::rotation);
}

bool DropProperties::operator==(const DropProperties& other) const {
    // Applied to a squared distance, so rotations may differ by less than 1e-5 in length. They are
    // compared as plain angles: 0 and 360 about one axis count as different.
    constexpr float SquaredTolerance = 1e-10f;
    return dropObject == other.dropObject && force == other.force && soundEffect == other.soundEffect &&
           distance == other.distance && Math::SqrDistance(rotation, other.rotation) < SquaredTolerance;
}

void WeaponID::Describe(Type<WeaponID>& type) {
    type.Field("id", &WeaponID::_id)
        .Field("displayName", &WeaponID::_displayName)
        .Field("description", &WeaponID::_description)
        .Field("group", &WeaponID::_group)
        .Field("image", &WeaponID::_image)
        .Field("emojiIndex", &WeaponID::_emojiIndex)
        .Field("dropProperties", &WeaponID::_dropProperties);
}

std::string WeaponID::GenerateID() {
    std::string id = Platform::Crypto::NewGuid();
    // `unsigned char` keeps the argument within what `std::toupper` accepts. `Equals` compares ids
    // exactly, so "3f" and "3F" would name two weapons.
    std::ranges::transform(id, id.begin(), [](unsigned char digit) { return static_cast<char>(std::toupper(digit)); });
    return id;
}

}  // namespace Trivex

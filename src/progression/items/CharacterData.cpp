/*
 * Describes a character's store details and its three object templates to the type system, on top
 * of what ItemData describes.
 */
#include "progression/items/CharacterData.h"

REGISTER_TYPE(CharacterData);

void CharacterData::Describe(Engine::Type<CharacterData>& type) {
    type.Base<ItemData>()
        .Field("buyableInfo", &CharacterData::_buyableInfo)
        .Field("playerModel", &CharacterData::_playerModel)
        .Field("templateStore", &CharacterData::_templateStore)
        .Field("templateStoreAddition", &CharacterData::_templateStoreAddition);
}

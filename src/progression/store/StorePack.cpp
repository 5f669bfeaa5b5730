/*
 * Binds the fields common to all packs; the concrete packs include them through Base and add their
 * own.
 */
#include "progression/store/StorePack.h"

void StorePack::Describe(Engine::Type<StorePack>& type) {
    type.Field("uniqueId", &StorePack::_uniqueId)
        .Field("title", &StorePack::_title)
        .Field("thumbnail", &StorePack::_thumbnail)
        .Field("allowParialApply", &StorePack::_allowParialApply)
        .Field("storeInfo", &StorePack::_storeInfo);
}

/*
 * Maps an item's tier to its text and background colours, which come from one shared asset loaded
 * by name on first use.
 */
#include "progression/items/ColorData.h"

#include "engine/content/Content.h"
#include "progression/items/ItemData.h"

using namespace Engine;

REGISTER_TYPE(ColorData);

void ColorData::Describe(Type<ColorData>& type) {
    type.Field("CommonItemColor", &ColorData::CommonItemColor)
        .Field("CommonItemBGColor", &ColorData::CommonItemBGColor)
        .Field("RareItemColor", &ColorData::RareItemColor)
        .Field("RareItemBGColor", &ColorData::RareItemBGColor)
        .Field("LegendaryItemColor", &ColorData::LegendaryItemColor)
        .Field("LegendaryItemBGColor", &ColorData::LegendaryItemBGColor)
        .Field("SupremeItemColor", &ColorData::SupremeItemColor)
        .Field("SupremeItemBGColor", &ColorData::SupremeItemBGColor);
}

const ColorData& ColorData::Instance() {
    static Ref<ColorData> instance;
    // Later calls reuse the loaded asset; it is loaded again only if the reference has become
    // null.
    if (!instance) instance = &Content::Load<ColorData>("ColorData");
    return *instance;
}

ColorData::Pair ColorData::Of(ItemTier tier) const {
    switch (tier) {
        case ItemTier::Common: return {CommonItemColor, CommonItemBGColor};
        case ItemTier::Rare: return {RareItemColor, RareItemBGColor};
        case ItemTier::Legendary: return {LegendaryItemColor, LegendaryItemBGColor};
        case ItemTier::Supreme: return {SupremeItemColor, SupremeItemBGColor};
    }
    // Reached only by a value that none of the cases names, so a newly added tier shows white on
    // white until it gets its own case.
    return {Colors::White, Colors::White};
}

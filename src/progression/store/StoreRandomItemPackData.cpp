/*
 * Opens crates by weighted draws. Each draw picks among the items that still have room, and the
 * prize is granted at once, so it affects the draws that follow. The prizes of all packs in one
 * opening gather in a single list.
 */
#include "progression/store/StoreRandomItemPackData.h"

#include "engine/core/Random.h"
#include "progression/items/ItemData.h"

using namespace Engine;

namespace {

/// What a pack may hold at most: every draw grants an item and shows it.
constexpr int MostPackItems = 100;

// Full items are left out of both the total weight and the pick; the two have to agree.
bool IsCandidate(const RandomPackItem& entry) {
    return entry.Item() && !entry.Item()->IsMaxOut();
}

}  // namespace

REGISTER_TYPE(StoreRandomItemPackData);

void StoreRandomItemPackData::Describe(Type<StoreRandomItemPackData>& type) {
    type.Base<StorePack>()
        .Field("titleColor", &StoreRandomItemPackData::_titleColor)
        .Field("minPackAmount", &StoreRandomItemPackData::_minPackAmount, 0, MostPackItems)
        .Field("maxPackAmount", &StoreRandomItemPackData::_maxPackAmount, 0, MostPackItems)
        .Field("randomItems", &StoreRandomItemPackData::_randomItems);
}

bool StoreRandomItemPackData::CanBuyApply(int) const {
    return std::ranges::any_of(_randomItems, IsCandidate);
}

void StoreRandomItemPackData::Open(int quantity) {
    _items.clear();
    for (int pack = 0; pack < quantity; ++pack) {
        // The upper bound is excluded: 2 and 5 give 2, 3 or 4 draws.
        _itemCount = Random::Range(_minPackAmount, _maxPackAmount);
        for (int draw = 0; draw < _itemCount; ++draw) {
            const std::optional<PackItem> prize = PickRamdomItem();
            // Nothing is drawn when no candidate is left, for instance after earlier draws have
            // filled the last item.
            if (!prize) continue;

            prize->Grant();
            _items.push_back(*prize);
        }
    }
    BuyApplyChanged.Raise();
}

std::optional<PackItem> StoreRandomItemPackData::PickRamdomItem() {
    std::int64_t total = 0;
    // Summed anew for each draw, as the previous grant may have filled an item.
    for (const RandomPackItem& entry : _randomItems) total += IsCandidate(entry) ? entry.Weight() : 0;

    std::int64_t roll = Random::Range(0, Math::Saturate(total));
    for (RandomPackItem& entry : _randomItems) {
        if (!IsCandidate(entry)) continue;

        roll -= entry.Weight();
        // With weights 2 and 3 the roll is 0 to 4: 0, 1 and 2 pick the first entry, 3 and 4 the
        // second.
        if (roll <= 0) return entry.Make();
    }
    return std::nullopt;
}

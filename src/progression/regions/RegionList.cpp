/*
 * Joins separate regions into one campaign. The constructor subscribes to each region's events,
 * passes them on with the region attached, and unlocks the next region once enough levels are won.
 * Selection and saving go by position in the list, so saved progress depends on the order of the
 * regions.
 */
#include "progression/regions/RegionList.h"

using namespace Engine;
using namespace QMFramework;

RegionList::RegionList(std::vector<Ref<RegionData>> regions) : _regions(std::move(regions)) {
    // Has to come before Follow, since the rest of the class uses the entries without a null test.
    std::erase_if(_regions, [](const Ref<RegionData>& region) { return !region; });
    for (RegionData* region : _regions) Follow(region);
}

void RegionList::Follow(RegionData* region) {
    // The list is tested on each call, so a region asked without it answers -1.
    region->NumberProvider = [list = Ref(this)](const RegionData& asked) { return list ? list->IndexOf(&asked) : -1; };
    region->OnCurrentLevelChanged.Subscribe(
        this, [this, region](int old, int now) { CurrentLevelChanged.Raise(region, old, now); });
    region->OnLevelWin.Subscribe(this, [this, region] { LevelWin.Raise(region); });
    region->OnLevelCompleted.Subscribe(this, [this, region](int level) {
        // Levels count from 0 but the threshold from 1: with a threshold of 5, winning level 4
        // gives 4 + 1 >= 5 and opens the next region. Later wins get here too, and Unlock ignores
        // the repeats.
        if (level + 1 >= region->LevelToUnlockNext()) UnlockNextRegion(region);
    });
    region->OnUnlocked.Subscribe(this, [this, region] { RegionUnlocked.Raise(region); });
}

int RegionList::IndexOf(const RegionData* region) const {
    const auto found = std::ranges::find(_regions, region, &Ref<RegionData>::Get);
    return found == _regions.end() ? -1 : static_cast<int>(found - _regions.begin());
}

void RegionList::SetSelected(RegionData* region) {
    if (!region) throw std::invalid_argument("Selected region can't be null !");
    if (!Contains(region)) throw std::invalid_argument("Region not in region list");

    // Read before the index changes, as the event needs both regions.
    RegionData* old = Selected();
    _selectedIndex = IndexOf(region);
    if (region != old) SelectedRegionChanged.Raise(old, region);
}

void RegionList::UnlockNextRegion(const RegionData* region) {
    const int next = IndexOf(region) + 1;
    // An unknown region has index -1, which makes next 0; the first test keeps that from unlocking
    // the first region. The last region has no successor.
    if (next > 0 && next < Count()) _regions[next]->Unlock();
}

SaveValue RegionList::Save(SaveDocument& document) {
    SaveArray regions;
    for (RegionData* region : _regions) regions.Add(region->Save(document));
    return SaveObject{{SaveTag::SelectedIndex, _selectedIndex}, {SaveTag::Regions, std::move(regions)}};
}

void RegionList::Load(const SaveValue& saved, SaveDocument& document) {
    const SaveArray& regions = saved[SaveTag::Regions].AsArray();
    // Saved and present lists may differ in length. Surplus saved entries are ignored, and regions
    // without one keep their state.
    for (int index = 0; index < std::min(regions.Count(), Count()); ++index) {
        _regions[index]->Load(regions[index], document);
    }
    saved.Read(SaveTag::SelectedIndex, _selectedIndex);
    // Brings an index from a longer list back to the last region; an empty list gives 0.
    _selectedIndex = std::max(std::min(_selectedIndex, Count() - 1), 0);
}

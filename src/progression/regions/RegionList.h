#pragma once

#include "progression/regions/RegionData.h"

/// The campaign's regions in order. It knows the selected one, passes on what happens in each, and opens the next.
class RegionList : public Engine::Tracked, public QMFramework::ISaveable {
public:
    enum class SaveTag { SelectedIndex, Regions };

    /// Missing regions are left out.
    explicit RegionList(std::vector<Engine::Ref<RegionData>> regions);
    RegionList(const RegionList&) = delete;

    Engine::Event<RegionData*, RegionData*> SelectedRegionChanged;  ///< The old and the new one.
    Engine::Event<RegionData*, int, int> CurrentLevelChanged;       ///< With the old and the new level.
    Engine::Event<RegionData*> LevelWin, RegionUnlocked;

    int Count() const { return static_cast<int>(_regions.size()); }
    /// Throws `std::out_of_range` for a bad index.
    RegionData& operator[](int index) const { return *_regions.at(static_cast<std::size_t>(index)); }
    auto begin() const { return _regions.begin(); }
    auto end() const { return _regions.end(); }
    /// -1 for one that is not in the list.
    int IndexOf(const RegionData* region) const;
    bool Contains(const RegionData* region) const { return IndexOf(region) >= 0; }

    /// Null only when there are no regions.
    RegionData* Selected() const { return _regions.empty() ? nullptr : &(*this)[_selectedIndex]; }
    /// Throws `std::invalid_argument` for what is not in the list.
    void SetSelected(RegionData* region);

    void UnlockNextRegion(const RegionData* region);

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void Follow(RegionData* region);

    std::vector<Engine::Ref<RegionData>> _regions;
    int _selectedIndex = 0;
};

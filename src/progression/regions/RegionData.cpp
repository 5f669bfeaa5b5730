/*
 * Keeps a region's progress: whether it is open, how far the player has come and which level is
 * selected. A win on the current level moves both the current and the selected level on, while a
 * win on an earlier one only raises OnLevelWin. Changes are told through events, but loading
 * writes the fields silently.
 */
#include "progression/regions/RegionData.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(RegionData);

// The unlocked and currentLevel values from content are a starting state, which Load replaces with
// saved ones.
void RegionData::Describe(Type<RegionData>& type) {
    type.Field("titleKey", &RegionData::_titleKey)
        .Field("contains", &RegionData::_contains)
        .Field("unlocked", &RegionData::_unlocked)
        .Field("scene", &RegionData::_scene)
        .Field("sceneThumbnail", &RegionData::_sceneThumbnail)
        .Field("sceneBg", &RegionData::_sceneBg)
        .Field("totalLevels", &RegionData::_totalLevels)
        .Field("levelToUnlockNext", &RegionData::_levelToUnlockNext)
        .Field("currentLevel", &RegionData::_currentLevel);
}

void RegionData::Unlock() {
    // The exchange returns the former state, so the event is raised just once.
    if (!std::exchange(_unlocked, true)) OnUnlocked.Raise(this);
}

void RegionData::SetCurrentLevel(int level) {
    if (level == _currentLevel) return;

    const int old = std::exchange(_currentLevel, WithinLevels(level));
    OnCurrentLevelChanged.Raise(old, _currentLevel);
}

int RegionData::SelecetdLevel() {
    // Until something is selected, the first query settles on the current level and keeps it.
    if (_selectedLevel == NoSelection) _selectedLevel = _currentLevel;
    return _selectedLevel;
}

void RegionData::SetSelecetdLevel(int level) {
    if (level == _selectedLevel) return;

    // With current level 3, a request for 7 selects 3.
    const int old = std::exchange(_selectedLevel, Math::Clamp(level, 0, _currentLevel));
    OnSelectLevelChanged.Raise(old, _selectedLevel);
}

void RegionData::Win() {
    if (SelecetdLevel() == _currentLevel) {
        // Raised before the level moves on, so that listeners get the number of the level just
        // won.
        OnLevelCompleted.Raise(_currentLevel);
        SetCurrentLevel(_currentLevel + 1);
        // Has to follow the change of the current level, which is the upper limit for a selection.
        SetSelecetdLevel(_currentLevel);
    }
    OnLevelWin.Raise();
}

int RegionData::WithinLevels(int level) const {
    // The lower limit is applied last, so a region with no levels gives 0 and not -1.
    return std::max(std::min(level, _totalLevels - 1), 0);
}

SaveValue RegionData::Save(SaveDocument&) {
    return SaveObject{{SaveTag::Unlocked, _unlocked}, {SaveTag::CurrentLevel, _currentLevel}};
}

void RegionData::Load(const SaveValue& saved, SaveDocument&) {
    saved.Read(SaveTag::Unlocked, _unlocked);
    if (saved.Read(SaveTag::CurrentLevel, _currentLevel)) _selectedLevel = _currentLevel = WithinLevels(_currentLevel);
}

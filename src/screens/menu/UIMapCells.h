#pragma once

#include "engine/content/Localization.h"
#include "engine/scene/Scene.h"
#include "framework/ui/BaseCell.h"

namespace Engine {
class Button;
class Label;
class Tweener;
class UIGroup;
class UIImage;
}  // namespace Engine
class RegionData;

/// "Level 2 of 40": the region's level to play next, or its last once all are won.
std::string LevelOfRegionText(const RegionData& region);

/// One level of a region, as its button on the map shows it.
struct LevelData {
    LevelData(RegionData* region, int level) : Region(region), Level(level) {}

    bool IsCurrent() const;
    bool IsSelected() const;
    bool IsLocked() const;

    Engine::Ref<RegionData> Region;
    int Level = 0;  ///< From 0.
};

/// A new cell from its template, in a row of the map that runs from left to right through the middle of `row`, with its
/// left edge at `left`.
template <class Cell>
Cell& PlaceInRow(const Engine::Object& original, Engine::UIRect& row, float left) {
    Engine::Object& made = Engine::Instantiate(original, &row.Owner());
    made.SetActive(true);
    made.SetLocalScale(Engine::Vec3(1));
    auto& cell = made.Require<Cell>();
    cell.SetAnchors({0, 0.5f}, {0, 0.5f});
    cell.SetLeft(left);
    return cell;
}

/// A region's card on the map: its picture, number, title and progress, or what opens it.
class UIMapCell : public QMFramework::BaseCell<RegionData*> {
public:
    static void Describe(Engine::Type<UIMapCell>& type);

    Engine::Event<RegionData*> OnSelected;  ///< A tap on an unlocked card.

    void UpdateContent(RegionData* region) override;
    void OnClicked();
    void OnVideoUnlockClicked();
    void StartEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void UpdateLocked(bool locked);

    Engine::Ref<Engine::UIImage> _thumbnail, _progressSlider;
    Engine::Ref<Engine::Label> _regionNumberText, _regionTitleText, _lockedText, _progressValue;
    Engine::TextKey _regionNumerString, _lockedString;
    std::vector<Engine::Ref<Engine::Object>> _lockedObjects, _unlockedObjects;
    Engine::Ref<Engine::Object> _videoUnlockObj;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
    Engine::Ref<RegionData> _region;
};

/// A level's button on the map.
class UIMapLevelCell : public QMFramework::BaseCell<LevelData> {
public:
    static void Describe(Engine::Type<UIMapLevelCell>& type);

    void UpdateContent(LevelData level) override;
    void OnClicked();
    void StartCurrentLevelAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();

    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Object> _currentGroup, _completedGroup, _lockedGroup;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
    Engine::Ref<Engine::Tweener> _tween;  ///< Replayed on each redraw of a level that is open; may be unset.
    Engine::Ref<Engine::Button> _button;
    std::optional<LevelData> _level;
};

/// The row of an open region's level buttons, in a wave, which stands in the map's row behind the region's card.
class UIMapLevelList : public QMFramework::BaseCell<RegionData*> {
public:
    static void Describe(Engine::Type<UIMapLevelList>& type);

    /// How far a level's button stands above the row: a sine of 45 times its index, in radians.
    static float WaveOf(int level, float height) { return std::sin(45.0f * static_cast<float>(level)) * height; }

    void UpdateContent(RegionData* region) override;
    /// Spaces the buttons for a view this wide, in which the row begins at `start`: they all fit after it, or else the
    /// view holds a whole number of button steps, at least `leastSpacing` apart, and ends midway between two buttons.
    void FitWithin(float view, float start);
    /// How far the row is to move so that, standing at `left` in that view, both of the view's edges fall midway
    /// between two buttons; nothing when all of them fit.
    std::optional<float> ShiftToRest(float left) const;
    UIMapLevelCell* GetCurrentLevelCell() const;
    void StartEffect() {}

private:
    void UpdateUI();

    Engine::Ref<Engine::UIRect> _parent;
    Engine::Ref<Engine::Object> _cellTemplate;
    float _padding = 30, _spacing = 20, _leastSpacing = 20, _hightSpacing = 60;
    struct Fit {
        float view, start;
    };
    std::optional<Fit> _fit;
    /// Of a row that runs beyond the view: from one button's start to the next's, and before the first.
    std::optional<float> _step;
    float _lead = 0, _gap = 0;
    Engine::Ref<RegionData> _region;
    std::vector<Engine::Ref<UIMapLevelCell>> _listCells;
};

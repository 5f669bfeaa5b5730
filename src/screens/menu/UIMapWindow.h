#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "framework/ui/UIWindow.h"
#include "screens/menu/UIMapCells.h"

namespace QMFramework {
class UIControl;
}
class UIMapScrollView;

/// The campaign's map: the regions in a row, and an open region's levels, which start missions.
class UIMapWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIMapWindow>& type);

    /// Plays the level in its region's mission scene.
    static void TryStartLevel(const LevelData& level);
    /// Closes an open region first, and only then goes back.
    void OnBack();

private:
    Engine::Ref<QMFramework::UIControl> _control;
    Engine::Ref<UIMapScrollView> _mapScrollView;
};

/// The row of region cards, dragged sideways with momentum, which makes room for an open region's levels behind its
/// card and glides them into view.
class UIMapScrollView : public Engine::Component, public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<UIMapScrollView>& type);

    RegionData* CurrentRegion() const { return _currentSelectedRegion; }
    /// Opens the region, or closes it when it is open already; none closes whatever is open.
    void SelectRegion(RegionData* region);
    void OnSelectedCell(RegionData* region) { SelectRegion(region); }
    /// Starts the open region's current level.
    void TryStartGame();
    /// Moves the whole row, within its ends.
    void Scroll(float x);

private:
    using Cell = QMFramework::BaseCell<RegionData*>;

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent& pointer) override;

    void Build();
    void SelectUserRegion();
    Engine::Sequence SelectRegionProcess(Engine::Ref<RegionData> region);
    Engine::Sequence Glide(float target);
    void UnSelelctRegion(RegionData* region);
    void MoveCellTo(std::size_t index, float x);
    void CenterRegion(RegionData* region);
    /// Moves an open region's levels, once they have come to rest, so that no button stands across an edge.
    void RestOnLevels();
    /// How far the row is from the middle of the view when it fits with room to spare; none when it must scroll.
    std::optional<float> OffCentre() const;
    void Shift(float x);
    void ChangeMapBackgroundProcess(RegionData* next);
    float ViewportWidth() const;
    std::size_t IndexOf(const Cell* cell) const;

    Engine::Ref<Engine::UIRect> _parentRect;
    Engine::Ref<Engine::Object> _cellTemplate;
    float _spacing = 24, _padding = 48;
    Engine::Ref<UIMapLevelList> _levelList;
    float _scrollVelocity = 1, _friction = 10;
    Engine::Ref<Engine::UIImage> _mapBgRenderer;
    Engine::Ref<Engine::Object> _btnStartGame;

    bool _isDrag = false, _canDrag = true, _scrolling = false, _built = false;
    bool _rested = true;  ///< Whether the levels have been moved to rest since the last drag.
    float _moveX = 0;
    std::vector<Engine::Ref<Cell>> _cells;
    std::vector<std::pair<Engine::Ref<RegionData>, Engine::Ref<UIMapCell>>> _regionToCells;
    Engine::Ref<RegionData> _currentSelectedRegion;
};

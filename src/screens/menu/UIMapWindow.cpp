/*
 * Lays the regions out as a row of cards, opens one at a time with its levels behind the card, and
 * moves the row by drag, momentum, glide or centring. `_cells` is the order on screen and holds
 * the level list only while a region is open; `_regionToCells` keeps just the cards, for lookup.
 * Selecting runs as a coroutine that closes the open region, waits a frame, then opens the new one
 * across further frames. `OnFrame` moves the row between drags, and `_scrolling` holds it off
 * while a glide is running.
 */
#include "screens/menu/UIMapWindow.h"

#include "engine/canvas/UIImage.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIMapWindow);
REGISTER_TYPE(UIMapScrollView);

namespace {

constexpr float BackgroundFade = 0.3f, BackgroundDim = 0.3f;  ///< Seconds, and the alpha it passes through.
constexpr int MostGlideFrames = 100;
constexpr float LeastMomentum = 0.1f;
constexpr float SettledPixels = 0.5f, CentringRate = 12;  ///< Centring covers that share of the way a second.

}  // namespace

void UIMapWindow::Describe(Type<UIMapWindow>& type) {
    type.Base<UIWindow>()
        .Field("control", &UIMapWindow::_control)
        .Field("mapScrollView", &UIMapWindow::_mapScrollView)
        .Method("OnBack", &UIMapWindow::OnBack);
}

void UIMapWindow::TryStartLevel(const LevelData& level) {
    if (!level.Region) return;

    App::LoadingMission(*level.Region, level.Level);
}

void UIMapWindow::OnBack() {
    // Closing a region uses up this press; the next one finds none open and leaves the window.
    if (_mapScrollView && _mapScrollView->CurrentRegion()) return _mapScrollView->SelectRegion(nullptr);
    if (_control) _control->BackAction();
}

void UIMapScrollView::Describe(Type<UIMapScrollView>& type) {
    type.Field("parentRect", &UIMapScrollView::_parentRect)
        .Field("cellTemplate", &UIMapScrollView::_cellTemplate)
        .Field("spacing", &UIMapScrollView::_spacing)
        .Field("padding", &UIMapScrollView::_padding)
        .Field("levelList", &UIMapScrollView::_levelList)
        .Field("scrollVelocity", &UIMapScrollView::_scrollVelocity)
        .Field("friction", &UIMapScrollView::_friction)
        .Field("mapBgRenderer", &UIMapScrollView::_mapBgRenderer)
        .Field("btnStartGame", &UIMapScrollView::_btnStartGame)
        .Readout("scrolling", &UIMapScrollView::_scrolling)
        .Readout("currentRegion",
                 [](UIMapScrollView& self) {
                     return self._currentSelectedRegion ? self._currentSelectedRegion->Number() : -1;
                 })
        .Method("TryStartGame", &UIMapScrollView::TryStartGame);
}

void UIMapScrollView::OnFirstFrame() {
    Build();
    if (const std::optional<float> off = OffCentre()) Shift(*off);
    SelectUserRegion();
}

void UIMapScrollView::OnEnable() {
    // Without cards there is nothing to place yet, and `OnFirstFrame` does the same two steps
    // after `Build`. Later openings centre the row at once here instead of letting `OnFrame` glide
    // it.
    if (!_built) return;
    if (const std::optional<float> off = OffCentre()) Shift(*off);
    SelectUserRegion();
}

void UIMapScrollView::OnDisable() {
    ChangeMapBackgroundProcess(nullptr);
}

void UIMapScrollView::Build() {
    _built = true;
    for (RegionData* region : App::User().Regions()) {
        // Each card starts from the right edge of the one before, so widths may differ. With
        // padding 48, spacing 24 and a first card 300 wide, the second starts at 372.
        const float left = _cells.empty() ? _padding : _cells.back()->Right() + _spacing;
        auto& cell = PlaceInRow<UIMapCell>(*_cellTemplate, *_parentRect, left);
        cell.UpdateContent(region);
        cell.OnSelected.Subscribe(this, &UIMapScrollView::OnSelectedCell);
        _cells.push_back(&cell);
        _regionToCells.emplace_back(region, &cell);
    }
}

void UIMapScrollView::SelectUserRegion() {
    // Selecting a region that is already open closes it, so a region left open must not be clicked
    // again here.
    if (_currentSelectedRegion || App::CurrentLevel() <= 0) return;

    const RegionData* selected = App::User().Regions().Selected();
    for (const auto& [region, cell] : _regionToCells) {
        if (region == selected && cell) cell->OnClicked();
    }
}

void UIMapScrollView::OnFrame() {
    // A row that fits sits in the middle of a wide screen, and glides there as a region opens or closes.
    if (const std::optional<float> off = OffCentre(); off && !_isDrag && !_scrolling) {
        // A row that fits has no use for leftover momentum, which would pull against the centring.
        _moveX = 0;
        // At 60 frames a second this covers a fifth of the distance each frame. The cap of 1 keeps
        // a long frame from overshooting, and the last half pixel is taken whole so that the
        // approach ends.
        Shift(std::abs(*off) < SettledPixels ? *off : *off * std::min(1.0f, Time::Delta() * CentringRate));
        return;
    }
    if (_isDrag || _scrolling) return;
    if (std::abs(_moveX) <= LeastMomentum) return RestOnLevels();

    // Momentum shrinks by a share, not a fixed amount: friction 10 at 60 frames a second takes off
    // a sixth each frame. It decays here even when `Scroll` refuses the move at an end, so the row
    // still comes to rest.
    _moveX = Math::Lerp(_moveX, 0, Time::Delta() * _friction);
    Scroll(_moveX);
}

void UIMapScrollView::OnBeginDrag(const PointerEvent&) {
    _isDrag = true;
    _rested = false;
    _moveX = 0;
}

void UIMapScrollView::OnDrag(const PointerEvent& pointer) {
    Scroll(pointer.delta.x);
}

void UIMapScrollView::OnEndDrag(const PointerEvent&) {
    _isDrag = false;
}

float UIMapScrollView::ViewportWidth() const {
    return _parentRect->Width();
}

void UIMapScrollView::Scroll(float x) {
    if (!_canDrag || _cells.empty()) return;
    // The ends are judged by where the row stands before the move: no further left once the last
    // cell's right edge is inside the view, no further right once the first cell's left edge is.
    if (x < 0 && _cells.back()->Right() < ViewportWidth()) return;
    if (x > 0 && _cells.front()->Left() > 0) return;

    Shift(x);
    // The latest drag step becomes the momentum after release. Steps made under `_scrolling` are
    // left out, so a glide does not coast on when it ends.
    if (!_scrolling) _moveX = x;
}

void UIMapScrollView::RestOnLevels() {
    if (_rested || !_currentSelectedRegion || !_levelList->Owner().IsActive()) return;

    // Set before the glide starts, so the levels are adjusted once after a drag and not on every
    // idle frame.
    _rested = true;

    const std::optional<float> shift = _levelList->ShiftToRest(_levelList->Left());
    if (shift && std::abs(*shift) > SettledPixels) Start(Glide(*shift));
}

std::optional<float> UIMapScrollView::OffCentre() const {
    if (_cells.empty() || !_cells.front() || !_cells.back()) return std::nullopt;

    const float left = _cells.front()->Left(), right = _cells.back()->Right();
    // An open level list is in `_cells` and counts towards the width. In a view 1000 wide, a row
    // from 200 to 600 gives 100, which moves it to 300 to 700.
    if (right - left + 2 * _padding > ViewportWidth()) return std::nullopt;
    return (ViewportWidth() - left - right) / 2;
}

void UIMapScrollView::Shift(float x) {
    for (Cell* cell : _cells) cell->SetLeft(cell->Left() + x);
}

std::size_t UIMapScrollView::IndexOf(const Cell* cell) const {
    // A cell that is not in the row gives `_cells.size()`.
    return static_cast<std::size_t>(std::ranges::find(_cells, cell, &Ref<Cell>::Get) - _cells.begin());
}

void UIMapScrollView::SelectRegion(RegionData* region) {
    // Closing with null leaves the profile's selection alone, and the process reads it to bring
    // the row back to that card.
    if (region) App::User().Regions().SetSelected(region);
    Start(SelectRegionProcess(region));
}

Sequence UIMapScrollView::SelectRegionProcess(Ref<RegionData> region) {
    _rested = true;  // Opening puts the levels at a rest of their own.
    // Compared before closing, which clears `_currentSelectedRegion`. Two nulls also count as the
    // same, and then the row is only brought back to the selected card.
    const bool sameRegion = region.Get() == _currentSelectedRegion.Get();
    if (_currentSelectedRegion) {
        UnSelelctRegion(_currentSelectedRegion);
        co_await NextFrame();
    }
    ChangeMapBackgroundProcess(sameRegion ? nullptr : region.Get());
    if (sameRegion || !region) {
        CenterRegion(App::User().Regions().Selected());
        co_return;
    }

    const auto card =
        std::ranges::find(_regionToCells, region.Get(), [](const auto& entry) { return entry.first.Get(); });
    if (card == _regionToCells.end() || !card->second) co_return;

    _currentSelectedRegion = region;
    _levelList->Owner().SetActive(true);
    if (_btnStartGame) _btnStartGame->SetActive(true);
    // The card and its levels fit the view side by side where the screen is wide enough.
    _levelList->FitWithin(ViewportWidth(), _padding + card->second->Width() + _spacing);
    _levelList->UpdateContent(region);
    co_await NextFrame();
    // Another selection may have closed the region during the wait; inserting the list now would
    // leave it in the row with nothing open.
    if (!_currentSelectedRegion || !card->second) co_return;

    const std::size_t at = IndexOf(card->second.Get()) + 1;
    _levelList->SetLeft(card->second->Right() + _spacing);
    _cells.insert(_cells.begin() + static_cast<std::ptrdiff_t>(at), Ref<Cell>(_levelList.Get()));
    // The cells behind move along to make room. For a card at index 2 the list goes in at 3, and
    // what was at 3 is now at 4. Behind the last card there is nothing to move.
    if (at + 1 < _cells.size()) MoveCellTo(at + 1, _levelList->Right() + _spacing);
    co_await NextFrame();

    const UIMapLevelCell* current = _levelList->GetCurrentLevelCell();
    const float reach = (current ? current->Right() : 0) + card->second->Left();
    // Normally the card goes to the left padding. If the current level would then lie too far
    // right, the row goes further: with a view of 1000, a card at 300 and a level ending at 900,
    // reach is 1200 and centring 700.
    const float centring = reach > ViewportWidth() ? reach - ViewportWidth() / 2 : 0;
    if (!OffCentre()) co_await Start(Glide(_padding - card->second->Left() - centring));
}

Sequence UIMapScrollView::Glide(float target) {
    _scrolling = true;
    float moved = 0;
    for (int frame = 0; frame < MostGlideFrames && !Math::Approximately(moved, target); ++frame) {
        // Each step covers a share of what is left, and `Scroll` gets only the difference. For a
        // target of -300 and a share of 0.1 the steps are -30, then -27.
        const float next = Math::Lerp(moved, target, Time::Delta() * _scrollVelocity);
        Scroll(next - moved);
        moved = next;
        co_await NextFrame();
    }
    // It ends where it was going, also when its frames ran out first.
    Scroll(target - moved);
    _scrolling = false;
}

void UIMapScrollView::UnSelelctRegion(RegionData* region) {
    _levelList->Owner().SetActive(false);
    if (_btnStartGame) _btnStartGame->SetActive(false);
    // The list has to leave the row before the index is taken below, so that the cell after the
    // card is the next card. If it was never inserted, nothing is erased.
    std::erase(_cells, _levelList.Get());
    _currentSelectedRegion = nullptr;

    const auto card = std::ranges::find(_regionToCells, region, [](const auto& entry) { return entry.first.Get(); });
    if (card == _regionToCells.end() || !card->second) return;

    const std::size_t next = IndexOf(card->second.Get()) + 1;
    if (next < _cells.size()) MoveCellTo(next, card->second->Right() + _spacing);
}

void UIMapScrollView::MoveCellTo(std::size_t index, float x) {
    // Cells from `index` on move by the same amount, which keeps the gaps between them. Callers
    // check that `index` is within the row.
    const float shift = x - _cells[index]->Left();
    for (std::size_t cell = index; cell < _cells.size(); ++cell) _cells[cell]->SetLeft(_cells[cell]->Left() + shift);
}

void UIMapScrollView::CenterRegion(RegionData* region) {
    // A row that fits is centred by `OnFrame` instead. Otherwise the card is brought to the left
    // padding as far as the ends allow; a region without a card falls back to the first cell.
    if (_cells.empty() || OffCentre()) return;

    _scrolling = true;
    const auto card = std::ranges::find(_regionToCells, region, [](const auto& entry) { return entry.first.Get(); });
    const Cell* target =
        card != _regionToCells.end() && card->second ? static_cast<Cell*>(card->second.Get()) : _cells.front().Get();
    const float width = ViewportWidth();
    float shift = _padding - target->Left();
    if (shift > 0) {
        const float first = _padding - _cells.front()->Left();
        const float spare = width - (_cells.back()->Right() + _padding);
        // If the row ends short of the view, it moves at least far enough to fill that gap, but
        // not past its start. With shift 100, first 700 and spare 252, it moves 252.
        shift = spare > 0 ? std::max(std::min(shift, first), std::min(first, spare)) : std::min(shift, first);
    } else if (shift < 0) {
        // Moving left stops when the last cell's right edge is `_spacing` inside the view: with a
        // width of 1000, a right edge at 1300 and spacing 24, -500 becomes -324.
        shift = std::max(width - _cells.back()->Right() - _spacing, shift);
    }
    Scroll(shift);
    _scrolling = false;
}

void UIMapScrollView::ChangeMapBackgroundProcess(RegionData* next) {
    if (!_mapBgRenderer) return;

    Sprite* picture = next ? next->SceneBackground() : nullptr;
    const Ref<UIImage> background = _mapBgRenderer;
    // Runs after the dimming has finished, so it holds its own reference and checks it again.
    const auto show = [background, picture] {
        if (!background) return;
        if (!picture) return background->Owner().SetActive(false);

        background->Owner().SetActive(true);
        background->SetSprite(picture);
        Tweens::Fade(*background, 1, BackgroundFade).Play();
    };
    if (background->Owner().IsActive() && background->GetSprite()) {
        Tweens::Fade(*background, BackgroundDim, BackgroundFade).OnDone(this, show).Play();
    } else {
        show();
    }
}

void UIMapScrollView::TryStartGame() {
    // The list is active only while a region is open.
    if (!_levelList->Owner().IsActive()) return;
    if (UIMapLevelCell* current = _levelList->GetCurrentLevelCell()) current->OnClicked();
}

/*
 * Draws the map's region cards and rows of level buttons from the regions' progress. Each cell
 * keeps what `UpdateContent` hands it and redraws from that, and the cards and buttons redraw
 * again when enabled, since progress may have moved on meanwhile. A card reports a tap through its
 * event, while a level button goes straight to `UIMapWindow`. The level list builds its own
 * buttons, and derives their spacing from the view given to `FitWithin`; `ShiftToRest` relies on
 * the measures that this layout leaves behind.
 */
#include "screens/menu/UIMapCells.h"

#include <ranges>

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "progression/regions/RegionData.h"
#include "screens/menu/UIMapWindow.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

// The current level counts from 0, so 1 of 40 reads as 2 of 40, and 40, with every level won, is
// held at 40 instead of 41. The total is raised to at least 1 because `std::clamp` needs its lower
// bound not to exceed its upper.
std::string LevelOfRegionText(const RegionData& region) {
    const int total = std::max(region.TotalLevel(), 1);
    return Format(Localization::Text("map_level_of"), std::clamp(region.CurrentLevel() + 1, 1, total), total);
}

REGISTER_TYPE(UIMapCell);
REGISTER_TYPE(UIMapLevelCell);
REGISTER_TYPE(UIMapLevelList);

namespace {

constexpr float AppearTime = 0.5f, MostAppearDelay = 0.5f;  ///< Seconds.

// The group turns transparent at once, so it stays hidden through its random delay. With a delay
// of up to 0.5 seconds and a fade of 0.5, a set of cells has appeared within about a second, each
// at its own moment.
void Appear(UIGroup* group) {
    if (!group) return;

    group->SetAlpha(0);
    Tweens::Fade(*group, 1, AppearTime).Easing(Ease::InOutBounce).After(Random::Range(0.0f, MostAppearDelay)).Play();
}

}  // namespace

bool LevelData::IsCurrent() const {
    return Region && Region->CurrentLevel() == Level;
}

bool LevelData::IsSelected() const {
    return Region && Region->SelecetdLevel() == Level;
}

// With the region at level 3, levels 0 to 2 are won, 3 is current and 4 onwards are locked. A
// level without a region counts as locked and not as current.
bool LevelData::IsLocked() const {
    return !Region || Region->CurrentLevel() < Level;
}

void UIMapCell::Describe(Type<UIMapCell>& type) {
    type.Field("thumbnail", &UIMapCell::_thumbnail)
        .Field("regionNumberText", &UIMapCell::_regionNumberText)
        .Field("regionNumerString", &UIMapCell::_regionNumerString)
        .Field("regionTitleText", &UIMapCell::_regionTitleText)
        .Field("lockedObjects", &UIMapCell::_lockedObjects)
        .Field("unlockedObjects", &UIMapCell::_unlockedObjects)
        .Field("videoUnlockObj", &UIMapCell::_videoUnlockObj)
        .Field("lockedText", &UIMapCell::_lockedText)
        .Field("lockedString", &UIMapCell::_lockedString)
        .Field("progressSlider", &UIMapCell::_progressSlider)
        .Field("progressValue", &UIMapCell::_progressValue)
        .Field("canvasGroup", &UIMapCell::_canvasGroup)
        .Method("OnClicked", &UIMapCell::OnClicked)
        .Method("OnVideoUnlockClicked", &UIMapCell::OnVideoUnlockClicked);
}

void UIMapCell::UpdateContent(RegionData* region) {
    // The same region is not redrawn here even if its progress changed; the next enabling does
    // that.
    if (region == _region.Get()) return;

    _region = region;
    UpdateUI();
}

void UIMapCell::OnEnable() {
    UpdateUI();
    StartEffect();
}

void UIMapCell::OnDisable() {
    // Stops a fade that is still waiting or running, so that it does not compete with the one the
    // next enabling starts.
    if (_canvasGroup) Tween::KillAll(_canvasGroup.Get());
}

void UIMapCell::StartEffect() {
    Appear(_canvasGroup);
}

void UIMapCell::UpdateUI() {
    if (!_region) return;

    _regionNumberText->SetText(Format(_regionNumerString.Text(), _region->Number() + 1));
    _regionTitleText->SetText(_region->Title());
    _thumbnail->SetSprite(_region->SceneThumbnail());
    const bool locked = !_region->Unlocked();
    UpdateLocked(locked);
    if (!locked) {
        // A region of one level is all played at once.
        const int last = _region->TotalLevel() - 1;
        // Of five levels with index 2 current, 2 / 4 fills half the bar. A single level would
        // divide by zero, so it counts as full.
        const float done = last > 0 ? static_cast<float>(_region->CurrentLevel()) / static_cast<float>(last) : 1;
        _progressSlider->SetFillAmount(done);
        _progressValue->SetText(LevelOfRegionText(*_region));
    } else if (App::Ads().CanShowIncentivizedVideo()) {
        _lockedText->Owner().SetActive(false);
        _videoUnlockObj->SetActive(true);
    } else {
        // Numbers count from 0 and are shown one higher, so the plain number here names the region
        // before: the card shown as 3 has number 2 and its text says 2.
        _lockedText->SetText(Format(_lockedString.Text(), _region->Number(), _region->LevelToUnlockNext()));
    }
}

void UIMapCell::UpdateLocked(bool locked) {
    for (Object* shown : _lockedObjects) {
        if (shown) shown->SetActive(locked);
    }
    for (Object* shown : _unlockedObjects) {
        if (shown) shown->SetActive(!locked);
    }
}

void UIMapCell::OnClicked() {
    if (_region && _region->Unlocked()) OnSelected.Raise(_region);
}

void UIMapCell::OnVideoUnlockClicked() {
    // Asked again at the tap, because a video that was ready when the card was drawn may be gone
    // by now.
    if (!_region || !App::Ads().CanShowIncentivizedVideo()) return;

    // The card can be destroyed while the video plays, so the callback holds a reference that it
    // tests first. The card is redrawn even without a reward, since the video's availability may
    // have changed.
    App::Ads().ShowIncentivizedVideo(VideoLocation::Map, [self = Ref(this)](bool rewarded) {
        if (!self) return;
        if (rewarded && self->_region) self->_region->Unlock();
        self->UpdateUI();
    });
}

void UIMapLevelCell::Describe(Type<UIMapLevelCell>& type) {
    type.Field("levelText", &UIMapLevelCell::_levelText)
        .Field("currentGroup", &UIMapLevelCell::_currentGroup)
        .Field("completedGroup", &UIMapLevelCell::_completedGroup)
        .Field("lockedGroup", &UIMapLevelCell::_lockedGroup)
        .Field("canvasGroup", &UIMapLevelCell::_canvasGroup)
        .Field("tween", &UIMapLevelCell::_tween)
        .Field("button", &UIMapLevelCell::_button)
        .Method("OnClicked", &UIMapLevelCell::OnClicked);
}

void UIMapLevelCell::UpdateContent(LevelData level) {
    _level = level;
    UpdateUI();
}

void UIMapLevelCell::OnEnable() {
    UpdateUI();
    Appear(_canvasGroup);
}

void UIMapLevelCell::OnDisable() {
    if (_currentGroup) Tween::KillAll(_currentGroup.Get());
}

void UIMapLevelCell::UpdateUI() {
    // `PlaceInRow` activates a new button before `UpdateContent` gives it a level, so an enabling
    // can come while there is nothing to draw.
    if (!_level || !_level->Region) return;

    _levelText->SetText(Format("{0}-{1}", _level->Region->NumberString(), _level->Level + 1));
    const bool locked = _level->IsLocked();
    _lockedGroup->SetActive(locked);
    _button->SetInteractable(!locked);
    // Exactly one of the three groups is shown: locked, current or completed. An open level that
    // is not current has been won.
    _currentGroup->SetActive(!locked && _level->IsCurrent());
    _completedGroup->SetActive(!locked && !_level->IsCurrent());
    if (!locked && _level->IsCurrent()) StartCurrentLevelAnimation();
    if (!locked && _tween) {
        _tween->Rewind();
        _tween->PlayForwards();
    }
}

void UIMapLevelCell::StartCurrentLevelAnimation() {
    constexpr float Swell = 1.5f, GlowLow = 0.3f;
    Object& group = *_currentGroup;
    auto* glow = group.Find<UIImage>();
    if (!glow) return;

    // Each redraw of the current level comes here, so the previous run is stopped before the group
    // is enlarged again.
    Tween::KillAll(&group);
    group.SetLocalScale(Vec3(Swell));
    // The glow waits half a second and is full at 1 second, then the group shrinks from 1.5 to its
    // own size by 2 seconds. After that the glow swings between full and 0.3 without end, if its
    // image still exists.
    Tween::Chain(group)
        .Then(Tweens::Fade(*glow, 1, 0.5f).Easing(Ease::InOutBounce).After(0.5f))
        .Then(Tweens::Scale(group, Vec3(1), 1).Easing(Ease::InExpo))
        .Call(&group,
              [glow = Ref(glow)] {
                  if (glow) Tweens::Fade(*glow, GlowLow, 1).Yoyo(Tween::Forever).Play();
              })
        .Play();
}

void UIMapLevelCell::OnClicked() {
    if (_level) UIMapWindow::TryStartLevel(*_level);
}

void UIMapLevelList::Describe(Type<UIMapLevelList>& type) {
    type.Field("parent", &UIMapLevelList::_parent)
        .Field("cellTemplate", &UIMapLevelList::_cellTemplate)
        .Field("padding", &UIMapLevelList::_padding)
        .Field("spacing", &UIMapLevelList::_spacing)
        .Field("leastSpacing", &UIMapLevelList::_leastSpacing)
        .Field("hightSpacing", &UIMapLevelList::_hightSpacing);
}

void UIMapLevelList::UpdateContent(RegionData* region) {
    if (region == _region.Get()) return;

    _region = region;
    UpdateUI();
}

void UIMapLevelList::FitWithin(float view, float start) {
    // A repeated call with the same measures returns here, because a redraw destroys and rebuilds
    // every button. The measures are kept even when no region is set yet, so `FitWithin` and
    // `UpdateContent` may come in either order.
    if (_fit && _fit->view == view && _fit->start == start) return;

    _fit = Fit{view, start};
    UpdateUI();
}

std::optional<float> UIMapLevelList::ShiftToRest(float left) const {
    if (!_step || *_step <= 0) return std::nullopt;
    // The sum is where the middle of the gap before the first button stands in the view, and the
    // remainder is its distance to the nearest whole step. With a step of 125, lead 62.5, gap 25
    // and `left` at -80, the sum is -30, so the row moves by 30. The shift is at most half a step
    // either way.
    return -std::remainder(left + _lead - _gap / 2, *_step);
}

void UIMapLevelList::UpdateUI() {
    if (!_region) return;

    const int count = _region->TotalLevel();
    const float cell = _cellTemplate->Require<UIRect>().Width(), least = std::min(_leastSpacing, _spacing);
    float spacing = _spacing, lead = _padding;
    // Stays empty unless the row overflows the view, which is how `ShiftToRest` knows that there
    // is nothing to align.
    _step.reset();
    if (_fit && count > 1 && cell > 0) {
        const float room = _fit->view - _fit->start;
        // The spacing at which the buttons would exactly fill the room between both paddings. A
        // view of 1000 starting at 200, with padding 30 and five buttons of 100, gives (800 - 60 -
        // 500) / 4 = 60, which is then capped at `_spacing`.
        const float all = (room - 2 * _padding - static_cast<float>(count) * cell) / static_cast<float>(count - 1);
        if (all >= least) {
            spacing = std::min(all, _spacing);
        } else {
            // Whole steps across the view, and the first button placed so that the view's far edge falls in a gap.
            const float steps = std::max(std::floor(_fit->view / (cell + least)), 1.0f);
            // The count of steps is at least 1, so a view narrower than one button does not divide
            // by zero.
            const float step = _fit->view / steps;
            spacing = step - cell;
            // For a view of 1000, a start of 200, buttons of 100 and a least spacing of 20 there
            // are 8 steps of 125, so the spacing is 25 and the lead is 812.5 modulo 125, or 62.5.
            // The sixth button then ends at 787.5 and the seventh begins at 812.5, midway around
            // the view's edge at 800.
            lead = std::fmod(room + spacing / 2, step);
            // A whole step more keeps the edge in the middle of a gap while leaving the padding
            // free.
            if (lead < _padding) lead += step;
            _step = step;
        }
    }
    _lead = lead;
    _gap = spacing;

    for (const Ref<UIMapLevelCell>& cell : std::views::reverse(_listCells)) {
        if (cell) Destroy(cell->Owner());
    }
    // Must be empty before the rebuild, since each button is placed from the right edge of the
    // last one in the list.
    _listCells.clear();
    for (int level = 0; level < count; ++level) {
        const float left = _listCells.empty() ? lead : _listCells.back()->Right() + spacing;
        auto& cell = PlaceInRow<UIMapLevelCell>(*_cellTemplate, *_parent, left);
        const Vec2 at = cell.RectTransform().Position();
        // Only the height changes, so the wave leaves the horizontal spacing intact.
        cell.RectTransform().SetPosition({at.x, at.y + WaveOf(level, _hightSpacing)});
        cell.UpdateContent(LevelData(_region, level));
        _listCells.push_back(&cell);
    }
    _parent->SetWidth(_listCells.back()->Right() + _padding);
    SetWidth(_parent->Width());
}

UIMapLevelCell* UIMapLevelList::GetCurrentLevelCell() const {
    if (!_region) return nullptr;

    const auto index = static_cast<std::size_t>(_region->CurrentLevel());
    // Once the current level has passed the last one, such as 40 in a row of 40, there is no such
    // button and the result is null.
    return index < _listCells.size() ? _listCells[index].Get() : nullptr;
}

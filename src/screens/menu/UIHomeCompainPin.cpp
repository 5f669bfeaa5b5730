/*
 * Fills the progress bar and its text from the selected region, then cycles through the region
 * pictures. Two images take turns: the waiting one gets the next picture and goes behind, and the
 * front one fades out to uncover it. OnFrame starts each change by the clock, and _current passes
 * to the new image when the fade finishes.
 */
#include "screens/menu/UIHomeCompainPin.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "progression/profile/ProfileData.h"
#include "progression/regions/RegionData.h"
#include "screens/menu/UIMapCells.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIHomeCompainPin);

namespace {

/// 0 at a region's first level, 1 at its last. A region of one level counts as played through.
float Progress(const RegionData& region) {
    // The last level has index TotalLevel - 1: in a region of 10 levels, index 3 gives 3/9 and
    // index 9 gives 1.
    const int steps = region.TotalLevel() - 1;
    return steps > 0 ? static_cast<float>(region.CurrentLevel()) / static_cast<float>(steps) : 1;
}

}  // namespace

void UIHomeCompainPin::Describe(Type<UIHomeCompainPin>& type) {
    type.Field("progressSlider", &UIHomeCompainPin::_progressSlider)
        .Field("progressValue", &UIHomeCompainPin::_progressValue)
        .Field("thumbnail1", &UIHomeCompainPin::_thumbnail1)
        .Field("thumbnail2", &UIHomeCompainPin::_thumbnail2)
        .Field("fadeDuration", &UIHomeCompainPin::_fadeDuration)
        .Field("duration", &UIHomeCompainPin::_duration)
        .Readout("currentRegionIndex", &UIHomeCompainPin::_currentRegionIndex);
}

void UIHomeCompainPin::UpdaeUI() {
    const RegionData* region = App::User().Regions().Selected();
    if (!region) return;

    const float progress = Progress(*region);
    _progressSlider->SetFillAmount(progress);
    _progressValue->SetText(LevelOfRegionText(*region));
    ShowThumbnail(region->Number());
}

void UIHomeCompainPin::OnFrame() {
    if (Time::Now() > _lastChangeTime + _duration) ShowThumbnail(_currentRegionIndex + 1);
}

void UIHomeCompainPin::ShowThumbnail(int index) {
    const RegionList& regions = App::User().Regions();
    const int count = regions.Count();
    // Adding count before the second remainder brings negative indexes into range: with 5 regions,
    // -1 becomes 4 and 5 becomes 0. The count test avoids a division by zero.
    _currentRegionIndex = count > 0 ? (index % count + count) % count : index;
    if (count == 0) return;
    Sprite* picture = regions[_currentRegionIndex].SceneThumbnail();

    // The first picture has nothing to fade from, so it is shown directly.
    if (!_current) {
        _thumbnail1->SetSprite(picture);
        _thumbnail1->SetColor(Colors::White);
        _current = _thumbnail1;
        _thumbnail1->Owner().SetActive(true);
        _lastChangeTime = Time::Now();
        return;
    }

    UIImage& next = _current == _thumbnail1 ? *_thumbnail2 : *_thumbnail1;
    next.Owner().SetActive(true);
    next.SetSprite(picture);
    // Restores the alpha that this image lost when it last faded out.
    next.SetColor(Colors::White);
    // First among its siblings, it is drawn behind the old picture.
    next.Owner().SetSiblingIndex(0);
    Ref<UIImage> old = _current;
    Tweens::Fade(*old, 0, _fadeDuration)
        .OnDone(this,
                [this, old, next = Ref<UIImage>(&next)] {
                    if (old) old->Owner().SetActive(false);
                    _current = next;
                })
        .Play();
    // Set ahead by the fade, so that the picture's stay is counted from the fade's end: with the
    // defaults, the next change comes 7 s after this one began.
    _lastChangeTime = Time::Now() + _fadeDuration;
}

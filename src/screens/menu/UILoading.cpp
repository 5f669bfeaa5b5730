/*
 * Runs the loading screen as two coroutines, one after the other. Enabling the component enters
 * step 1, where `FindBattle` ticks a clock once a second and looks for a banner to show. When it
 * ends it hides the banners and enters step 2, which starts the level's loading and then
 * `Step2Courtine`, which redraws the bar every frame and finally activates the scene. Progress
 * events only store a number, which the second coroutine reads on its next frame. `CanStart` and
 * `OnTap` are a second way to activate the scene, guarded by `_canStart`.
 */
#include "screens/menu/UILoading.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweener.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "match/modes/SceneInfo.h"
#include "services/ads/AdsController.h"
#include "services/promotion/UICrosspromotionViews.h"

using namespace Engine;
using QMFramework::App;
using QMFramework::SoundManager;

REGISTER_TYPE(UILoading);

namespace {

// Used when the title key chosen in `OnStep2` is empty; {0} takes the scene's shown name.
constexpr std::string_view DefaultFoundTitle = "TEAM DEATH MATCH / <Color=#FF6500>{0}</Color>";

void HidePromotionBanner() {
    if (UICrosspromotionRectBanner* banner = UICrosspromotionRectBanner::Instance()) banner->Hide();
}

// With no scene selected this is false, so the screen then runs the ordinary search.
bool MissionSelected() {
    const SceneInfo* scene = App::SelectedScene();
    return scene && scene->IsMission;
}

}  // namespace

void LoadingMissionText::Describe(Type<LoadingMissionText>& type) {
    type.Field("label", &LoadingMissionText::label).Field("key", &LoadingMissionText::key);
}

void UILoading::Describe(Type<UILoading>& type) {
    type.Field("step1Object", &UILoading::_step1Object)
        .Field("step1Title", &UILoading::_step1Title)
        .Field("step1TitleString", &UILoading::_step1TitleString)
        .Field("step1MinDuration", &UILoading::_step1MinDuration)
        .Field("step1MaxDuration", &UILoading::_step1MaxDuration)
        .Field("step2Object", &UILoading::_step2Object)
        .Field("step2SceneTitleText", &UILoading::_step2SceneTitleText)
        .Field("step2SceneTitleString", &UILoading::_step2SceneTitleString)
        .Field("step2MissionTitleString", &UILoading::_step2MissionTitleString)
        .Field("step2ScenePreview", &UILoading::_step2ScenePreview)
        .Field("timeText", &UILoading::_timeText)
        .Field("loadingSlider", &UILoading::_loadingSlider)
        .Field("duration", &UILoading::_duration)
        .Field("missionDuration", &UILoading::_missionDuration)
        .Field("battlefoundAnimation", &UILoading::_battlefoundAnimation)
        .Field("battleFoundClip", &UILoading::_battleFoundClip)
        .Field("missionTexts", &UILoading::_missionTexts)
        .Readout("step1Duration", &UILoading::_step1Duration)
        .Readout("timePasted", &UILoading::_timePasted)
        .Readout("showingAds", &UILoading::_showingAds)
        .Method("CanStart", &UILoading::CanStart)
        .Method("OnTap", &UILoading::OnTap);
}

void UILoading::OnCreate() {
    App::Progress.Subscribe(this, &UILoading::OnLoadingProgress);
}

void UILoading::OnStep1() {
    _step1Object->SetActive(true);
    _step2Object->SetActive(false);
    // The upper bound is left out: the default bounds 6 and 10 give 6, 7, 8 or 9 seconds.
    _step1Duration = Random::Range(_step1MinDuration, _step1MaxDuration);
    // Minutes and seconds are split by whole-number division, so a length of 75 gives 1 and 15.
    _step1Title->SetText(Format(_step1TitleString.Text(), _step1Duration / 60, _step1Duration % 60));
    // A mission waits for nobody, so it shows neither a search's clock nor an estimate.
    const bool mission = MissionSelected();
    _timeText->Owner().SetActive(!mission);
    if (mission)
        for (const LoadingMissionText& text : _missionTexts)
            if (text.label) text.label->SetKey(text.key.key);
    Start(FindBattle());
}

Sequence UILoading::FindBattle() {
    // The clock shows the chosen length too, and the battle is found one tick after that. A mission waits for nobody,
    // so it goes straight on to its level.
    const int searchLength = MissionSelected() ? -1 : _step1Duration;
    // A length of 7 shows 00:00 to 00:07, which is eight waits of one second. At -1 the condition
    // fails at once, so a mission also makes no ad check.
    for (int currentTime = 0; currentTime <= searchLength; ++currentTime) {
        Step1AdCheck();
        _timeText->SetText(Format("{0:D2}:{1:D2}", currentTime / 60, currentTime % 60));
        co_await Seconds(1);
    }
    // Either kind of banner may be up by now, depending on which was ready in `Step1AdCheck`, so
    // both are hidden before step 2 takes the screen.
    SoundManager::StopMusic();
    App::Ads().HideRectangleBanner();
    HidePromotionBanner();
    OnStep2();
}

void UILoading::Step1AdCheck() {
    // Once a banner has been asked for, the flag makes the later ticks return here, so the search
    // does not ask for a second one. The first session gets no banner.
    if (_showingAds || App::FirstSession()) return;
    // The ad comes before the promotion; with neither ready the place stays empty, and the next tick tries again.
    UICrosspromotionRectBanner* promotion = UICrosspromotionRectBanner::Instance();
    if (App::Ads().RectangleBannerReady())
        App::Ads().TryShowRectangleBanner(BannerPosition::Top);
    else if (promotion && promotion->Loaded())
        promotion->Show();
    else
        return;
    _showingAds = true;
}

void UILoading::OnStep2() {
    _step1Object->SetActive(false);
    _step2Object->SetActive(true);

    const SceneInfo* scene = App::SelectedScene();
    const std::string showName = scene ? scene->ShowName : "";
    // The mission's title needs both a mission and a filled key; otherwise the map's title is
    // used, and if that key is empty too, the fixed English one. Without a scene the name is empty
    // and the preview keeps its picture.
    const bool mission = MissionSelected() && !_step2MissionTitleString.IsEmpty();
    const TextKey& title = mission ? _step2MissionTitleString : _step2SceneTitleString;
    _step2SceneTitleText->SetText(title.IsEmpty() ? Format(DefaultFoundTitle, showName)
                                                  : Format(title.Text(), showName));
    if (scene) _step2ScenePreview->SetSprite(scene->SceneView);

    // Loading is requested before the bar's coroutine starts, so the progress it reports can
    // already count while the bar fills.
    App::LoadingLevelScene();
    Start(Step2Courtine());
}

Sequence UILoading::Step2Courtine() {
    co_await NextFrame();
    if (_battlefoundAnimation) _battlefoundAnimation->PlayForwards();
    SoundManager::PlayClip(_battleFoundClip);
    _loadingSlider->Owner().SetActive(true);

    const float duration = MissionSelected() ? _missionDuration : _duration;
    // Time alone ends this loop. A level that loads sooner still waits out the duration, and one
    // that loads later does not prolong it.
    while (_timePasted <= duration) {
        // The bar shows progress multiplied by the share of time spent: with 0.8 loaded after 2.5
        // of 5 seconds it stands at 0.4. It therefore runs ahead of neither.
        ShowBar(Math::Lerp(0.0f, _currentLoadingProgress, _timePasted / duration));
        co_await NextFrame();
        _timePasted += Time::Delta();
    }
    // Progress may still be below 1 when the time is up, so the bar is filled by hand before the
    // scene is activated.
    ShowBar(1);
    App::ActivateScene();
}

void UILoading::ShowBar(float value) const {
    _loadingSlider->SetValueSilently(value);
}

void UILoading::CanStart() {
    // Must be set before `OnTap` is called, which returns at once without it.
    _canStart = true;
    _loadingSlider->Owner().SetActive(false);
    OnTap();
}

void UILoading::OnTap() {
    if (!_canStart) return;

    App::ActivateScene();
    HidePromotionBanner();
    // The promotion banner has its own instance and is hidden either way; the ads controller is
    // reached through the app, so its banners are hidden only while the app is valid.
    if (!App::IsVaild()) return;
    App::Ads().HideBanner();
    App::Ads().HideRectangleBanner();
}

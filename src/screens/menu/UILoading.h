#pragma once

#include "engine/content/Localization.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipInfo.h"

namespace Engine {
class Label;
class Slider;
class Tweener;
class UIImage;
}  // namespace Engine

/// A label of the loading screen that says something else when a mission is on its way.
struct LoadingMissionText {
    static void Describe(Engine::Type<LoadingMissionText>& type);

    Engine::Ref<Engine::Label> label;
    Engine::TextKey key;
};

/// The loading scene's screen. It pretends to search for a battle for a few seconds, announces the one found, and
/// fills a bar over a fixed time while the level loads behind it; then it lets the level in. A mission skips the search
/// and fills its bar sooner.
class UILoading : public Engine::Component {
public:
    static void Describe(Engine::Type<UILoading>& type);

    bool ShowingAds() const { return _showingAds; }

    void OnStep1();
    void OnStep2();
    void OnLoadingProgress(float progress) { _currentLoadingProgress = progress; }
    /// Hides the bar and lets the level in at once.
    void CanStart();
    /// Lets the level in, once `CanStart` has allowed it.
    void OnTap();

private:
    void OnCreate() override;
    void OnEnable() override { OnStep1(); }

    Engine::Sequence FindBattle();
    void Step1AdCheck();
    Engine::Sequence Step2Courtine();
    void ShowBar(float value) const;

    Engine::Ref<Engine::Object> _step1Object;
    Engine::Ref<Engine::Label> _step1Title;
    Engine::TextKey _step1TitleString;  ///< {0} minutes and {1} seconds of the search's length.
    int _step1MinDuration = 6;          ///< Seconds, included.
    int _step1MaxDuration = 10;         ///< Seconds, excluded.

    Engine::Ref<Engine::Object> _step2Object;
    Engine::Ref<Engine::Label> _step2SceneTitleText;
    Engine::TextKey _step2SceneTitleString;    ///< {0} the map's name. Empty: a fixed English title.
    Engine::TextKey _step2MissionTitleString;  ///< The same for a mission; empty: the map's title serves.
    Engine::Ref<Engine::UIImage> _step2ScenePreview;
    Engine::Ref<Engine::Label> _timeText;
    Engine::Ref<Engine::Slider> _loadingSlider;
    float _duration = 5;            ///< Seconds that the bar takes, however fast the level loads.
    float _missionDuration = 1.5f;  ///< The same for a mission, long enough to read its card.
    Engine::Ref<Engine::Tweener> _battlefoundAnimation;
    QMFramework::AudioClipInfo _battleFoundClip;
    std::vector<LoadingMissionText> _missionTexts;  ///< A mission is not searched for.

    int _step1Duration = 0;
    float _currentLoadingProgress = 0;
    float _timePasted = 0;
    bool _showingAds = false;
    bool _canStart = false;
};

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

/// The home screen's campaign pin: how far the selected region is played, over the regions' pictures in turn.
class UIHomeCompainPin : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHomeCompainPin>& type);

    /// Shows region `index`, counted round the list, cross-fading from the picture before.
    void ShowThumbnail(int index);
    int CurrentRegionIndex() const { return _currentRegionIndex; }

private:
    void OnEnable() override { UpdaeUI(); }
    void OnFrame() override;

    void UpdaeUI();

    Engine::Ref<Engine::UIImage> _progressSlider;  ///< Filled.
    Engine::Ref<Engine::Label> _progressValue;
    Engine::Ref<Engine::UIImage> _thumbnail1, _thumbnail2;
    float _fadeDuration = 2;  ///< Seconds of one cross-fade.
    float _duration = 5;      ///< Seconds that a picture stays.

    int _currentRegionIndex = 0;
    Engine::Ref<Engine::UIImage> _current;  ///< The picture in front; none before the first.
    double _lastChangeTime = 0;             ///< Game time.
};

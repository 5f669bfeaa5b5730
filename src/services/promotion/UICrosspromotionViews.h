#pragma once

#include "engine/scene/Component.h"
#include "services/promotion/Crosspromotion.h"

namespace Engine {
class UIImage;
}  // namespace Engine

/// A button that opens the store page of one app, naming this game as the source.
class UICrosspromotion : public Engine::Component {
public:
    static void Describe(Engine::Type<UICrosspromotion>& type);

    void OnPlayClicked();

private:
    std::string _appId = "com.quenmoor.kitemo";
};

/// A button that opens the store page of one app, with this game and the medium "button" as the referrer.
class UICrosspromotionButton : public Engine::Component {
public:
    static void Describe(Engine::Type<UICrosspromotionButton>& type);

    void OnClick();

private:
    std::string _bundleId;
};

/// The icon of a promoted app, turning to the next every `_interval` seconds. All icon views share one turn.
class UICrosspromotionIcon : public Engine::Component {
public:
    using State = Crosspromotion::State;

    static void Describe(Engine::Type<UICrosspromotionIcon>& type);

    static constexpr float FadeSeconds = 0.3f;

    /// The entry shown by every icon view, and for how long; -1 before the first.
    static int SharedIndex() { return _index; }
    static void ResetRotation() { _index = -1, _timer = 0; }

    const State& Shown() const { return _state; }
    bool Showing() const { return _showing; }
    void OnClicked();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateUI();
    void ShowIcon(int index);
    void Hide();
    Engine::Sequence Fade(Engine::Texture* next);

    Engine::Ref<Engine::Object> _group;
    Engine::Ref<Engine::UIImage> _icon;
    float _interval = 10;

    static inline int _index = -1;
    static inline float _timer = 0;
    bool _showing = false;
    State _state;
    std::vector<State> _items;
    Engine::SequenceHandle _fading;
};

/// A promoted app's rectangle picture, which others show in place of an ad. The one made last is the instance.
class UICrosspromotionRectBanner : public Engine::Component {
public:
    using State = Crosspromotion::State;

    static void Describe(Engine::Type<UICrosspromotionRectBanner>& type);

    /// Null when there is none.
    static UICrosspromotionRectBanner* Instance() { return _instance; }

    const State& Current() const { return _currentState; }
    /// An app is chosen and its picture is there.
    bool Loaded() const;
    void Show();
    void Hide();
    void OnClicked();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPromotionsLoaded();

    static inline Engine::Ref<UICrosspromotionRectBanner> _instance;
    State _currentState;
    Engine::Ref<Engine::Object> _group;
    Engine::Ref<Engine::UIImage> _texture;
};

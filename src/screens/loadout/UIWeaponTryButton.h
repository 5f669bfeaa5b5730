#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
class WeaponData;

/// Lends a weapon for the next mission for a video, from a screen outside the mission. It shows while the try-out
/// offer stands and a video is ready, and after the video it names the weapon lent.
class UIWeaponTryButton : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWeaponTryButton>& type);

    void OnButtonClicked();

    bool Rewarded() const { return _rewarded; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowReward(WeaponData* weapon);

    Engine::Ref<Engine::Object> _obj, _videoGroup, _rewardedGroup;
    Engine::Ref<Engine::UIImage> _weaponIcon;
    Engine::Ref<Engine::Label> _weaponTitle;
    bool _rewarded = false;
};

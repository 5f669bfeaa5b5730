#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipInfo.h"

class WeaponData;

/// The selected weapon's model on a turntable in the menu's world. A sideways drag turns it, it spins on with falling
/// speed, a touch stops it, and a purchase makes it flash.
class UIWeaponTurnTable : public Engine::Component, public Engine::IDragHandler, public Engine::IPressHandler {
public:
    static void Describe(Engine::Type<UIWeaponTurnTable>& type);

    static constexpr float FlashSeconds = 0.3f;  ///< Of each half of the flash.
    static constexpr float FlashRate = 4;        ///< Of the colour's change, in whole changes a second.

    /// Shows the weapon's shop models, facing the front.
    void Set(WeaponData* weapon);
    /// Turns it by this many degrees about the world's up axis.
    void Rotate(float degrees);
    void OnBuyEffect();

    float Force() const { return _force; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent&) override { _isDrag = false; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const Engine::PointerEvent&) override { _force = 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Engine::Sequence Flash();

    Engine::Ref<Engine::Object> _table;
    float _sensitivity = 0.8f;  ///< Degrees for a drag across the whole screen.
    float _firiction = 0;
    Engine::Color _buyEffectColor = Engine::Colors::White;
    QMFramework::AudioClipInfo _buyEffectAudio;

    Engine::Ref<WeaponData> _data;
    Engine::Ref<Engine::Object> _currentWeaponObject, _currentAdditionalObject;
    bool _isDrag = false;
    float _force = 0;
};

#pragma once

#include "framework/ui/UIWindow.h"

namespace Engine {
class Animator;
}

namespace Trivex {
class WeaponID;
}

/// How the menu's character holds its weapon.
enum class AnimationType { AK47 = 0, GATLIN = 1, RPG = 2 };

/// One weapon model in the menu character's hands.
class UICharacterViewWeapon : public Engine::Component {
public:
    static void Describe(Engine::Type<UICharacterViewWeapon>& type);

    Trivex::WeaponID* WeaponID() const { return weaponId; }
    ::AnimationType AnimationType() const { return animationType; }

private:
    Engine::Ref<Trivex::WeaponID> weaponId;
    ::AnimationType animationType = AnimationType::AK47;
};

/// The menu character, holding the player's selected weapon as that weapon is held. The character stands in the menu's
/// world, and is there only while this window shows.
class UI3DCharacterViewWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UI3DCharacterViewWindow>& type);

protected:
    void OnLateEnable() override;

private:
    void OnDisable() override;

    std::vector<Engine::Ref<UICharacterViewWeapon>> weapons;
    Engine::Ref<Engine::Animator> animator;
};

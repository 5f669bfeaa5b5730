#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"

class IParams;

/// A kind of improvement that is built into some weapons.
class ModData : public Engine::Asset {
public:
    static void Describe(Engine::Type<ModData>& type);

    std::string Title() const { return _titleKey.Text(); }
    std::string Description() const { return _descriptionKey.Text(); }
    Engine::Sprite* Icon() const { return _icon; }

    /// `multiply` is a share: 0.25 improves the stat by a quarter.
    virtual void ApplyMode(IParams& params, float multiply) const = 0;

private:
    Engine::TextKey _titleKey, _descriptionKey;
    Engine::Ref<Engine::Sprite> _icon;
};

class MorePowerMod : public ModData {
public:
    void ApplyMode(IParams& params, float multiply) const override;
};

class RapidFireMod : public ModData {
public:
    void ApplyMode(IParams& params, float multiply) const override;
};

class InstantReloadMod : public ModData {
public:
    void ApplyMode(IParams& params, float multiply) const override;
};

class EvenMoreBulletsMod : public ModData {
public:
    void ApplyMode(IParams& params, float multiply) const override;
};

/// A mod at the strength that it has on one weapon.
class ModItem {
public:
    static void Describe(Engine::Type<ModItem>& type);

    ModData* Mod() const { return _mod; }
    float Multiply() const { return _multiply; }

    void Apply(IParams& params) const;

private:
    Engine::Ref<ModData> _mod;
    float _multiply = 0;
};

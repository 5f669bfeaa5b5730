#pragma once

#include "engine/scene/Component.h"

/// The pack-store button, whose red dot goes once the player has seen the packs.
class UIPackageButton : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPackageButton>& type);

    /// The store key that the pack store sets when it has been shown.
    static constexpr std::string_view PackageShowed = "PackageShowed";

private:
    void OnEnable() override { Check(); }
    void OnFrame() override;
    void Check();

    Engine::Ref<Engine::Object> _redDot;
};

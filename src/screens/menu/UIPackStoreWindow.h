#pragma once

#include "framework/ui/UIWindow.h"

namespace Engine {
class ScrollView;
}

/// The store of packs: coin packs at one end of its strip, the packs for keys at the other. Opening it once puts out
/// the top bar's red dot for good.
class UIPackStoreWindow : public QMFramework::UIWindow {
public:
    enum class PackStoreType { Package, Coin };

    static void Describe(Engine::Type<UIPackStoreWindow>& type);

    static constexpr const char* ShowedKey = "PackageShowed";

    /// Set by whoever opens the store, before it does; it keeps its last value.
    static inline PackStoreType StoreType = PackStoreType::Package;

    static bool WasShowed();

    void OnScrollValueChanged(Engine::Vec2) {}

private:
    void OnEnable() override;

    Engine::Ref<Engine::ScrollView> _scroll;
};

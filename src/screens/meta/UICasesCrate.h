#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/UIWindow.h"
#include "progression/store/IBuyable.h"

class UIBuyPanel;
class UIOpenCasesPopup;

/// The window of the crates' screen, which is all content.
class UICasesWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UICasesWindow>& type) { type.Base<UIWindow>(); }
};

/// A crate on sale. Once bought, it is opened in front of the player.
class UICasesCrate : public Engine::Component {
public:
    static void Describe(Engine::Type<UICasesCrate>& type);

    void BuySoftCurrency();
    void BuyHardCurrency();
    /// Buys it for coins after a rewarded video.
    void BuyFreeVideo();

private:
    void OnBought(BuyResult result) const;

    Engine::Ref<UIBuyPanel> _buyPanel;
    Engine::Ref<UIOpenCasesPopup> _openCasesPopup;  ///< The menu's when unset.
};

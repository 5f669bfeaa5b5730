#pragma once

#include "framework/ui/UIPopupWindow.h"
#include "progression/offers/VideoBonus.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
class UIBuyThanks;

/// Offers the video bonus's gift for a rewarded video. Showing it uses the offer up, whatever the player chooses.
class UIVideoBonusPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIVideoBonusPopup>& type);

    using UIPopupWindow::Show;
    void Show(VideoGift gift, CloseCallback closeCallback);
    /// Without a gift the popup goes.
    void UpdateUI();

    void OnClose();
    void OnWatchVideo();

    const std::optional<VideoGift>& Gift() const { return videoGift; }

private:
    void LogChoice(const std::string& eventId) const;

    Engine::Ref<Engine::Object> _weaponChipGroup;
    Engine::Ref<Engine::Label> _weaponChipTitle, _weaponChipAmount;
    Engine::Ref<Engine::UIImage> _weaponChipImage;
    Engine::Ref<Engine::Object> _softCurrencyGroup;
    Engine::Ref<Engine::Label> _softCurrencyAmount;
    Engine::Ref<Engine::Object> _hardCurrencyGroup;
    Engine::Ref<Engine::Label> _hardCurrencyAmount;
    Engine::Ref<UIBuyThanks> _buyThanks;

    std::optional<VideoGift> videoGift;
};

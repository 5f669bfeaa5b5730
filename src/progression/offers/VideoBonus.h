#pragma once

#include "progression/offers/IOffer.h"
#include "progression/store/PackItem.h"

/// When the video gift is offered, and the amounts it draws from.
struct VideoBonusConfig {
    static const VideoBonusConfig Default;

    bool Enabled = true;
    int BattlesToStartCount = 3;
    std::vector<int> MaxPlayCounts{2, 3, 3, 5};  ///< Level loads between gifts, in a cycle.
    std::vector<int> SoftCurrencies{1000, 2000};
    std::vector<int> HardCurrencies{2, 5, 8, 10};
    std::vector<int> WeaponChips{1, 2, 5};
    int CurrencyGiftWeight = 40;  ///< Percent; the other gifts are chips.
};

/// What one video gift grants.
struct VideoGift {
    operator BuyThankItem() const { return {PackItem(Item, Amount)}; }

    Engine::Ref<ItemData> Item;
    int Amount = 0;
};

/// A gift of coins, keys or weapon chips for a video.
class VideoBonus : public IOffer {
public:
    static const VideoBonusConfig& Config() { return VideoBonusConfig::Default; }

    /// Whether the player has played enough for levels to count.
    bool Enabled() const;
    bool CanShowOffer() const override { return _canShowOffer; }

    /// Draws a gift, which is not granted. Nothing when none is due, no video can be shown, or the draw finds none.
    std::optional<VideoGift> GetGift() const;
    /// Coins and keys take turns.
    std::optional<VideoGift> GetCurrencyGift() const;
    /// Never enough to complete a weapon's set.
    std::optional<VideoGift> GetWeaponChipGift() const;
    std::optional<VideoGift> GetPowerupGift() const;
    /// Uses the offer up, whatever the player makes of it.
    void ShowedGift();

    int MaxPlayCount() const { return WaitAt(Config().MaxPlayCounts, _currentMaxPlayCountIndex); }
    int CurrentPlayCountIndex() const { return _currentMaxPlayCountIndex; }
    /// Past the last wait comes the first.
    void SetCurrentPlayCountIndex(int index);

    OfferSaveTag SaveTag() const override { return OfferSaveTag::VideoBonus; }
    void Init() override;
    void Deinit() override;
    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void OnLevelLoaded();

    int _playCount = 0;
    int _currentMaxPlayCountIndex = 0;
    bool _canShowOffer = false;
};

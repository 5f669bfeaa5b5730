#pragma once

#include <optional>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"

/// Coins, keys, rewarded videos and weapon chips.
enum class Currency { Soft = 1, Hard, Free, Chips };

enum class BuyResult {
    Succeeded = 1,
    SucceededDeliveryPending = 2,  ///< The goods have a delivery time, but are handed over at once all the same.
    FailedNotEnoughCurrency = -3,
    FailedCurrencyNotAvailable = -4,
    FailedCantBuyApply = -5,
    FailedWaitingDelivery = -6,
};

constexpr bool IsSuccess(BuyResult result) {
    return static_cast<int>(result) > 0;
}

/// The ways to buy that a buy panel offers, as bit flags.
enum class BuyOption { None = 0, Soft = 2, Hard = 4, Instant = 8, Delivery = 16, Chips = 32, All = 63 };

/// Something that the `Store` can sell. Unless it says otherwise, it is not to be had for videos or chips.
class IBuyable {
public:
    virtual ~IBuyable() = default;

    Engine::Event<> BuyApplyChanged;  ///< What it offers has changed.

    // The price of one; nothing when it is not sold for that currency.
    virtual std::optional<int> SoftCurrencyCost() const = 0;
    virtual std::optional<int> HardCurrencyCost() const = 0;
    virtual Engine::TimeSpan DeliveryTime() const = 0;

    virtual bool FreeByVideo() const { return false; }
    virtual int VideoCost() const { return 0; }

    virtual bool CanExchangeByChips() const { return false; }
    virtual int ChipsCost() const { return -1; }
    /// The chips that the player holds towards it.
    virtual int ChipsAmount() const { return 0; }

    /// Whether the player has room for it.
    virtual bool CanBuyApply(int quantity) const = 0;
    /// Hands it over.
    virtual void BuyApply(int quantity) = 0;
};

/*
 * Checks and carries out purchases in four currencies. CanBuy tests room, then price, then funds,
 * and Buy goes ahead only on a success. Soft and hard currency are items in the player's profile,
 * so paying means adding a negative amount; videos and chips have no such item.
 */
#include "progression/store/Store.h"

#include "framework/app/App.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using namespace QMFramework;

namespace {

/// What the purchase comes to in a currency; nothing when that does not buy it.
std::optional<std::int64_t> Total(const IBuyable& buyable, Currency currency, std::int64_t quantity) {
    // The quantity is 64 bits wide, so 50000 times 100000 gives 5000000000 and does not overflow
    // an int.
    const auto times = [quantity](std::optional<int> price) {
        return price ? std::optional(*price * quantity) : std::nullopt;
    };
    if (currency == Currency::Soft) return times(buyable.SoftCurrencyCost());
    if (currency == Currency::Hard) return times(buyable.HardCurrencyCost());
    // The costs in videos and chips are not multiplied by the quantity.
    if (currency == Currency::Free && buyable.FreeByVideo()) return buyable.VideoCost();
    if (currency == Currency::Chips && buyable.CanExchangeByChips()) return buyable.ChipsCost();
    return std::nullopt;
}

/// The item that a price is taken from; null for videos and chips.
ItemData* Purse(Currency currency) {
    if (currency == Currency::Soft) return App::User().SoftCurrencyData();
    return currency == Currency::Hard ? App::User().HardCurrencyData() : nullptr;
}

int Funds(const IBuyable& buyable, Currency currency) {
    if (const ItemData* purse = Purse(currency)) return purse->Amount();
    return currency == Currency::Free ? App::User().GetItemVideoViewed(&buyable) : buyable.ChipsAmount();
}

}  // namespace

REGISTER_TYPE(Store);

BuyResult Store::CanBuy(const IBuyable* buyable, Currency currency, int quantity) const {
    // The null test has to come first. A negative quantity is refused because its negative total
    // would pay the player.
    if (!buyable || quantity < 0 || !buyable->CanBuyApply(quantity)) return BuyResult::FailedCantBuyApply;

    const std::optional<std::int64_t> total = Total(*buyable, currency, quantity);
    if (!total) return BuyResult::FailedCurrencyNotAvailable;
    // At a price of 100, three cost 300, so a player with 250 is refused.
    if (Funds(*buyable, currency) < *total) return BuyResult::FailedNotEnoughCurrency;

    const bool isDelivered = currency == Currency::Soft && buyable->DeliveryTime() != TimeSpan();
    return isDelivered ? BuyResult::SucceededDeliveryPending : BuyResult::Succeeded;
}

void Store::Buy(IBuyable* buyable, Currency currency, int quantity, const std::function<void(BuyResult)>& callback) {
    const BuyResult result = CanBuy(buyable, currency, quantity);
    if (IsSuccess(result)) {
        // Total surely has a value here, since CanBuy succeeded with the same arguments.
        if (ItemData* purse = Purse(currency)) purse->AddAmount(-*Total(*buyable, currency, quantity));
        buyable->BuyApply(quantity);
        // Saved after both payment and goods, so that the save holds neither without the other.
        App::SaveGame();
        OnItemBought.Raise(buyable, quantity, currency);
    }
    // Refusals are answered too, while OnItemBought is raised for successes alone.
    if (callback) callback(result);
}

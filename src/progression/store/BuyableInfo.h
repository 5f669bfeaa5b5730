/*
 * Stores prices as plain integers and hands most of them out as optionals, so that callers can
 * tell "not sold this way" from a price of 0. PricedBuyable answers the price questions of
 * IBuyable from such a record, leaving its subclasses to supply the record and the handing over.
 */
#pragma once

#include "engine/content/Type.h"
#include "progression/store/IBuyable.h"

/// The prices that content gives to something.
class BuyableInfo {
public:
    static void Describe(Engine::Type<BuyableInfo>& type);

    std::optional<int> SoftCurrencyCost() const { return Price(_softCurrencyCost); }
    std::optional<int> HardCurrencyCost() const { return Price(_hardCurrencyCost); }
    std::optional<int> SkipDeliveryCost() const { return Price(_skipDeliveryCost); }
    bool GetByVideo() const { return _getByVideo; }
    // Unlike the other prices this is the raw number, -1 when unset, so ask GetByVideo first.
    int VideoCost() const { return _videoCost; }

    Engine::TimeSpan DeliveryTime() const { return Engine::TimeSpan::FromSeconds(_deliveryTime); }
    // Kept as an integer number of seconds, so fractions of a second are not preserved.
    void SetDeliveryTime(Engine::TimeSpan time) { _deliveryTime = Engine::Math::ToInt(time.TotalSeconds()); }

    BuyableInfo Clone() const { return *this; }

private:
    static constexpr int NoPrice = -1;

    // A cost of 0 stays a valid price; -1 alone becomes nothing.
    static std::optional<int> Price(int cost) { return cost != NoPrice ? std::optional(cost) : std::nullopt; }

    int _softCurrencyCost = NoPrice;
    int _hardCurrencyCost = NoPrice;
    int _deliveryTime = 0;  ///< Seconds.
    int _skipDeliveryCost = NoPrice;
    bool _getByVideo = false;
    int _videoCost = NoPrice;
};

/// A buyable whose prices stand in a `BuyableInfo`.
class PricedBuyable : public IBuyable {
public:
    // Asked again for every price, so the reference has to outlive the call.
    virtual const BuyableInfo& StoreInfo() const = 0;

    std::optional<int> SoftCurrencyCost() const override { return StoreInfo().SoftCurrencyCost(); }
    std::optional<int> HardCurrencyCost() const override { return StoreInfo().HardCurrencyCost(); }
    Engine::TimeSpan DeliveryTime() const override { return StoreInfo().DeliveryTime(); }
    bool FreeByVideo() const override { return StoreInfo().GetByVideo(); }
    int VideoCost() const override { return StoreInfo().VideoCost(); }
};

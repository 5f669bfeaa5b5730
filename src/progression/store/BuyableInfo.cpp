/*
 * Binds the price and delivery fields to their names in content; fields that content leaves out
 * are meant to keep the defaults from the header.
 */
#include "progression/store/BuyableInfo.h"

void BuyableInfo::Describe(Engine::Type<BuyableInfo>& type) {
    type.Field("softCurrencyCost", &BuyableInfo::_softCurrencyCost)
        .Field("hardCurrencyCost", &BuyableInfo::_hardCurrencyCost)
        .Field("deliveryTime", &BuyableInfo::_deliveryTime)
        .Field("skipDeliveryCost", &BuyableInfo::_skipDeliveryCost)
        .Field("getByVideo", &BuyableInfo::_getByVideo)
        .Field("videoCost", &BuyableInfo::_videoCost);
}

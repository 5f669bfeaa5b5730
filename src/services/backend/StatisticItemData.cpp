/*
 * Keeps, for one statistic, the amount still owed to the backend together with the player's last
 * known rank and value. Changes of the item's amount feed the pending amount, and SubmitSuccess
 * settles it once a send has been accepted. UpdateRank asks for the player's place and hands the
 * answer to SetRankValue and SetRank. The three numbers are written to the save, so an unsent
 * amount outlives the session.
 */
#include "services/backend/StatisticItemData.h"

#include "framework/app/App.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/BackendManager.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(StatisticItemData);

void StatisticItemData::Describe(Type<StatisticItemData>& type) {
    type.Base<ItemData>()
        .Field("statisticName", &StatisticItemData::_statisticName)
        .Field("aggregation", &StatisticItemData::_aggregation)
        .Field("updateInterval", &StatisticItemData::_updateInterval);
}

void StatisticItemData::OnAmountChanged(int oldAmount, int newAmount) {
    const bool sums = _aggregation == StatisticAggregationMethod::Sum;
    // Sum owes just the difference: 5 pending and a change from 10 to 13 make 8. Otherwise the
    // whole new total is owed, here 13. The 64-bit step keeps the addition from overflowing an int
    // before it is saturated.
    _pendingAmount = sums ? Math::Saturate(std::int64_t{_pendingAmount} + newAmount - oldAmount) : newAmount;
    OnStatisticItemAmountChanged.Raise(this);
    ItemData::OnAmountChanged(oldAmount, newAmount);
}

void StatisticItemData::SubmitSuccess(int sent) {
    if (_aggregation == StatisticAggregationMethod::Sum) {
        _rankValue = Math::Saturate(std::int64_t{_rankValue} + sent);
        // Subtracting, not clearing, keeps what was added during the send: 8 sent and 10 pending
        // by now leave 2.
        _pendingAmount = Math::Saturate(std::int64_t{_pendingAmount} - sent);
        return;
    }
    _rankValue = sent;
    // A total that changed meanwhile has to go again whole, since the backend will keep just that.
    if (_pendingAmount == sent) _pendingAmount = 0;
}

void StatisticItemData::SetRank(int rank) {
    if (rank == _rank) return;

    _lastUpdateTime = Time::Now();
    // The exchange stores the new rank before the event is raised, so a listener that reads Rank()
    // already gets the new one.
    OnRankChanged.Raise(std::exchange(_rank, rank), rank);
}

void StatisticItemData::UpdateRank() {
    if (_lastUpdateTime != 0 && Time::Now() < _lastUpdateTime + _updateInterval) return;

    const auto answer = [item = Ref(this)](bool ok, const std::string& error, const BackendStatistic* page) {
        if (!ok) return Log::Warning("{}", error);
        if (!item || !App::IsVaild() || page->StatisticName != item->_statisticName || page->StatisticPlayers.empty())
            return;

        // The value comes first, because those who hear of the rank show both.
        const BackendStatisticPlayer* own = page->Find(App::User().Profile().Id());
        item->SetRankValue(own ? own->Value : 0);
        item->SetRank(own ? own->Position : NoRank);
    };
    App::Backend().ClientGetUserStatisticRank(_statisticName, answer, 1);
}

void StatisticItemData::SaveTo(SaveObject& saved, SaveDocument&) {
    saved.Set(SaveTag::PendingAmount, _pendingAmount);
    saved.Set(SaveTag::Rank, _rank);
    saved.Set(SaveTag::RankValue, _rankValue);
}

void StatisticItemData::LoadFrom(const SaveObject& saved, SaveDocument&) {
    // A save without this entry leaves the pending amount as it is.
    _pendingAmount = saved.Get(SaveTag::PendingAmount, _pendingAmount).AsInt();
    _rank = saved.Get(SaveTag::Rank, NoRank).AsInt();
    _rankValue = saved[SaveTag::RankValue].AsInt();
}

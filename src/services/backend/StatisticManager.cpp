/*
 * Gathers the pending amounts of the statistics into one backend call, and serves leaderboard
 * pages from a cache. OnFrame waits for the dirty flag, the right network and the interval before
 * SubmitStatistic sends; on success the callback settles each item with the amount that went out.
 * GetStatisticRank answers from a fresh page or reads a new one, and TakePage then passes the
 * player's position on to the item. UpdatePlayerRank renews the ranks without reading whole pages.
 */
#include "services/backend/StatisticManager.h"

#include "framework/app/App.h"
#include "framework/core/AppDateTime.h"
#include "platform/Network.h"
#include "progression/profile/ProfileData.h"
#include "services/backend/BackendManager.h"

using namespace Engine;
using namespace Platform;
using namespace QMFramework;

namespace {

constexpr int PageSize = 100;

}  // namespace

REGISTER_TYPE(StatisticManager);

void StatisticManager::Describe(Type<StatisticManager>& type) {
    type.Field("statisticVictories", &StatisticManager::_statisticVictories)
        .Field("statisticKills", &StatisticManager::_statisticKills)
        .Field("statisticHeadshots", &StatisticManager::_statisticHeadshots)
        .Field("updateInterval", &StatisticManager::_updateInterval)
        .Field("sumbitInterval", &StatisticManager::_sumbitInterval);
}

void StatisticManager::OnEnable() {
    _statisticItems = {_statisticVictories, _statisticKills, _statisticHeadshots};
    // Statistics left unset are dropped here, so the loops over this list can use each item
    // without a null check.
    std::erase_if(_statisticItems, [](const StatisticItemData* item) { return !item; });
    for (StatisticItemData* item : _statisticItems) {
        Listen(item->AmountChanged, [this] { _dirty = true; });
        // An amount restored from a save has to be sent even if nothing changes in this session.
        if (item->PendingAmount() > 0) _dirty = true;
    }
    _paused = false;
}

void StatisticManager::OnFrame() {
    // While _connecting is set no second submit may start, because _submittingItems describes the
    // one batch under way.
    if (_paused || !_dirty || _connecting || Network::CurrentReachability() != Network::Reachability::Lan) return;
    if (Time::Real() <= _lastSumbitTime + _sumbitInterval) return;

    SubmitStatistic();
    // The time is taken even when SubmitStatistic returned early for want of a login, so the next
    // try also waits. With an interval of 120, a try at 200 is followed by one after 320.
    _lastSumbitTime = Time::Real();
}

void StatisticManager::SubmitStatistic() {
    if (!App::Backend().Authenticated()) return;

    std::vector<BackendStatisticInfo> updates;
    for (StatisticItemData* item : _statisticItems) {
        if (item->PendingAmount() <= 0) continue;

        updates.push_back({item->StatisticName(), item->PendingAmount()});
        // The amount is noted beside the item because PendingAmount may change before the answer
        // comes, and SubmitSuccess must be told what was really sent.
        _submittingItems.emplace_back(item, item->PendingAmount());
    }
    _connecting = true;
    App::Backend().ClientUpdateStatistic(updates, [self = Ref(this)](bool ok, const std::string& error) {
        if (self) self->SubmitStatisticCallback(ok, error);
    });
}

void StatisticManager::SubmitStatisticCallback(bool ok, const std::string& error) {
    if (ok) {
        for (const auto& [item, sent] : _submittingItems) item->SubmitSuccess(sent);
        _dirty = false;
    } else {
        // After a failure the items keep their pending amounts and _dirty stays set, so OnFrame
        // sends them again after the interval.
        Log::Warning("SubmitStatisticError:{}", error);
    }
    _submittingItems.clear();
    _connecting = false;
    // Saving right after the amounts are settled matters for sums: a restart from an older save
    // would send the accepted part again, and it would be counted twice.
    App::SaveGame();
}

void StatisticManager::GetStatisticRank(StatisticItemData& item, PageCallback callback, bool force) {
    // With a fresh page the callback runs before this method returns; callers must be ready for
    // that as well as for a later answer.
    if (const BackendStatistic* page = force ? nullptr : FreshPage(item)) {
        if (callback) callback(true, page);
        return;
    }

    const auto answer = [self = Ref(this), item = Ref(&item), callback](bool ok, const std::string& error,
                                                                        const BackendStatistic* page) {
        if (!ok) Log::Warning("Get Statistic Error:{}", error);
        // The cache and the item are renewed before the callback, so it can already read the new
        // state. The callback runs even if the manager or the item is gone by then.
        if (ok && self && item) self->TakePage(*item, *page);
        if (callback) callback(ok, page);
    };
    App::Backend().ClientGetStatistic(item.StatisticName(), answer, PageSize, 0);
}

const BackendStatistic* StatisticManager::FreshPage(const StatisticItemData& item) const {
    const auto cached = _statisticRankData.find(item.StatisticName());
    if (cached == _statisticRankData.end()) return nullptr;

    // A page without a time counts as dated DateTime::Min, far too old to be fresh.
    const TimeSpan age = AppDateTime::UtcNow() - cached->second.UpdatedDateTime.value_or(DateTime::Min());
    return age.TotalSeconds() < _updateInterval ? &cached->second : nullptr;
}

void StatisticManager::TakePage(StatisticItemData& item, const BackendStatistic& page) {
    _statisticRankData[item.StatisticName()] = page;
    if (const BackendStatisticPlayer* own = page.Find(App::User().Profile().Id())) {
        item.SetRank(own->Position);
    } else {
        // The page holds at most the first 100 places, so a player at place 150 is not on it and
        // the item has to ask for its own.
        item.UpdateRank();
    }
}

void StatisticManager::UpdatePlayerRank() {
    if (_lastUpdateTime != 0 && Time::Now() <= _lastUpdateTime + _updateInterval) return;

    for (const Ref<StatisticItemData>& item : _statisticItems) {
        const auto answer = [item](bool ok, const std::string& error, const BackendStatistic* page) {
            if (!ok) return Log::Warning("{}", error);
            if (!item || page->StatisticName != item->StatisticName()) return;

            if (const auto* own = page->Find(App::Backend().PlayerId())) item->SetRank(own->Position);
        };
        App::Backend().ClientGetUserStatisticRank(item->StatisticName(), answer, 1);
    }
    // Set when the questions go out, not when answers arrive, so failed ones also wait for the
    // next interval.
    _lastUpdateTime = Time::Now();
}

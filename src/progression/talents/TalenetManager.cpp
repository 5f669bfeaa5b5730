/*
 * Keeps the talents' total score, picks the talent that an upgrade raises, and saves and loads
 * them all. When a talent's level changes, its event makes the manager sum the scores again and
 * then raise its own event. Buying, picking and raising are separate steps that the caller joins:
 * CanUpgrade only asks the store, PickRandomTalent only chooses, and UpgradedTalent applies the
 * choice.
 */
#include "progression/talents/TalenetManager.h"

#include "engine/core/Random.h"
#include "framework/app/App.h"
#include "progression/items/ItemData.h"
#include "progression/store/Store.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(TalenetManager);

void TalenetManager::Describe(Type<TalenetManager>& type) {
    type.Field("allTalents", &TalenetManager::_allTalents)
        .Field("storeItemPack", &TalenetManager::_storeItemPack)
        .Field("unlockLevel", &TalenetManager::_unlockLevel)
        .Field("statistic", &TalenetManager::_statistic)
        .Readout("talentScore", &TalenetManager::_talentScore);
}

void TalenetManager::OnCreate() {
    for (TalentData* talent : _allTalents) {
        if (talent) talent->TalentLevelChanged.Subscribe(this, &TalenetManager::OnTalentLevelChanged);
    }
}

TalentData* TalenetManager::GetTalent(TalentType type) const {
    for (TalentData* talent : _allTalents) {
        if (talent && talent->TalentType() == type) return talent;
    }
    return nullptr;
}

bool TalenetManager::Unlocked() const {
    return App::CurrentLevel() >= _unlockLevel;
}

bool TalenetManager::CanUpgrade() const {
    return Unlocked() && !IsMaxed() && IsSuccess(App::Store().CanBuy(&_storeItemPack, Currency::Soft, 1));
}

TalentData* TalenetManager::PickRandomTalent() const {
    std::vector<TalentData*> candidates = Upgradable();
    // Rates of 0 come first, where the first positive rate always takes the pick from them.
    std::ranges::stable_sort(candidates, {}, &TalentData::DropRate);

    // Each takes the pick from those before it with its share of the weight so far.
    TalentData* pick = nullptr;
    std::int64_t weightBefore = 0;
    for (TalentData* talent : candidates) {
        const std::int64_t weight = weightBefore + talent->DropRate();
        // With rates 1 and 3, the first is always picked, and the second then takes over on a draw
        // of 1 or more below 4, which is 3 times in 4.
        if (Random::Range(0, Math::Saturate(weight)) >= weightBefore) pick = talent;
        weightBefore = weight;
    }
    return pick;
}

void TalenetManager::UpgradedTalent(TalentData* talent) {
    if (talent) talent->Upgrade();
}

void TalenetManager::SetTalentScore(int score) {
    // The exchange stores the new score and returns the old one, so the statistic is written only
    // on a real change.
    if (std::exchange(_talentScore, score) != score && _statistic) _statistic->SetAmount(score);
}

SaveValue TalenetManager::Save(SaveDocument& document) {
    SaveArray talents;
    // Load matches talents by position, so an empty slot saves an empty object; skipping it would
    // shift the later levels.
    for (TalentData* talent : _allTalents) talents.Add(talent ? talent->Save(document) : SaveObject());
    return SaveObject{{SaveTag::TalentScore, _talentScore},
                      {SaveTag::AllTalents, std::move(talents)},
                      {SaveTag::UpgradedTimes, UpgradedTimes()},
                      {SaveTag::UnlockedNotified, _unlockedNotified}};
}

void TalenetManager::Load(const SaveValue& saved, SaveDocument& document) {
    if (!saved.IsObject()) return saved.Reject("the talents are an object");

    const SaveArray& talents = saved[SaveTag::AllTalents].AsArray();
    // Stops at the shorter list: 8 saved talents against 10 leave the last two untouched.
    for (int index = 0; index < talents.Count() && index < std::ssize(_allTalents); ++index) {
        if (_allTalents[index]) _allTalents[index]->Load(talents[index], document);
    }
    // Loading a talent raises no event, so the score has not been summed and comes from the save.
    SetTalentScore(saved[SaveTag::TalentScore].AsInt());
    _storeItemPack.SetUpgradedTimes(saved[SaveTag::UpgradedTimes].AsInt());
    saved.Read(SaveTag::UnlockedNotified, _unlockedNotified);
}

void TalenetManager::OnTalentLevelChanged() {
    CalcTalentScore();
    TalentLevelChanged.Raise();
}

void TalenetManager::CalcTalentScore() {
    // Summed in 64 bits and then saturated, so a large total cannot wrap around.
    std::int64_t score = 0;
    for (const TalentData* talent : _allTalents) score += talent ? talent->CurrentScore() : 0;
    SetTalentScore(Math::Saturate(score));
}

std::vector<TalentData*> TalenetManager::Upgradable() const {
    std::vector<TalentData*> talents;
    for (TalentData* talent : _allTalents) {
        if (talent && !talent->IsMax()) talents.push_back(talent);
    }
    return talents;
}

}  // namespace QMFramework

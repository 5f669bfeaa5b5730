/*
 * Keeps one record per scene and works out the lifetime totals from those records whenever they
 * are asked for, so no stored total can drift from them. A finished match enters through
 * PlayedScene, which raises the best kill count, merges the match into its scene's record and then
 * publishes the new totals. The Counters table drives merging, saving and loading alike, so a
 * counter missing from it would be left out of all three.
 */
#include "progression/profile/StatisticsData.h"

#include "framework/app/App.h"
#include "services/backend/SocialManager.h"
#include "services/backend/StatisticManager.h"

using namespace Engine;
using namespace QMFramework;

namespace {

using Record = SceneStatisticData;

/// In the order in which they are saved.
constexpr std::pair<Record::SaveTag, int Record::*> Counters[] = {{Record::SaveTag::PlayedTimes, &Record::PlayedTimes},
                                                                  {Record::SaveTag::WinTimes, &Record::WinTimes},
                                                                  {Record::SaveTag::Kills, &Record::Kills},
                                                                  {Record::SaveTag::Deaths, &Record::Deaths},
                                                                  {Record::SaveTag::Headshots, &Record::Headshots},
                                                                  {Record::SaveTag::DoubleKills, &Record::DoubleKills},
                                                                  {Record::SaveTag::TripleKills, &Record::TripleKills},
                                                                  {Record::SaveTag::FourKills, &Record::FourKills},
                                                                  {Record::SaveTag::FiveKills, &Record::FiveKills},
                                                                  {Record::SaveTag::SixKills, &Record::SixKills}};

// The 64-bit parameter makes the addition 64-bit as well, so two large counts cannot overflow
// before Saturate brings the sum back to an int.
void Add(int& total, std::int64_t count) {
    total = Math::Saturate(total + count);
}

}  // namespace

void SceneStatisticData::Plus(const SceneStatisticData& other) {
    if (other.SceneName != SceneName) return;

    for (const auto& [tag, counter] : Counters) Add(this->*counter, other.*counter);
    // A weapon not seen before starts from the zero that the map's operator[] inserts: {a: 3} plus
    // {a: 1, b: 1} gives {a: 4, b: 1}.
    for (const auto& [weapon, matches] : other.WeaponUsage) Add(WeaponUsage[weapon], matches);
}

int SceneStatisticData::LoseTimes() const {
    return Math::Saturate(std::int64_t{PlayedTimes} - WinTimes);
}

int SceneStatisticData::HeadshotRate() const {
    // Multiplying before dividing keeps the percentage, and the division drops the fraction: 1
    // headshot in 3 kills gives 33. No kills gives 0 instead of a division by zero.
    return Kills == 0 ? 0 : Math::Saturate(std::int64_t{Headshots} * 100 / Kills);
}

SaveValue SceneStatisticData::Save(SaveDocument&) {
    SaveObject saved{{SaveTag::SceneName, SceneName}};
    for (const auto& [tag, counter] : Counters) saved.Set(tag, this->*counter);

    SaveArray usage;
    for (const auto& [weapon, matches] : WeaponUsage) {
        usage.Add(SaveObject{{SaveTag::WeaponId, weapon}, {SaveTag::WenponUseTime, matches}});
    }
    saved.Set(SaveTag::WeaponUsage, std::move(usage));
    return saved;
}

void SceneStatisticData::Load(const SaveValue& saved, SaveDocument&) {
    if (!saved.IsObject()) return saved.Reject("a scene's statistics are an object");

    SceneName = saved[SaveTag::SceneName].AsString();
    for (const auto& [tag, counter] : Counters) this->*counter = saved[tag].AsInt();

    // The entries below are added rather than assigned, so without this a second load would double
    // the usage. Entries that repeat a weapon's id are summed.
    WeaponUsage.clear();
    for (const SaveValue& usage : saved[SaveTag::WeaponUsage].AsArray()) {
        if (usage.IsObject())
            Add(WeaponUsage[usage[SaveTag::WeaponId].AsString()], usage[SaveTag::WenponUseTime].AsInt());
    }
}

// The scene must hold a single match: its kills are compared with the best match so far, and all
// its counts are added to what is already recorded.
void StatisticsData::PlayedScene(const SceneStatisticData& scene) {
    SetMaxKills(scene.Kills);
    const auto known = std::ranges::find(ScenesStatistics, scene.SceneName, &SceneStatisticData::SceneName);
    if (known == ScenesStatistics.end()) {
        ScenesStatistics.push_back(scene);
    } else {
        known->Plus(scene);
    }

    // This has to follow the merge, since Wins, Kills and Headshots sum the records. The items are
    // set to the whole total, not raised by this match's share, so calling it again does not count
    // anything twice.
    const StatisticManager& boards = App::StatisticManager();
    if (ItemData* item = boards.Victories()) item->SetAmount(Wins());
    if (ItemData* item = boards.Kills()) item->SetAmount(Kills());
    if (ItemData* item = boards.Headshots()) item->SetAmount(Headshots());
    App::SocialManager().SubmitTotals(Wins(), Kills());
}

int StatisticsData::Loses() const {
    return Math::Saturate(std::int64_t{PlayedCount()} - Wins());
}

// The member pointer chooses which counter is summed. The sum runs in 64 bits and is narrowed once
// at the end.
int StatisticsData::Total(int SceneStatisticData::*counter) const {
    std::int64_t total = 0;
    for (const SceneStatisticData& scene : ScenesStatistics) total += scene.*counter;
    return Math::Saturate(total);
}

SaveValue StatisticsData::Save(SaveDocument& document) {
    SaveArray scenes;
    for (SceneStatisticData& scene : ScenesStatistics) scenes.Add(scene.Save(document));
    return SaveObject{{SaveTag::SceneStatistic, std::move(scenes)}, {SaveTag::MaxKills, _maxKills}};
}

void StatisticsData::Load(const SaveValue& saved, SaveDocument& document) {
    // Without this key the records already held stay as they are; with it they are replaced, not
    // merged.
    if (saved.Has(SaveTag::SceneStatistic)) {
        ScenesStatistics.clear();
        for (const SaveValue& scene : saved[SaveTag::SceneStatistic].AsArray()) {
            ScenesStatistics.emplace_back().Load(scene, document);
        }
    }
    saved.Read(SaveTag::MaxKills, _maxKills);
}

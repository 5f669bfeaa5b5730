/*
 * Holds the table of streak announcements as a shared asset, loaded by name on first use. Both
 * lookups go through the same search by streak type, so they agree on which entry counts.
 */
#include "match/kills/KillNotifierData.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Sprite.h"
#include "engine/content/Content.h"
#include "engine/scene/Object.h"

using namespace Engine;

REGISTER_TYPE(KillNotifierData);

void KillStreakInfo::Describe(Type<KillStreakInfo>& type) {
    // KillId and Info are not described, since they belong to one queued announcement and not to
    // the asset's data.
    type.Field("KillName", &KillStreakInfo::KillName)
        .Field("ExtraScore", &KillStreakInfo::ExtraScore)
        .Field("KillStreakType", &KillStreakInfo::KillStreakType)
        .Field("KillIcon", &KillStreakInfo::KillIcon)
        .Field("KillClip", &KillStreakInfo::KillClip);
}

void KillNotifierData::Describe(Type<KillNotifierData>& type) {
    using Data = KillNotifierData;
    type.Field("KillStreaks", &Data::KillStreaks)
        .Field("TimeToShow", &Data::TimeToShow)
        .Field("ShowInterval", &Data::ShowInterval)
        .Field("ComboInterval", &Data::ComboInterval)
        .Field("OverrideOnNewStreak", &Data::OverrideOnNewStreak)
        .Field("PrioretizeHeadshotNotification", &Data::PrioretizeHeadshotNotification)
        .Field("KillStrikeNotifierPrefab", &Data::KillStrikeNotifierPrefab);
}

Ref<KillNotifierData> KillNotifierData::Instance() {
    static Ref<KillNotifierData> instance;
    // Only a found asset is kept; after a miss the next call searches again.
    if (!instance) instance = Content::Find<KillNotifierData>("KillNotifierData");
    return instance;
}

KillStreakInfo* KillNotifierData::GetKillStreakInfo(::KillStreakType streakType) {
    const auto found = std::ranges::find(KillStreaks, streakType, &KillStreakInfo::KillStreakType);
    // The pointer leads into the KillStreaks vector itself: writing through it changes the shared
    // entry, and growing the vector can leave it dangling.
    return found == KillStreaks.end() ? nullptr : &*found;
}

std::string KillNotifierData::GetKillStreakName(::KillStreakType streakType) {
    const KillStreakInfo* info = GetKillStreakInfo(streakType);
    return info ? info->KillName : std::string();
}

#pragma once

#include "engine/content/Asset.h"
#include "match/modes/EventHandler.h"
#include "match/modes/KillStreakType.h"

namespace Engine {
class AudioClip;
class Object;
class Sprite;
}  // namespace Engine

/// One announcement of a streak or a head shot.
struct KillStreakInfo {
    static void Describe(Engine::Type<KillStreakInfo>& type);

    std::string KillName = "Kill 0";  ///< Shown as it stands.
    int ExtraScore = 0;
    ::KillStreakType KillStreakType = ::KillStreakType::Kill;
    Engine::Ref<Engine::Sprite> KillIcon;
    Engine::Ref<Engine::AudioClip> KillClip;  ///< None shows it silently.
    int KillId = 0;                           ///< The streak when it was queued, or -1 for a head shot.
    KillInfo Info;                            ///< The kill that queued it.
};

/// The announcements of streaks, and how they are paced.
class KillNotifierData : public Engine::Asset {
public:
    static void Describe(Engine::Type<KillNotifierData>& type);

    /// None when the asset is missing.
    static Engine::Ref<KillNotifierData> Instance();

    /// The first entry of that type, or null.
    KillStreakInfo* GetKillStreakInfo(::KillStreakType streakType);
    /// Empty when there is no such entry.
    std::string GetKillStreakName(::KillStreakType streakType);

    std::vector<KillStreakInfo> KillStreaks;
    float TimeToShow = 3;             ///< Seconds that an announcement stands.
    float ShowInterval = 0.5f;        ///< Least seconds between two.
    float ComboInterval = 10;         ///< Seconds after a kill within which the next one goes on with the streak.
    bool OverrideOnNewStreak = true;  ///< An announcement shown again while showing starts over.
    bool PrioretizeHeadshotNotification = false;
    Engine::Ref<Engine::Object> KillStrikeNotifierPrefab;
};

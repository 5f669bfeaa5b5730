/*
 * Turns local kills into a rising streak and a paced queue of announcements. A kill event raises
 * the streak, reopens the combo window, adds to the player's properties and queues places in the
 * list of the shared `KillNotifierData`. The frame hook then shows one queued entry per interval
 * and lets the window run down. Count and queue are separate: a death or a lapsed window resets
 * the count, yet what is already queued still appears.
 */
#include "match/modes/KillStreakManager.h"

#include "engine/core/Time.h"
#include "match/room/QMNetwork.h"
#include "screens/hud/UIKillNotifier.h"

using namespace Engine;

REGISTER_TYPE(KillStreakManager);

namespace {

/// What each streak adds to the player's properties and announces; from the last row on, every kill counts again.
struct StreakStep {
    // Null for a plain kill, which is announced but adds to no streak property.
    const char* property;
    KillStreakType type;
};

constexpr StreakStep StreakSteps[] = {{nullptr, KillStreakType::Kill},
                                      {PropertiesKeys::DoubleKillKey, KillStreakType::DoubleKill},
                                      {PropertiesKeys::TripleKillKey, KillStreakType::TripleKill},
                                      {PropertiesKeys::FourKillKey, KillStreakType::FourKill},
                                      {PropertiesKeys::FiveKillKey, KillStreakType::FiveKill},
                                      {PropertiesKeys::SixKillKey, KillStreakType::SixKill}};

}  // namespace

void KillStreakManager::Describe(Type<KillStreakManager>& type) {
    type.Field("content", &KillStreakManager::_content)
        .Readout("currentStreak", &KillStreakManager::_currentStreak)
        .Readout("comboTimeRemain", &KillStreakManager::_comboTimeRemain);
}

void KillStreakManager::OnEnable() {
    Listen(EventHandler::OnLocalKill, &KillStreakManager::OnLocalKill);
    Listen(EventHandler::OnLocalPlayerDeath, &KillStreakManager::OnLocalPlayerDeath);
}

void KillStreakManager::OnLocalKill(const KillInfo& killInfo) {
    const Ref<KillNotifierData> data = KillNotifierData::Instance();
    ++_currentStreak;
    // Without the configuration the window is 0, so the next `RunCombo` drops the streak again.
    _comboTimeRemain = data ? data->ComboInterval : 0;

    Player& player = QMNetwork::LocalPlayer();
    if (killInfo.ByHeadshot) {
        Enqueue(KillStreakType::Headshot, -1, killInfo);
        PlayerExtensions::PostHeadshot(player, 1);
    }

    // The count is capped at the table's length before it becomes an index: a streak of 2 picks
    // row 1, `DoubleKill`, while 6 and 9 both pick row 5, `SixKill`. The subtraction needs a count
    // of at least 1.
    const StreakStep& step = StreakSteps[std::min<std::size_t>(_currentStreak, std::size(StreakSteps)) - 1];
    if (step.property) player.SetCustomPropertyAdd(step.property, 1);
    Enqueue(step.type, _currentStreak, killInfo);
}

void KillStreakManager::Enqueue(KillStreakType type, int killId, const KillInfo& killInfo) {
    const Ref<KillNotifierData> data = KillNotifierData::Instance();
    KillStreakInfo* entry = data ? data->GetKillStreakInfo(type) : nullptr;
    if (!entry) return;

    entry->KillId = killId;
    entry->Info = killInfo;
    // The subtraction relies on `entry` pointing into `KillStreaks`. Queuing the place instead of
    // the pointer lets `GetQueueNotifier` check it against the list as it is by then.
    _queueNotifier.push_back(static_cast<std::size_t>(entry - data->KillStreaks.data()));
}

void KillStreakManager::OnLocalPlayerDeath() {
    _currentStreak = 0;
    _comboTimeRemain = -1;
}

void KillStreakManager::OnFrame() {
    Pace();
    RunCombo();
}

void KillStreakManager::Pace() {
    if (_timer > 0) {
        _timer -= Time::Delta();
        return;
    }

    _timer = -1;
    // A true result implies that the configuration was found, so it is used here without a check.
    if (CheckQueue()) _timer = KillNotifierData::Instance()->ShowInterval;
}

void KillStreakManager::RunCombo() {
    if (_comboTimeRemain > 0 && _currentStreak > 0) {
        _comboTimeRemain -= Time::Delta();
        return;
    }

    // Also runs on idle frames, so a streak set from outside lasts only while a combo window is
    // open.
    _currentStreak = 0;
    _comboTimeRemain = -1;
}

KillStreakInfo* KillStreakManager::GetQueueNotifier() {
    const Ref<KillNotifierData> data = KillNotifierData::Instance();
    if (_queueNotifier.empty() || !data) return nullptr;

    const std::size_t place = _queueNotifier.front();
    _queueNotifier.pop_front();
    return place < data->KillStreaks.size() ? &data->KillStreaks[place] : nullptr;
}

bool KillStreakManager::CheckQueue() {
    KillStreakInfo* info = GetQueueNotifier();
    const Ref<KillNotifierData> data = KillNotifierData::Instance();
    // An entry that lacks a prefab or parent is used up without being shown, and still counts as
    // handled, so `Pace` waits its interval.
    if (!info || !data->KillStrikeNotifierPrefab || !_content) return info != nullptr;

    Object& notifier = Instantiate(*data->KillStrikeNotifierPrefab, _content.Get());
    notifier.SetActive(true);
    if (auto* view = notifier.Find<UIKillNotifier>()) view->Show(info);
    return true;
}

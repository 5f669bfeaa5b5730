/*
 * Defines daily quests that advance during a match and need nothing from the app outside it. The
 * base class looks after the listener's lifetime and the description, while a concrete quest
 * supplies its type and, in Listen, the event it counts.
 */
#pragma once

#include "progression/quests/DailyQuestData.h"

/// A quest that counts one kind of match event. Its description takes the required amount as {0}.
class MatchQuestData : public DailyQuestData {
public:
    std::string Descrition() const override;

    bool UseInAppAction() const override { return false; }
    bool UseInLevelAction() const override { return true; }
    // Nothing is counted outside a level, so the app actions have nothing to start or end.
    void StartAppAction() override {}
    void FinalizeAppAction() override {}
    void StartLevelAction() override;
    void FinalizeLevelAction() override;

protected:
    /// Subscribes to the event, with `listener` as the owner.
    virtual void Listen(Engine::Tracked* listener) = 0;

private:
    // Holds a value exactly while the quest is listening. As a member it also ends the
    // subscription when the quest is destroyed, which matters because the callbacks capture the
    // quest's bare pointer.
    std::optional<Engine::Tracked> _listener;  ///< The subscription ends with it.
};

class DailyQuestWin : public MatchQuestData {
public:
    DailyQuestType QuestType() const override { return DailyQuestType::WinGames; }

private:
    void Listen(Engine::Tracked* listener) override;
};

class DailyQuestKills : public MatchQuestData {
public:
    DailyQuestType QuestType() const override { return DailyQuestType::Kills; }

private:
    void Listen(Engine::Tracked* listener) override;
};

class DailyQuestHeadKills : public MatchQuestData {
public:
    DailyQuestType QuestType() const override { return DailyQuestType::Headshots; }

private:
    void Listen(Engine::Tracked* listener) override;
};

class DailyQuestPickup : public MatchQuestData {
public:
    DailyQuestType QuestType() const override { return DailyQuestType::Pickup; }

private:
    void Listen(Engine::Tracked* listener) override;
};

// Counts rounds that end, won or lost; DailyQuestWin hears the same event but also asks for a
// local win.
class DailyQuestMatchs : public MatchQuestData {
public:
    DailyQuestType QuestType() const override { return DailyQuestType::PlayMatch; }

private:
    void Listen(Engine::Tracked* listener) override;
};

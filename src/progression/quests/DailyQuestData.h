#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"

enum class DailyQuestType { Empty, WinGames, Kills, Headshots, Pickup, PlayMatch };

/// A task that can be drawn as a quest. It watches the game and reports steps; a `DailyQuestItem` counts them.
class DailyQuestData : public Engine::Asset {
public:
    static void Describe(Engine::Type<DailyQuestData>& type);

    Engine::Event<int> NotifyCompletedHandler;  ///< Raised with the steps made.

    const std::string& UniqueId() const { return _uniqueId; }
    std::string Title() const { return _title.Text(); }
    virtual std::string Descrition() const { return _description.Text(); }
    const std::string& RawTitle() const { return _title.key; }
    const std::string& RawDescrition() const { return _description.key; }
    Engine::Sprite* Icon() const { return _icon; }
    int RequiredAmount() const { return _requireAmount; }
    int Weight() const { return _weight; }
    virtual DailyQuestType QuestType() const = 0;

    // Where it watches: in the menus, or in a level.
    virtual bool UseInAppAction() const = 0;
    virtual bool UseInLevelAction() const = 0;
    virtual void StartAppAction() = 0;
    virtual void FinalizeAppAction() = 0;
    virtual void StartLevelAction() = 0;
    virtual void FinalizeLevelAction() = 0;
    virtual void FinalizeAction();
    bool IsExcuteInLevelAction() const { return _isExcuteingInLevelAction; }

    virtual void NotifyCompleted(int amount) { NotifyCompletedHandler.Raise(amount); }

protected:
    bool _isExcuteingInLevelAction = false;

private:
    std::string _uniqueId;  ///< Its name in the save.
    Engine::TextKey _title, _description;
    Engine::Ref<Engine::Sprite> _icon;
    int _requireAmount = 0;
    int _weight = 0;
};

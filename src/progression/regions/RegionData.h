#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"
#include "framework/core/save/SaveValue.h"

/// One stretch of the campaign: a mission scene, played as a run of levels that count from 0.
class RegionData : public Engine::Asset, public QMFramework::ISaveable {
public:
    enum class SaveTag { Unlocked, CurrentLevel };

    static void Describe(Engine::Type<RegionData>& type);

    Engine::Event<int, int> OnSelectLevelChanged, OnCurrentLevelChanged;  ///< The old and the new level.
    Engine::Event<> OnLevelWin;
    Engine::Event<int> OnLevelCompleted;  ///< The current level was won, and is about to move on.
    Engine::Event<RegionData*> OnUnlocked;
    std::function<int(const RegionData&)> NumberProvider;  ///< Installed by the list that it belongs to.

    std::string Title() const { return _titleKey.Text(); }
    const std::string& SceneName() const { return _scene; }
    Engine::Sprite* SceneThumbnail() const { return _sceneThumbnail; }
    Engine::Sprite* SceneBackground() const { return _sceneBg; }
    int TotalLevel() const { return _totalLevels; }
    int LevelToUnlockNext() const { return _levelToUnlockNext; }
    bool Contains() const { return _contains; }

    /// Its place in its list, from 0; -1 outside any.
    int Number() const { return NumberProvider ? NumberProvider(*this) : -1; }
    std::string NumberString() const { return std::to_string(Number() + 1); }

    bool Unlocked() const { return _unlocked; }
    void Unlock();

    /// The first level that has not been won, or the last one.
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level);
    std::string CurrentLevelString() const { return std::to_string(_currentLevel + 1); }

    /// The level to play next; never beyond the current one.
    int SelecetdLevel();
    void SetSelecetdLevel(int level);

    /// The selected level was won.
    void Win();

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    static constexpr int NoSelection = -1;

    int WithinLevels(int level) const;

    Engine::TextKey _titleKey;
    bool _contains = false;
    bool _unlocked = false;
    std::string _scene;
    Engine::Ref<Engine::Sprite> _sceneThumbnail, _sceneBg;
    int _totalLevels = 40;
    int _levelToUnlockNext = 5;  ///< As shown, from 1.
    int _currentLevel = 0;
    int _selectedLevel = NoSelection;
};

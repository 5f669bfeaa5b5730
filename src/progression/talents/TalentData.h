#pragma once

#include <span>

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"
#include "framework/core/save/SaveValue.h"

class IParams;

namespace QMFramework {

enum class TalentType { MorePower, RapidFire, RapidReload, MoreBullets, MoreHealth, MoreCoin };

/// A permanent upgrade. Its strength and its combat score are polynomials in its level. The kinds are in Talents.h.
class TalentData : public Engine::Asset, public ISaveable {
public:
    enum class SaveTag { CurrentLevel };

    static void Describe(Engine::Type<TalentData>& type);

    /// The polynomial with these coefficients, the constant first.
    static float CalcStat(float level, std::span<const float> coefficients);

    /// The old and the new level; the new strength holds already. Loading does not raise it.
    Engine::Event<int, int> TalentLevelChanged;

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level);
    void Upgrade() { SetCurrentLevel(_currentLevel + 1); }
    int MaxLevel() const { return _maxLevel; }
    bool Owned() const { return _currentLevel > 0; }
    bool IsMax() const { return _currentLevel >= _maxLevel; }
    bool IsNextMax() const { return _currentLevel + 1 >= _maxLevel; }

    virtual QMFramework::TalentType TalentType() const = 0;
    /// Improves a weapon's stats, if it is that sort of talent.
    void Apply(IParams& params) const { Improve(params); }
    /// The value as this talent improves it, if it is of that type.
    float Apply(QMFramework::TalentType type, float value) const;

    int CurrentScore() const { return _currentScore; }
    int GetLevelScore(int level) const;
    /// The strength at a level as the player reads it: "+12%".
    std::string GetLevelVal(int level) const;
    std::string GetCurrentLevelVal() const { return GetLevelVal(_currentLevel); }

    const std::string& UniqueId() const { return _uniqueId; }
    int DropRate() const { return _dropRate; }
    std::string Title() const { return _titleKey.Text(); }
    std::string Description() const { return _descriptionKey.Text(); }
    std::string PropertyName() const { return _propertyNameKey.Text(); }
    const std::string& RawTitle() const { return _titleKey.key; }
    const std::string& RawDescription() const { return _descriptionKey.key; }
    /// No kind has more to say than its `Description`.
    std::string GetTalentDescription() const { return {}; }
    Engine::Sprite* Icon() const { return _icon; }
    Engine::Sprite* Thumbnail() const { return _thumbnail; }

    SaveValue Save(SaveDocument& document) override;
    void Load(const SaveValue& saved, SaveDocument& document) override;

protected:
    virtual void Improve(IParams&) const {}
    /// The factor that it applies at the current level, less 1.
    virtual float Gain() const { return _multiplier; }

    std::vector<float> _coefficients;  ///< Of its strength. Each kind has its own name for them in content.
    float _multiplier = 0;             ///< Its strength at the current level.

private:
    float StrengthAt(int level) const;
    void CalcSpecificStat(int level);

    std::string _uniqueId;
    Engine::TextKey _titleKey, _descriptionKey, _propertyNameKey;
    int _maxLevel = 0;
    int _dropRate = 0;  ///< Its weight in the random pick.
    Engine::Ref<Engine::Sprite> _icon, _thumbnail;
    std::vector<float> _scoreCoefficients;
    Engine::TextKey _strValFormat;

    int _currentLevel = 0;
    int _currentScore = 0;
};

}  // namespace QMFramework

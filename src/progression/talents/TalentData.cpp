/*
 * Holds one talent's level with the score and strength worked out from it. Both are polynomials in
 * the level, cached by CalcSpecificStat whenever the level is set or loaded. SetCurrentLevel
 * raises its event after that, so listeners read the new values, while Load restores the level
 * silently.
 */
#include "progression/talents/TalentData.h"

#include <utility>

#include "engine/core/Format.h"
#include "progression/items/Params.h"

using namespace Engine;

namespace QMFramework {

void TalentData::Describe(Type<TalentData>& type) {
    type.Field("uniqueId", &TalentData::_uniqueId)
        .Field("titleKey", &TalentData::_titleKey)
        .Field("descriptionKey", &TalentData::_descriptionKey)
        .Field("propertyNameKey", &TalentData::_propertyNameKey)
        .Field("maxLevel", &TalentData::_maxLevel)
        .Field("dropRate", &TalentData::_dropRate)
        .Field("icon", &TalentData::_icon)
        .Field("thumbnail", &TalentData::_thumbnail)
        .Field("scoreCoefficients", &TalentData::_scoreCoefficients)
        .Field("strValFormat", &TalentData::_strValFormat);
}

float TalentData::CalcStat(float level, std::span<const float> coefficients) {
    float sum = 0, power = 0;
    // The coefficients start at the constant term: {2, 3} at level 4 gives 2 + 3 * 4 = 14.
    for (const float coefficient : coefficients) sum += coefficient * std::pow(level, power++);
    return sum;
}

void TalentData::SetCurrentLevel(int level) {
    if (level == _currentLevel) return;

    const int oldLevel = std::exchange(_currentLevel, level);
    CalcSpecificStat(level);
    TalentLevelChanged.Raise(oldLevel, level);
}

float TalentData::Apply(QMFramework::TalentType type, float value) const {
    // Another type's value comes back unchanged, so one value can be passed through many talents
    // in turn.
    return type == TalentType() ? Boosted(value, Gain()) : value;
}

int TalentData::GetLevelScore(int level) const {
    return Math::ToInt(CalcStat(static_cast<float>(level), _scoreCoefficients));
}

std::string TalentData::GetLevelVal(int level) const {
    return Format(_strValFormat.Text(), StrengthAt(level));
}

SaveValue TalentData::Save(SaveDocument&) {
    return SaveObject{{SaveTag::CurrentLevel, _currentLevel}};
}

void TalentData::Load(const SaveValue& saved, SaveDocument&) {
    // A saved level of 12 with a maximum of 10 loads as 10.
    _currentLevel = Math::Clamp(saved[SaveTag::CurrentLevel].AsInt(), 0, _maxLevel);
    CalcSpecificStat(_currentLevel);
}

float TalentData::StrengthAt(int level) const {
    // Without the test, the constant term would give strength at level 0.
    return level > 0 ? CalcStat(static_cast<float>(level), _coefficients) : 0;
}

void TalentData::CalcSpecificStat(int level) {
    _currentScore = level > 0 ? GetLevelScore(level) : 0;
    _multiplier = StrengthAt(level);
}

}  // namespace QMFramework

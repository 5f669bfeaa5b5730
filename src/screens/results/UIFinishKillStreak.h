#pragma once

#include "engine/scene/Component.h"
#include "match/modes/KillStreakType.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

/// What one line of the results pays: a count of a feat at its price.
struct FinishUIRewardItem {
    std::string Name;
    int Quantity = 0;
    int Prize = 0;  ///< Coins for each.
    int SubTotal = 0;
};

/// A badge of the results: a streak's icon and name, with how often it was reached.
class UIFinishKillStreak : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFinishKillStreak>& type);

    /// A feat that has no announcement hides the badge.
    void Set(KillStreakType type, int count, bool showCount);

private:
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _txtName, _txtCount;
};

/// A reward line of the results: how many, of what, for how much.
class UIFinishRewardItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFinishRewardItem>& type);

    void Set(int quantity, const std::string& name, int amount);

private:
    Engine::Ref<Engine::Label> _txtQuantiy, _txtName, _txtAmount;
};

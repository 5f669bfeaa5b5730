#pragma once

#include "engine/canvas/Label.h"
#include "services/backend/StatisticItemData.h"

/// A label that shows one number of a statistic.
class UIStatisticItemDataBase : public Engine::Component {
public:
    static void Describe(Engine::Type<UIStatisticItemDataBase>& type);

protected:
    /// Shows the number in the format, or else the plain text.
    void Show(int number, std::string plain) const;

    Engine::Ref<StatisticItemData> _item;
    Engine::Ref<Engine::Label> _txtValue;
    std::string _format;  ///< With {0} for the number; may be empty.
};

/// The player's place on the leaderboard, or a dash.
class UIStatisticItemDataRank : public UIStatisticItemDataBase {
    void OnEnable() override;
    void ShowRank() const;
};

/// The player's total, as it was when this was enabled.
class UIStatisticItemDataValue : public UIStatisticItemDataBase {
    void OnEnable() override;
};

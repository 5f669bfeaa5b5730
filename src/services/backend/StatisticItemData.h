#pragma once

#include "progression/items/ItemData.h"

/// How the backend combines the values it is sent: it keeps the latest, or adds them up.
enum class StatisticAggregationMethod { Last, Sum };

/// A lifetime total that has a leaderboard. It remembers what the backend has yet to hear, and the player's place.
class StatisticItemData : public ItemData {
public:
    enum class SaveTag { PendingAmount, Rank, RankValue };

    static constexpr int NoRank = -1;

    static void Describe(Engine::Type<StatisticItemData>& type);

    Engine::Event<StatisticItemData*> OnStatisticItemAmountChanged;
    Engine::Event<int, int> OnRankChanged;  ///< The old and the new rank.

    const std::string& StatisticName() const { return _statisticName; }
    int MaxQuantity() const override { return std::numeric_limits<int>::max(); }

    /// What the next submit sends.
    int PendingAmount() const { return _pendingAmount; }
    /// The backend has accepted this amount.
    void SubmitSuccess(int sent);

    /// From 1.
    int Rank() const { return _rank; }
    void SetRank(int rank);
    /// The value that the backend holds for the player, as last known.
    int RankValue() const { return _rankValue; }
    void SetRankValue(int value) { _rankValue = value; }
    /// Asks the backend for both, unless the rank has changed only lately.
    void UpdateRank();

protected:
    void OnAmountChanged(int oldAmount, int newAmount) override;
    void SaveTo(QMFramework::SaveObject& saved, QMFramework::SaveDocument& document) override;
    void LoadFrom(const QMFramework::SaveObject& saved, QMFramework::SaveDocument& document) override;

private:
    std::string _statisticName;
    StatisticAggregationMethod _aggregation = StatisticAggregationMethod::Last;
    float _updateInterval = 300;  ///< Seconds of game time.

    int _pendingAmount = 0;
    int _rank = NoRank;
    int _rankValue = 0;
    double _lastUpdateTime = 0;  ///< When the rank last changed; 0 for never.
};

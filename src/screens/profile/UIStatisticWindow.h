#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIWindow.h"
#include "services/backend/BackendStatistic.h"

namespace Engine {
class Label;
class ScrollView;
class Toggle;
class UIImage;
}  // namespace Engine

class StatisticItemData;

/// One tab of the leaderboards: the statistic that it shows.
class UIStatisticItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIStatisticItem>& type);

    Engine::Event<StatisticItemData*> OnSelected;

    StatisticItemData* Data() const { return _data; }
    void OnToggleValueChanged(bool on);
    /// Switches the tab on, which reports it unless it was on already.
    void Selected();

private:
    Engine::Ref<StatisticItemData> _data;
    Engine::Ref<Engine::Toggle> _toggle;
};

/// One place of a leaderboard: a medal or a number, the player's flag, avatar, name and value. The player's own entry
/// is marked, and shows the name and avatar that the player has now.
class UIStatisicRankItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIStatisicRankItem>& type);

    static constexpr int MinGeneratedName = 10000, MaxGeneratedName = 1000000;

    const BackendStatisticPlayer* Data() const { return _data ? &*_data : nullptr; }
    void Set(const BackendStatisticPlayer& entry);
    void UpdateUI();

private:
    /// The background, medal or number of a place counted from 1.
    void ShowPlace(int position) const;
    /// The player's own entry takes the name and avatar that the player has now.
    void ShowPlayer(BackendStatisticPlayer& entry) const;

    Engine::Ref<Engine::UIImage> _bg;
    Engine::Color _bgColor1, _bgColor2, _bgColor3, _bgColor4;
    Engine::Ref<Engine::Object> _myObject;
    std::vector<Engine::Ref<Engine::Object>> _rankIcons;
    Engine::Ref<Engine::Label> _rankText;
    Engine::Ref<Engine::UIImage> _countryFlag;
    Engine::Ref<Engine::UIImage> _avatar;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::Label> _pointValue;
    std::optional<BackendStatisticPlayer> _data;
};

/// The leaderboards of the lifetime totals, one tab each, with the player's own place below. It keeps the statistic it
/// showed across visits.
class UIStatisticWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIStatisticWindow>& type);

    StatisticItemData* Current() const { return _current; }
    const std::vector<Engine::Ref<UIStatisicRankItem>>& Rows() const { return _rankItems; }

    /// Shows a statistic, and scrolls the table to the top.
    void OnSelectItem(StatisticItemData* statistic);
    /// Reloads nothing for the statistic shown, unless forced.
    void OnSelectItem(StatisticItemData* statistic, bool force);
    /// Reads the page again, past the cache.
    void OnRefresh();

private:
    void OnEnable() override;
    void OnLoggedIn(bool ok);
    /// Asks for the page of the current statistic. Only the answer to the latest request is shown.
    void Load(bool force);
    void ShowPage(int request, bool ok, const BackendStatistic* page);
    void UpdateMyRank();
    void ShowOnly(const Engine::Ref<Engine::Object>& shown) const;

    std::vector<Engine::Ref<UIStatisticItem>> _statisticItems;
    Engine::Ref<Engine::Object> _tableGo, _loadingGo, _emptyGo;
    Engine::Ref<Engine::ScrollView> _scroll;
    Engine::Ref<UIStatisicRankItem> _rankItemTemplate;
    Engine::Ref<UIStatisicRankItem> _myRankItem;
    std::vector<Engine::Ref<UIStatisicRankItem>> _rankItems;
    Engine::Ref<StatisticItemData> _current;
    int _request = 0;        ///< The number of the latest request.
    bool _awaiting = false;  ///< The latest request has not been shown yet.
};

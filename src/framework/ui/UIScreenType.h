#pragma once

namespace QMFramework {

/// The screens of the menu scene.
enum class UIScreenType {
    Home,
    Shop,
    Map,
    Option,
    PackStore,
    DailyBonus,
    PlayerInfo,
    LeadBoard,
    Skills,
    MapSelection,
    Cases
};

}  // namespace QMFramework

/*
 * Gives the ad code one shared vocabulary for placements, banner positions and kinds of ad. The
 * controller passes on `EnumName` of a placement, so renaming a member changes the reported text.
 */
#pragma once

// A placement reaches providers and analytics as its member's name.

enum class VideoLocation {
    None,
    Home,
    Map,
    Shop,
    LevelEnd,
    BuyEnergy,
    NotEnoughEnergy,
    TournamentEnergy,
    VideoBonusPopup,
    NotEnoughCurrency,
    SpinBonus,
    LevelUp,
    DailyObjectiveReroll,
    ReduceDeliveryTime,
    PowerupPopup,
    WeaponTry,
    Relive,
    Upgrade
};

enum class IntersitialLocation { NoLocation, HUB, MoreGame, GameEnd, GamePause, DailyBonus };

enum class BannerPosition { Top, Bottom, Center };

enum class AdType { Banner, Interstitial, Video, NativeBanner, Native };

#pragma once

/// The feats that a match announces and rewards.
enum class KillStreakType {
    Kill,
    Headshot,
    Assist,
    DoubleKill,
    TripleKill,
    FourKill,
    FiveKill,
    SixKill,
    Knife,
    FirstBlood,
    FirstPlace,
    SecondPlace,
    ThirdPlace
};

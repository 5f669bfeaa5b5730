#pragma once

/// The feats that a match announces and rewards. It stands with the match's records rather than with the streaks,
/// because the match's configuration holds it in its reward table.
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

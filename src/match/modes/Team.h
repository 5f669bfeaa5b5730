#pragma once

/// A side in a round: `None` is no side, and `All` stands for both, as on a spawn point that is no team's own.
enum class Team { None, Team1, Team2, All };

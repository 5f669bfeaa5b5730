#pragma once

enum class Team { None, Team1, Team2, All };

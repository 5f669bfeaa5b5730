#pragma once

enum class GameMode { TDM };

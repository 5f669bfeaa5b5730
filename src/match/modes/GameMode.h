#pragma once

/// The kinds of round that a room plays; the room keeps the name of its kind among its properties.
enum class GameMode { TDM };

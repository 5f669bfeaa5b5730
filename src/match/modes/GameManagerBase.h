#pragma once

#include "framework/core/Singleton.h"

/// A base for the one manager of a game mode.
class GameManagerBase : public QMFramework::Singleton<GameManagerBase> {};

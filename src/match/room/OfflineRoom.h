#pragma once

#include "engine/scene/Component.h"

enum class GameMode;

/// Gives a match scene a room when it was not entered through the level start.
class OfflineRoom : public Engine::Component {
public:
    static void Describe(Engine::Type<OfflineRoom>& type);

    OfflineRoom();

private:
    void OnCreate() override;

    GameMode _gameMode;   ///< `GameMode::TDM` unless the scene names another.
    int _gameTime = 180;  ///< Seconds.
    std::uint8_t _maxPlayer = 6;
};

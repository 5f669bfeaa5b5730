#pragma once

#include "engine/scene/Component.h"
#include "match/modes/GameMode.h"

/// Gives a match scene a room when it was not entered through the level start.
class OfflineRoom : public Engine::Component {
public:
    static void Describe(Engine::Type<OfflineRoom>& type);

private:
    void OnCreate() override;

    GameMode _gameMode = GameMode::TDM;
    int _gameTime = 180;  ///< Seconds.
    std::uint8_t _maxPlayer = 6;
};

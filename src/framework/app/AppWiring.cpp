// The shell's calls into the rest of the game.

#include "framework/app/App.h"

namespace QMFramework {

void App::NewGame() {
    _firstSession = true;
}

bool App::PrepareLevel() {
    return SelectedScene() != nullptr;
}

}  // namespace QMFramework

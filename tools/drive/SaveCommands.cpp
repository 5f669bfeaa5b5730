#include "drive/Driver.h"
#include "framework/app/App.h"

using namespace QMFramework;

namespace Drive {
namespace {

void ShowSave(Driver& driver, const Arguments&) {
    if (!App::IsVaild()) throw Failure("the game has not booted yet");
    driver.Answer(SaveValue(App::CreateGameSaveDocument().Root).ToJson());
}

}  // namespace

DRIVE_COMMAND(ShowSave, "save");

}  // namespace Drive

/*
 * Script commands that set an item's amount in the inventory and answer with the whole save as
 * JSON, both only once the game has booted.
 */
#include "drive/Driver.h"
#include "framework/app/App.h"
#include "progression/items/Inventory.h"

using namespace QMFramework;

namespace Drive {
namespace {

void RequireBoot() {
    if (!App::IsVaild()) throw Failure("the game has not booted yet");
}

void Give(Driver&, const Arguments& arguments) {
    RequireBoot();
    ItemData* item = App::Inventory().Find(arguments[0]);
    if (!item) throw Failure(fmt::format("no item has the id {:?}", arguments[0]));
    // The number is passed on as the amount itself, without reading what is already held.
    item->SetAmount(Engine::Math::ToInt(arguments.Number(1)));
}

void ShowSave(Driver& driver, const Arguments&) {
    RequireBoot();
    driver.Answer(SaveValue(App::CreateGameSaveDocument().Root).ToJson());
}

}  // namespace

DRIVE_COMMAND(Give, "give ID N");
DRIVE_COMMAND(ShowSave, "save");

}  // namespace Drive

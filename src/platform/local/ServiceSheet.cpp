/*
 * Opens a dialog over the paused game and reports its outcome. Confirm sets a flag and destroys
 * the sheet, Cancel just destroys it, and OnDestroy sends the answer, so a sheet that goes away
 * for another reason counts as declined.
 */
#include "platform/local/ServiceSheet.h"

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/core/Mailbox.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Platform {

REGISTER_TYPE(ServiceSheet);

void ServiceSheet::Describe(Type<ServiceSheet>& type) {
    type.Method("Confirm", &ServiceSheet::Confirm).Method("Cancel", &ServiceSheet::Cancel);
}

ServiceSheet& ServiceSheet::Open(std::string_view templateName, std::function<void(bool)> answer) {
    Object& root = Instantiate(Content::Template(templateName));
    root.KeepAcrossScenes();
    Application::PauseUnder(root);
    Input::FreeMouseWhileActive(root);

    auto& sheet = root.Require<ServiceSheet>();
    sheet._answer = std::move(answer);
    return sheet;
}

void ServiceSheet::Confirm() {
    _confirmed = true;
    Destroy(Owner());
}

void ServiceSheet::OnFrame() {
    // On the release, which the menus underneath would otherwise take for their own.
    if (Input::WasReleased(Key::Escape)) Cancel();
}

void ServiceSheet::OnDestroy() {
    // The answer and the flag travel in the message, since the sheet is going away and cannot be
    // asked later.
    if (_answer) Mailbox::Post(std::bind_front(std::move(_answer), _confirmed));
}

}  // namespace Platform

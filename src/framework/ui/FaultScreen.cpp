/*
 * Tells the player that the game's files are damaged and offers a button to quit. `Show` builds
 * the scene's JSON in code, adds it to the content and loads it at once, so the screen needs no
 * scene file of its own. The button finds its way back to `Quit` by name.
 */
#include "framework/ui/FaultScreen.h"

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(FaultScreen);

void FaultScreen::Describe(Type<FaultScreen>& type) {
    // Together with the type's name this must match the "FaultScreen.Quit" in the button's
    // `onClick`.
    type.Method("Quit", &FaultScreen::Quit);
}

void FaultScreen::Show(const std::string& fault) {
    static int shown = 0;
    // A new number per call, so a second fault does not add its scene under a path already taken.
    const std::string name = fmt::format("FaultScreen{}", ++shown);
    // As a `Json` value the text is dumped with its quotes and escapes. A quote, backslash or line
    // break in `fault` would otherwise break the scene's JSON.
    const Json text = fmt::format("The game's files are damaged, so it cannot start.\n\n{}", fault);
    Content::AddFile(fmt::format("scenes/{}.json", name), fmt::format(R"({{ "children": [
      {{ "name": "FaultScreen", "components": {{ "FaultScreen": {{}}, "Canvas": {{}} }}, "children": [
        {{ "name": "Backdrop", "anchor": "fill", "components": {{ "UIImage": {{ "color": "#14181F" }} }} }},
        {{ "name": "Fault", "anchor": "fill", "margins": [96, 96, 96, 200],
           "components": {{ "Label": {{ "text": {}, "size": 26, "color": "#E8ECF2", "wrap": true }} }} }},
        {{ "name": "Quit", "anchor": "bottom", "at": [0, 72], "size": [240, 72],
           "components": {{ "UIImage": {{ "color": "#C8443A", "radius": 12 }}, "Button": {{ "onClick": "FaultScreen.Quit" }} }},
           "children": [{{ "name": "Label", "anchor": "fill",
             "components": {{ "Label": {{ "text": "Quit", "size": 28, "color": "#FFFFFF", "align": "Center",
                                          "verticalAlign": "Middle" }} }} }}] }}
      ] }}
    ] }})",
                                                                      text.Dump()));
    Scene::LoadNow(name);
}

void FaultScreen::Quit() {
    Application::Quit();
}

}  // namespace QMFramework

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace QMFramework {

/// What the game shows when its own files are faulty: the fault, which names the file and the place, and a way to
/// quit. It is made of plain parts that need no template, colour or text of the content, since those may be the fault.
class FaultScreen final : public Engine::Component {
public:
    static void Describe(Engine::Type<FaultScreen>& type);

    /// Takes the place of the scene.
    static void Show(const std::string& fault);

    void Quit();
};

}  // namespace QMFramework

/*
 * Lets a test build a canvas from JSON and touch it as a user would. A finger injects a pointer
 * change and runs a frame for each step, so the canvas has handled one step before the next
 * begins, and the steps can be chained.
 */
#pragma once

#include "engine/input/InputEvents.h"
#include "support/Testing.h"

namespace Testing {

/// A canvas with these objects on it, given as the JSON text between the brackets of a list.
class TestCanvas {
public:
    explicit TestCanvas(const std::string& children)
        : _root(Spawn(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}")) {}

    Engine::Object& Root() const { return _root; }
    Engine::Object& operator[](std::string_view name) const { return *Engine::Ref(_root.FindDescendant(name)); }

    template <class T>
    T& Get(std::string_view name) const {
        return (*this)[name].Require<T>();
    }

private:
    Engine::Object& _root;
};

/// Each of its steps takes a frame.
class Finger {
public:
    explicit Finger(int id = 0) : _id(id) {}

    Finger& Down(Engine::Vec2 position) { return Do(Engine::Input::PointerPhase::Down, position); }
    // The delta counts from the last step's position, which Do stores: Down at (640, 360), then
    // moves of (2, 0) and (500, 300), end at (1142, 660).
    Finger& Move(Engine::Vec2 delta) { return Do(Engine::Input::PointerPhase::Move, _position + delta); }
    Finger& Up() { return Do(Engine::Input::PointerPhase::Up, _position); }
    Finger& Cancel() { return Do(Engine::Input::PointerPhase::Cancel, _position); }
    Finger& Tap(Engine::Vec2 position) { return Down(position).Up(); }

private:
    Finger& Do(Engine::Input::PointerPhase phase, Engine::Vec2 position) {
        _position = position;
        Engine::Input::Inject(Engine::Input::PointerChange{phase, _id, position});
        RunFrames();
        return *this;
    }

    int _id;
    Engine::Vec2 _position;
};

}  // namespace Testing

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Switch.h"

namespace Engine {

class Reader;

/// The named axes and buttons, with the keys and mouse motion that content/settings binds to them.
class NamedInputs {
public:
    using Keys = std::array<Switch, KeyCount>;

    struct NamedAxis {
        std::string name;
        std::vector<Key> positive, negative;
        Vec3 perMouseUnit;  ///< Per pixel to the right, per pixel up, and per notch of the wheel.
        float value = 0, fromKeys = 0, motion = 0;
    };

    struct NamedButton {
        std::string name;
        std::vector<Key> keys;
        bool byControl = false, byKeys = false;
        Switch state;

        void Update() { state.Set(byControl || byKeys); }
    };

    NamedInputs();

    // Both add a name that is not known yet.
    NamedAxis& AxisNamed(std::string_view name);
    NamedButton& ButtonNamed(std::string_view name);

    void FollowKeys(const Keys& keys);
    /// Drops what controls and code have set, as their pointers are cancelled too.
    void ReleaseControls();
    void AddMouseMotion(Vec3 pixelsAndNotches);

    std::vector<NamedAxis> axes;
    std::vector<NamedButton> buttons;

private:
    void ReadBindings(const Reader& in);
};

}  // namespace Engine

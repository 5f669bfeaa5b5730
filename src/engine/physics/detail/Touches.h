#pragma once

#include <map>

#include "engine/physics/detail/Solid.h"

namespace Engine::Physics {

/// Remembers which solids touch, and tells their objects when that begins, lasts and ends. There is one for contacts
/// and one for triggers.
class Touches {
public:
    enum class Kind { Contact, Trigger };

    explicit Touches(Kind kind) : _kind(kind) {}

    /// Says that the two touch in this step. `normal` points out of `b`.
    void Confirm(Solid& a, Solid& b, Vec3 point = {}, Vec3 normal = {});
    /// Ends the step. A pair that was not confirmed has parted if either is gone, or `wasTested` for either.
    void Report(bool (*wasTested)(const Solid&));
    /// Runs the hooks for what `Report` found. They may destroy anything.
    void Tell();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Touch {
        Ref<Collider> a, b;
        Vec3 point, normal;
        Phase phase = Phase::Enter;
        bool isConfirmed = false;
    };

    void Tell(Phase phase, const Collision& collision) const;

    Kind _kind;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Touch> _touches;  ///< By the serials of `a` and `b`.
    std::vector<Touch> _news;
};

}  // namespace Engine::Physics

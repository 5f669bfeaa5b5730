/*
 * Gives each `Tracked` a slot and the slot's current generation. Expiry raises the generation, so
 * handles copied earlier stop matching even after the slot goes to a new object.
 */
#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

}  // namespace

Tracked::Tracked() {
    Slots& slots = Global<Slots>();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that `Handle::IsAlive` reads is
        // renewed. Generations start at 1 because 0 marks the empty handle.
        Handle::generations = slots.generations.data();
    }
    _handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

std::string Tracked::LogName() const {
    return ShortTypeName(typeid(*this));
}

void Tracked::Expire() {
    // The destructor may follow an earlier call; raising the generation again would kill whichever
    // object has the slot by then.
    if (!_handle.IsAlive()) return;

    Slots& slots = Global<Slots>();
    // A slot that has used up its generations is retired.
    if (++slots.generations[_handle.slot] != 0) slots.free.push_back(_handle.slot);
}

void Detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = ShortTypeName(pointerType);
    // The type passed in is that of a pointer, since `typeid` rejects an incomplete `T`; this
    // drops the star.
    name.pop_back();
    throw DeadReference(fmt::format("used {} reference to {}", wasSet ? "a dead" : "an empty", name));
}

void ReportFailure(const Tracked* culprit, const std::exception& failure) {
    Log::Error("{}: {}", culprit ? culprit->LogName() : "a callback", failure.what());
}

}  // namespace Engine

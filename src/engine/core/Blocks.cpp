#include "engine/core/Blocks.h"

#include <array>
#include <new>
#include <utility>

#include "engine/core/Global.h"

namespace Engine::Blocks {
namespace {

constexpr std::size_t Step = 64, Largest = 1024;

struct Free {
    Free* next;
};

/// The freed blocks of each multiple of `Step`.
using Lists = std::array<Free*, Largest / Step>;

std::size_t ListOf(std::size_t size) {
    return (size + Step - 1) / Step - 1;
}

}  // namespace

// Under the sanitizers every block is the heap's, so that a use after freeing is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Recycles = false;
#else
constexpr bool Recycles = true;
#endif

void* Take(std::size_t size) {
    if (!Recycles || size == 0 || size > Largest) return ::operator new(size);

    Free*& first = Global<Lists>()[ListOf(size)];
    if (!first) return ::operator new((ListOf(size) + 1) * Step);
    return std::exchange(first, first->next);
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!Recycles || size == 0 || size > Largest) return ::operator delete(block);

    Free*& first = Global<Lists>()[ListOf(size)];
    first = ::new (block) Free{first};
}

}  // namespace Engine::Blocks

#pragma once

#include <cstddef>

namespace Engine {

/// Recycles the memory of small, short-lived things that come and go in their hundreds a second, such as the frames
/// of sequences: a freed block waits on a list of blocks of its size for the next one of that size. Larger blocks go
/// to the heap. Main thread only.
namespace Blocks {

void* Take(std::size_t size);
/// `size` is the one the block was taken with.
void Give(void* block, std::size_t size) noexcept;

}  // namespace Blocks

}  // namespace Engine

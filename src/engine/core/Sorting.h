#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace Engine {

/// Sorts by a key and keeps equals in the order they had, as `std::ranges::stable_sort` does, but in room of its own
/// that the caller keeps: once that has grown, sorting allocates nothing.
template <class T, class Key>
void StableSort(std::vector<T>& items, std::vector<T>& room, Key key) {
    const auto less = [&key](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); };
    const std::size_t count = items.size();
    if (std::ranges::is_sorted(items, less)) return;

    // Short runs by insertion, then runs of twice the width merged back and forth between the two.
    constexpr std::size_t Run = 16;
    for (std::size_t begin = 0; begin < count; begin += Run) {
        const auto first = items.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = items.begin() + static_cast<std::ptrdiff_t>(std::min(begin + Run, count));
        for (auto next = first + 1; next < last; ++next) {
            T item = std::move(*next);
            auto place = next;
            for (; place != first && less(item, *(place - 1)); --place) *place = std::move(*(place - 1));
            *place = std::move(item);
        }
    }
    if (count <= Run) return;

    room.resize(count);
    T* from = items.data();
    T* to = room.data();
    for (std::size_t width = Run; width < count; width *= 2) {
        for (std::size_t begin = 0; begin < count; begin += 2 * width) {
            const std::size_t middle = std::min(begin + width, count), end = std::min(begin + 2 * width, count);
            std::merge(std::make_move_iterator(from + begin), std::make_move_iterator(from + middle),
                       std::make_move_iterator(from + middle), std::make_move_iterator(from + end), to + begin, less);
        }
        std::swap(from, to);
    }
    if (from != items.data()) std::move(from, from + count, items.data());
    room.clear();
}

}  // namespace Engine

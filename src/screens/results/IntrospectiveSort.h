#pragma once

#include <bit>
#include <span>
#include <utility>

/// An unstable in-place sort whose handling of ties is fixed, because the team's places depend on it: short runs are
/// insertion-sorted, which keeps tied entries in list order; two and three entries are compared and exchanged in fixed
/// pairs; longer runs are partitioned about a median of three, and fall back to a heap sort when they nest too deep.
/// `compare(a, b)` is below 0 when `a` goes first. An exchange happens only when the later entry strictly goes first.
template <class T, class Compare>
void IntrospectiveSort(std::span<T> items, Compare compare) {
    constexpr int InsertionRun = 16;

    const auto swapIfGreater = [&](int i, int j) {
        if (i != j && compare(items[i], items[j]) > 0) std::swap(items[i], items[j]);
    };
    const auto insertionSort = [&](int lo, int hi) {
        for (int i = lo; i < hi; ++i) {
            T item = std::move(items[i + 1]);
            int j = i;
            for (; j >= lo && compare(item, items[j]) < 0; --j) items[j + 1] = std::move(items[j]);
            items[j + 1] = std::move(item);
        }
    };
    const auto downHeap = [&](int i, int n, int lo) {
        T item = std::move(items[lo + i - 1]);
        while (i <= n / 2) {
            int child = 2 * i;
            if (child < n && compare(items[lo + child - 1], items[lo + child]) < 0) ++child;
            if (!(compare(item, items[lo + child - 1]) < 0)) break;
            items[lo + i - 1] = std::move(items[lo + child - 1]);
            i = child;
        }
        items[lo + i - 1] = std::move(item);
    };
    const auto heapSort = [&](int lo, int hi) {
        const int n = hi - lo + 1;
        for (int i = n / 2; i >= 1; --i) downHeap(i, n, lo);
        for (int i = n; i > 1; --i) {
            std::swap(items[lo], items[lo + i - 1]);
            downHeap(1, i - 1, lo);
        }
    };
    const auto partition = [&](int lo, int hi) {
        const int middle = lo + (hi - lo) / 2;
        swapIfGreater(lo, middle);
        swapIfGreater(lo, hi);
        swapIfGreater(middle, hi);
        const T pivot = items[middle];
        std::swap(items[middle], items[hi - 1]);
        int left = lo, right = hi - 1;
        while (left < right) {
            while (compare(items[++left], pivot) < 0) {
            }
            while (compare(pivot, items[--right]) < 0) {
            }
            if (left >= right) break;
            std::swap(items[left], items[right]);
        }
        if (left != hi - 1) std::swap(items[left], items[hi - 1]);
        return left;
    };
    const auto sort = [&](auto& self, int lo, int hi, int depthLimit) -> void {
        while (hi > lo) {
            const int size = hi - lo + 1;
            if (size == 2) return swapIfGreater(lo, hi);
            if (size == 3) {
                swapIfGreater(lo, hi - 1);
                swapIfGreater(lo, hi);
                return swapIfGreater(hi - 1, hi);
            }
            if (size <= InsertionRun) return insertionSort(lo, hi);
            if (depthLimit == 0) return heapSort(lo, hi);

            const int pivot = partition(lo, hi);
            self(self, pivot + 1, hi, --depthLimit);
            hi = pivot - 1;
        }
    };

    if (items.size() < 2) return;
    const int count = static_cast<int>(items.size());
    sort(sort, 0, count - 1, 2 * static_cast<int>(std::bit_width(static_cast<unsigned>(count))));
}

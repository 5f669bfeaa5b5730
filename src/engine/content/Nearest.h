#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Reader.h"

namespace Engine {

/// The match that is fewest steps below `top`, or `top` itself; null when there is none. Two equally near ones are an
/// error. `addChildren(node, list)` appends a node's children.
template <class Node, class AddChildren, class Match>
Node* FindNearest(Node& top, AddChildren addChildren, Match match, const Reader& in) {
    for (std::vector<Node*> level{&top}; !level.empty();) {
        Node* found = nullptr;
        std::vector<Node*> next;
        for (Node* node : level) {
            addChildren(*node, next);
            if (!match(*node)) continue;
            if (found) in.Fail("this fits several objects; name one, or give more of its path");
            found = node;
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

/// Splits at the first separator; the second half is empty when there is none.
inline std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

}  // namespace Engine

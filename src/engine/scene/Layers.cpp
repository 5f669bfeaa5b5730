/*
 * Turns the layer names of the content settings into indices and bit masks, and back. A layer's
 * index is its place in the "layers" list, so reordering that list changes the bit each name
 * stands for.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Content.h"

namespace Engine {
namespace {

const Json& LayerNames() {
    return Content::Table("settings")["layers"];
}

}  // namespace

int Layers::Find(std::string_view name) {
    const Json::Array& names = LayerNames().Items();
    const auto found = std::ranges::find(names, name, &Json::AsString);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::Name(int layer) {
    return LayerNames()[static_cast<std::size_t>(layer)].AsString();
}

int Layers::Read(const Reader& in) {
    const int layer = Find(in.AsString());
    // The list may be longer than a mask has bits, so a name at place 32 or beyond is refused like
    // an unknown one.
    if (layer < 0 || layer >= Count) in.Fail(fmt::format("there is no layer \"{}\"", in.AsString()));
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, for which `Only` is empty, so it is passed over without an error.
    for (const std::string_view name : names) mask = mask | Only(Layers::Find(name));
    return mask;
}

void Codec<LayerMask>::Read(const Reader& in, LayerMask& value) {
    if (in.Value() == "all") {
        value = LayerMask::All();
    } else if (in.Value().IsObject()) {
        in.AllowOnly({"except"});
        // Leaving out a name at index 3 clears bit 3 and sets the other 31, including those of
        // unnamed layers.
        value = ~in["except"].As<LayerMask>();
    } else {
        value = {};
        for (std::size_t index = 0; index < in.ItemCount(); ++index)
            value = value | LayerMask::Only(Layers::Read(in[index]));
    }
}

Json Codec<LayerMask>::Write(const LayerMask& value) {
    Json names = Json::Array();
    for (int layer = 0; layer < Layers::Count; ++layer) {
        // Layers without a name are left out, so a full mask is written as the list of named
        // layers.
        if (value.Contains(layer) && !Layers::Name(layer).empty()) names.Append(Layers::Name(layer));
    }
    return names;
}

}  // namespace Engine

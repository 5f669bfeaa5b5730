/*
 * Holds the named axes and buttons and works out what keys, mouse and controls add to each.
 * Bindings are read once, on construction; after that `FollowKeys` recomputes the keys' share from
 * the whole key state, while controls write their own share.
 */
#include "engine/input/NamedInputs.h"

#include "engine/content/Content.h"

namespace Engine {
namespace {

template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // An unknown name gets an entry with default values. Adding one may move the others, so a
    // reference lasts only until the next new name.
    return found != entries.end() ? *found : entries.emplace_back(Entry{std::string(name)});
}

bool AnyIsDown(const std::vector<Key>& bound, const NamedInputs::Keys& keys) {
    return std::ranges::any_of(bound, [&](Key key) { return keys.at(static_cast<std::size_t>(key)).IsSet(); });
}

}  // namespace

NamedInputs::NamedInputs() {
    // An exception while reading is logged, and the bindings read before it stay.
    Guarded(nullptr, [this] { ReadBindings(Reader(Content::Table("settings"), "settings")["input"]); });
}

void NamedInputs::ReadBindings(const Reader& in) {
    in.AllowOnly({"axes", "buttons"});
    for (const auto& entry : in["axes"].Entries()) {
        const Reader binding = in["axes"][entry.first];
        binding.AllowOnly({"positive", "negative", "mouseX", "mouseY", "wheel"});
        NamedAxis& axis = AxisNamed(entry.first);
        axis.positive = binding.Get("positive", axis.positive);
        axis.negative = binding.Get("negative", axis.negative);
        axis.perMouseUnit = {binding.Get("mouseX", 0.0f), binding.Get("mouseY", 0.0f), binding.Get("wheel", 0.0f)};
    }
    for (const auto& entry : in["buttons"].Entries())
        ButtonNamed(entry.first).keys = in["buttons"][entry.first].As<std::vector<Key>>();
}

NamedInputs::NamedAxis& NamedInputs::AxisNamed(std::string_view name) {
    return FindOrAdd(axes, name);
}

NamedInputs::NamedButton& NamedInputs::ButtonNamed(std::string_view name) {
    return FindOrAdd(buttons, name);
}

void NamedInputs::FollowKeys(const Keys& keys) {
    for (NamedAxis& axis : axes)
        axis.fromKeys = static_cast<float>(AnyIsDown(axis.positive, keys) - AnyIsDown(axis.negative, keys));
    for (NamedButton& button : buttons) {
        button.byKeys = AnyIsDown(button.keys, keys);
        button.Update();
    }
}

void NamedInputs::ReleaseControls() {
    // `fromKeys` is left alone, since it belongs to `FollowKeys`.
    for (NamedAxis& axis : axes) axis.value = axis.motion = 0;
    for (NamedButton& button : buttons) {
        button.byControl = false;
        button.Update();
    }
}

void NamedInputs::AddMouseMotion(Vec3 pixelsAndNotches) {
    // Movements within a frame add up: at 0.1 per pixel across, moves of 10 and 5 pixels give 1.5.
    for (NamedAxis& axis : axes) axis.motion += Math::Dot(axis.perMouseUnit, pixelsAndNotches);
}

}  // namespace Engine

/*
 * Reads and writes colours and curves, and keeps the table that leads from an original object to
 * its copy. Add fills that table while a tree is copied, Redirect looks references up in it
 * through Find, and Clear empties it so that the entries of one copy do not carry over into the
 * next.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/content/Content.h"

namespace Engine {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    unsigned bits = 0;
    // Parsing stops at the first character that is no hex digit, so ending short of the end means
    // a bad one.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // With nine characters the last two digits are alpha: "#FF000080" gives 0xFF0000 and 128 /
    // 255.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace

void CopyMap::Add(const Tracked& original, Tracked& copy) {
    const std::uint32_t slot = original.Identity().slot;
    if (slot >= _copyBySlot.size()) _copyBySlot.resize(slot + 1);
    _copyBySlot[slot] = &copy;
    _usedSlots.push_back(slot);
}

// Resets just the slots in use, so the cost follows the size of the copied tree and not that of
// the table.
void CopyMap::Clear() {
    for (const std::uint32_t slot : _usedSlots) _copyBySlot[slot] = nullptr;
    _usedSlots.clear();
}

Tracked* CopyMap::Find(Handle original) const {
    return original.IsAlive() && original.slot < _copyBySlot.size() ? _copyBySlot[original.slot] : nullptr;
}

void Codec<Color>::Read(const Reader& in, Color& value) {
    if (in.Value().Items().size() == 2) {
        // The first entry is read as a colour in its own right, so it may be hex or a palette
        // name.
        value = in[0].As<Color>().WithAlpha(in[1].As<float>());
        return;
    }

    const std::string& text = in.AsString();
    // A palette entry has to be hex itself, since its text goes straight to ParseHex and is not
    // looked up again.
    const std::optional<Color> color =
        ParseHex(text.starts_with('#') ? text : Content::Table("palette")[text].AsString());
    if (!color) in.Fail(fmt::format("\"{}\" is neither #RRGGBB nor a colour of the palette", text));
    value = *color;
}

Json Codec<Color>::Write(const Color& value) {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

void Codec<Curve>::Read(const Reader& in, Curve& value) {
    const auto rows = in.As<std::vector<std::vector<float>>>();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].size() < 2 || rows[index].size() > 4) in[index].Fail("expected 2 to 4 numbers");
        // Rising times also keep slopeAfter from dividing by zero.
        if (index > 0 && rows[index][0] <= rows[index - 1][0]) in[index].Fail("key times must rise");
    }

    const auto slopeAfter = [&](std::size_t index) {
        if (index >= rows.size() - 1) return 0.0f;
        return (rows[index + 1][1] - rows[index][1]) / (rows[index + 1][0] - rows[index][0]);
    };
    std::vector<Curve::Key> keys;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::vector<float>& row = rows[index];
        if (row.size() > 2) {
            // The last number is the outgoing slope: with three numbers it equals the incoming
            // one, with four it is its own.
            keys.push_back({row[0], row[1], row[2], row.back()});
        } else {
            // Arrives with the slope of the segment before and leaves with that of the one after.
            // Keys [0, 0] and [2, 4] both get 2 between them, and the outer ends get 0.
            keys.push_back({row[0], row[1], index > 0 ? slopeAfter(index - 1) : 0, slopeAfter(index)});
        }
    }
    value = Curve(std::move(keys));
}

// Writes out both slopes each time, so that reading does not have to derive them again.
Json Codec<Curve>::Write(const Curve& value) {
    Json keys = Json::Array();
    for (const Curve::Key& key : value.Keys()) keys.Append(Json::Array{key.time, key.value, key.inSlope, key.outSlope});
    return keys;
}

}  // namespace Engine

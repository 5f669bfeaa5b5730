#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The pair adjustments of an OpenType font's "GPOS" table, which FreeType hands over but does not read.
class Kerning {
public:
    Kerning() = default;
    explicit Kerning(std::vector<std::uint8_t> table);

    /// What to add to the left glyph's advance, in font units.
    int Between(unsigned left, unsigned right);

private:
    using Offset = std::size_t;
    using Lookup = std::vector<Offset>;

    void AddLookup(Offset lookup);
    std::optional<int> FindPair(Offset subtable, unsigned left, unsigned right) const;
    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    std::optional<Offset> FindRange(Offset ranges, unsigned glyph) const;

    /// The 16-bit number at an offset; 0 beyond the table's end.
    unsigned Word(Offset at) const;
    /// Where the offset stored at `base + field` leads.
    Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }

    std::vector<std::uint8_t> _table;
    std::vector<Lookup> _lookups;
    std::unordered_map<std::uint32_t, int> _known;
};

}  // namespace Engine

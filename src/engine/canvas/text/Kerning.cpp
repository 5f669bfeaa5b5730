/*
 * Sums the kerning between two glyphs out of the raw bytes of a font table. The constructor walks
 * the feature list once and leaves the offsets of the usable pair subtables, grouped by lookup, in
 * `_lookups`; Between searches those and remembers its results in `_known`. Every read goes
 * through Word, so a table that is empty or cut short reads as counts of 0 and the loops end.
 */
#include "engine/canvas/text/Kerning.h"

#include <bit>
#include <set>

namespace Engine {
namespace {

constexpr unsigned PairLookup = 2, ExtensionLookup = 9;
constexpr unsigned AdvanceField = 0x4;

/// The bytes of a value record with these fields.
std::size_t RecordSize(unsigned fields) {
    // Each field whose bit is set takes two bytes: fields 0x5 make 4.
    return 2 * static_cast<std::size_t>(std::popcount(fields));
}

}  // namespace

Kerning::Kerning(std::vector<std::uint8_t> table) : _table(std::move(table)) {
    const Offset features = Follow(0, 6), lookups = Follow(0, 8);
    // Several features can name the same lookup; the set keeps it once, in ascending order.
    std::set<unsigned> wanted;
    for (unsigned index = 0; index < Word(features); ++index) {
        const Offset entry = 2 + 6 * index;
        if (Word(features + entry) != ('k' << 8 | 'e') || Word(features + entry + 2) != ('r' << 8 | 'n')) continue;

        const Offset feature = Follow(features, entry + 4);
        for (unsigned use = 0; use < Word(feature + 2); ++use) wanted.insert(Word(feature + 4 + 2 * use));
    }
    for (const unsigned index : wanted) AddLookup(Follow(lookups, 2 + 2 * index));
}

int Kerning::Between(unsigned left, unsigned right) {
    // The key holds two 16-bit glyph numbers. A pair without an adjustment is remembered too, as
    // 0.
    const auto [known, isNew] = _known.try_emplace(left << 16 | right, 0);
    if (!isNew) return known->second;

    for (const Lookup& lookup : _lookups) {
        for (const Offset subtable : lookup) {
            const std::optional<int> adjustment = FindPair(subtable, left, right);
            if (!adjustment) continue;

            known->second += *adjustment;
            // Within a lookup the first subtable that answers ends the search, even with 0, while
            // separate lookups add up.
            break;
        }
    }
    return known->second;
}

void Kerning::AddLookup(Offset lookup) {
    Lookup& subtables = _lookups.emplace_back();
    for (unsigned index = 0; index < Word(lookup + 4); ++index) {
        const Offset subtable = Follow(lookup, 6 + 2 * index);
        if (Word(lookup) == PairLookup) {
            subtables.push_back(subtable);
        } else if (Word(lookup) == ExtensionLookup && Word(subtable + 2) == PairLookup) {
            // The wrapped subtable lies at a 32-bit offset, high word first, counted from the
            // extension subtable.
            subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
        }
    }
}

std::optional<int> Kerning::FindPair(Offset subtable, unsigned left, unsigned right) const {
    const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered) return std::nullopt;

    const unsigned fields = Word(subtable + 4);
    const Offset pairSize = RecordSize(fields) + RecordSize(Word(subtable + 6));
    // The advance follows the two placement fields, whose bits lie below 0x4: with fields 0x5 it
    // starts RecordSize(0x1) = 2 bytes into the record.
    const auto advanceAt = [&](Offset record) {
        return fields & AdvanceField ? static_cast<std::int16_t>(Word(record + RecordSize(fields % AdvanceField))) : 0;
    };
    if (const bool byClass = Word(subtable) == 2; byClass) {
        const Offset row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
        // With 10 right classes and pairs of 2 bytes, row 2 and column 3 lead to 16 + 23 * 2 = 62.
        return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * pairSize);
    }

    const Offset partners = Follow(subtable, 10 + 2 * *covered);
    for (unsigned index = 0; index < Word(partners); ++index) {
        const Offset entry = partners + 2 + index * (2 + pairSize);
        if (Word(entry) == right) return advanceAt(entry + 2);
    }
    return std::nullopt;
}

std::optional<unsigned> Kerning::CoverageIndex(Offset coverage, unsigned glyph) const {
    if (const bool inRanges = Word(coverage) == 2; inRanges) {
        const std::optional<Offset> range = FindRange(coverage, glyph);
        // In a range from 40 whose first index is 7, glyph 43 gets 7 + 43 - 40 = 10.
        return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
    }
    for (unsigned index = 0; index < Word(coverage + 2); ++index) {
        if (Word(coverage + 4 + 2 * index) == glyph) return index;
    }
    return std::nullopt;
}

unsigned Kerning::ClassOf(Offset classes, unsigned glyph) const {
    if (const bool inRanges = Word(classes) == 2; inRanges) {
        const std::optional<Offset> range = FindRange(classes, glyph);
        return range ? Word(*range + 4) : 0;
    }
    // A glyph below the first one wraps round to a huge number and fails the test, which gives
    // class 0.
    const unsigned index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
}

std::optional<Kerning::Offset> Kerning::FindRange(Offset ranges, unsigned glyph) const {
    for (unsigned index = 0; index < Word(ranges + 2); ++index) {
        const Offset range = ranges + 4 + 6 * index;
        if (glyph >= Word(range) && glyph <= Word(range + 2)) return range;
    }
    return std::nullopt;
}

unsigned Kerning::Word(Offset at) const {
    return at + 1 < _table.size() ? static_cast<unsigned>(_table[at] << 8 | _table[at + 1]) : 0;
}

}  // namespace Engine

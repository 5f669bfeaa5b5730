/*
 * Walks the save tree of a new game and lets the input's bytes decide which values are kept,
 * replaced or multiplied. The resulting tree goes into the running game as a cloud copy, some
 * frames run on it, and the game must then still save. The walk is two functions calling each
 * other: one rebuilds containers, the other decides the fate of each child.
 */
#include <cmath>
#include <limits>

#include "FuzzTargets.h"
#include "engine/Frame.h"
#include "framework/app/App.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"

using namespace QMFramework;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

SaveArray Date(std::initializer_list<double> fields) {
    SaveArray date;
    for (const double field : fields) date.Add(field);
    return date;
}

/// What a tampered or broken save might hold where a value was.
SaveValue Hostile(std::uint8_t choice) {
    // Numbers sit at and just past the limits of int, and beyond what it can hold at all; texts,
    // containers and lists of date fields stand where another type may be expected.
    const SaveValue values[] = {0,
                                -1,
                                1,
                                std::numeric_limits<int>::max(),
                                std::numeric_limits<int>::min(),
                                2147483648.0,
                                -2147483649.0,
                                1e300,
                                -1e300,
                                std::nan(""),
                                Infinity,
                                -Infinity,
                                0.5,
                                -0.5,
                                1e9,
                                65536,
                                "",
                                "-1",
                                "2147483648",
                                "NaN",
                                "$0",
                                std::string(5000, '9'),
                                "\xff\xfe\xfd",
                                "<color=red><size=1000>",
                                "../../outside",
                                true,
                                false,
                                SaveObject(),
                                SaveArray(),
                                Date({-1, 13, 32, 25, 61, 61, 1000}),
                                Date({0, 0, 0, 0, 0, 0, 0}),
                                Date({9999, 12, 31, 23, 59, 59, 999}),
                                Date({1e300, -1e300, std::nan(""), Infinity, 1, 1, 1}),
                                Date({2024})};
    // The remainder makes every byte valid: with 34 values, 35 picks index 1, which is -1.
    return values[choice % std::size(values)];
}

SaveValue Mutate(const SaveValue& value, Fuzz::Bytes& bytes);

// Of 256 choices, 160 keep the child and go deeper, 90 replace it and 6 leave a default-made
// value. A used-up input reads as 0, which keeps the child, so a short input changes only the
// start of the tree.
SaveValue MutateChild(const SaveValue& child, Fuzz::Bytes& bytes) {
    const std::uint8_t choice = bytes.Next();
    if (choice < 160) return Mutate(child, bytes);
    if (choice < 250) return Hostile(bytes.Next());
    return {};
}

SaveValue Mutate(const SaveValue& value, Fuzz::Bytes& bytes) {
    // Without bytes nothing below can change, so the whole subtree is returned as it is.
    if (bytes.Empty()) return value;

    if (value.IsObject()) {
        SaveObject object;
        for (const auto& [key, child] : value.AsObject()) object.Set(key, MutateChild(child, bytes));
        return object;
    }
    if (value.IsArray()) {
        SaveArray array;
        for (const SaveValue& child : value.AsArray()) array.Add(MutateChild(child, bytes));
        // Longer lists than the game ever writes, of copies of their last element.
        const int extra = value.AsArray().Count() > 0 ? bytes.Next() % 8 * 64 : 0;
        // A byte of 7 gives 7 * 64 = 448 copies, the most possible. Each copy is mutated in its
        // turn, until the bytes run out.
        for (int copy = 0; copy < extra; ++copy)
            array.Add(MutateChild(value.AsArray()[value.AsArray().Count() - 1], bytes));
        return array;
    }
    // A plain value is changed only by its parent's choice, so the root, which has no parent,
    // stays an object.
    return value;
}

}  // namespace

void Fuzz::HostileSave(Input input) {
    App& app = *App::Instance();
    // Taken once, at the first call, so later inputs start from the same tree whatever the running
    // game has loaded since.
    static const SaveObject newGame = [&app] {
        SaveObject root;
        SaveDocument document;
        app.Save(root, document);
        return root;
    }();

    Bytes bytes(input);
    const SaveValue hostile = Mutate(newGame, bytes);
    // Only values were changed and the tree is encoded properly, so a refusal here counts as a
    // broken promise.
    Check(app.LoadCloudCopy(hostile.AsObject().ToBase64String()), "a well-formed tree loads");

    // What the match and the menus read of the loaded state.
    for (const Engine::Ref<WeaponData>& weapon : App::Inventory().AllWeapons()) weapon->ParamsMod();
    // The result is dropped: the read itself is the test.
    app.CurrentLevelNumber();
    for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(1.0 / 60);
    CheckTheGameSaves();
}

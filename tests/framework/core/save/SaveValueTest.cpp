/*
 * Covers the layers above the binary format: value conversion, dates and other shapes, preferences
 * and the keeper that gathers components into a document. They share one policy, that bad saved
 * data costs only the value concerned. A mistyped value is logged and replaced by a default, and a
 * failing component is logged while the others carry on. The tests therefore check both the
 * results and the number of log entries.
 */
#include "framework/core/SaveGameKeeper.h"
#include "framework/core/save/CustomPrefs.h"
#include "framework/core/save/SaveUtils.h"
#include "platform/KeyValueStore.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace QMFramework::SaveUtils;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Tag { Coins, Name, Open };

SaveValue Tree(std::string_view json) {
    return SaveValue::FromJson(Json::Parse(json));
}

/// Fails to save or load an amount below zero.
struct Purse : ISaveable {
    SaveValue Save(SaveDocument&) override { return Checked(coins); }
    void Load(const SaveValue& saved, SaveDocument&) override { coins = Checked(saved.AsInt()); }
    static int Checked(int amount) { return amount >= 0 ? amount : throw std::out_of_range("in debt"); }

    int coins = 0;
};

// Makes CreateDocument callable from the test and lists a null component between two real ones,
// which loading and saving must pass over.
struct TwoPurses : SaveGameKeeper {
    using SaveGameKeeper::CreateDocument;
    SaveableTable Saveables() override { return {{"First", &first}, {"Absent", nullptr}, {"Second", &second}}; }

    Purse first, second;
};

}  // namespace

TEST(SaveValue, KeysAreMemberNamesAndKeepTheirFirstPlace) {
    SaveObject object{{Tag::Coins, 1}, {Tag::Name, "Ada"}, {Tag::Open, true}};
    // Setting an existing key replaces its value in place, so "Coins" stays first in the output.
    object.Set("Coins", -2.9);
    EXPECT_EQ(object.ToJsonString(), R"({"Coins":-2.9,"Name":"Ada","Open":true})");
    EXPECT_EQ(object[Tag::Coins].AsInt(), -2);
    EXPECT_EQ(object[Tag::Open].ToString(), "1");
    // A number too large for int is clamped, while -2.9 above is cut towards zero.
    EXPECT_EQ(SaveValue(1e300).AsInt(), INT_MAX);
}

TEST(SaveValue, AMistypedValueIsLoggedAndTakesItsDefaultButAMissingOneIsNot) {
    const Testing::LogCapture log;
    const SaveValue saved = Tree(R"({"Coins": "many", "Open": 1, "Level": 4})");
    int coins = 5, level = 0;
    std::string name = "kept";
    bool open = true;
    saved.Read(Tag::Coins, coins);
    saved.Read(Tag::Name, name);
    saved.Read(Tag::Open, open);
    saved.Read("Level", level);

    // The mistyped "Coins" becomes 0 instead of staying 5, and the number 1 is not accepted as a
    // bool. The missing "Name" leaves its variable alone.
    EXPECT_EQ(std::tuple(coins, name, open, level), std::tuple(0, "kept", false, 4));
    EXPECT_EQ(saved["No"]["Such"].AsArray().Count(), 0);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Coins"), HasSubstr("Open")));
}

TEST(SaveUtils, ShapesAreListsOfPartsAndOlderTicksStillLoad) {
    const DateTime date(2020, 2, 29, 13, 5, 9, 250);
    const TimeSpan span = TimeSpan::FromMinutes(-90);
    EXPECT_EQ(SaveDateTime(date).ToString(), "[2020,2,29,13,5,9,250]");
    // Every part carries the sign: -90 minutes is -1 hour and -30 minutes.
    EXPECT_EQ(SaveTimeSpan(span).ToString(), "[0,-1,-30,0,0]");
    EXPECT_THROW(SaveDateTime(date.ToLocal()), std::invalid_argument);

    EXPECT_EQ(LoadDateTime(SaveDateTime(date)), date);
    EXPECT_EQ(LoadDateTime(date.Date().Ticks()), date.Date());
    EXPECT_EQ(LoadTimeSpan(SaveTimeSpan(span)), span);
    EXPECT_EQ(LoadTimeSpan(span.Ticks()), span);
    EXPECT_EQ(LoadVector3(SaveVector3({0.1f, 2, 3})), Vec3(0.1f, 2, 3));
    EXPECT_EQ(LoadEnum<Tag>(SaveEnum(Tag::Open)), Tag::Open);
}

TEST(SaveUtils, ABadShapeIsLoggedAndGivesTheDefault) {
    const DateTime fallback(2001, 1, 1);
    // In order: a day that does not exist, too few parts, a text, negative ticks and ticks out of
    // range.
    for (const char* json : {"[2021, 2, 29, 0, 0, 0, 0]", "[2020, 1, 1]", "\"today\"", "-5", "1e30"}) {
        const Testing::LogCapture log;
        EXPECT_EQ(LoadDateTime(Tree(json), fallback), fallback) << json;
        EXPECT_EQ(log.warnings.size(), 1u) << json;
    }
    const Testing::LogCapture log;
    EXPECT_EQ(LoadVector3(Tree("[1, 2]")), Vec3());
    // Names are matched by case, so "open" is not Tag::Open and the result is the first member.
    EXPECT_EQ(LoadEnum<Tag>("open"), Tag::Coins);
    EXPECT_EQ(log.warnings.size(), 2u);
}

TEST(CustomPrefs, LoadingMergesEachGroupAndMigratesOnce) {
    const Testing::LogCapture log;
    Platform::KeyValueStore::SetInt("ShowedControlsPopup", 1);
    CustomPrefs::SetString("A", "kept");
    CustomPrefs::SetInt("A", 1);
    // Each type has its own group, so the "A" stored as text and int is unknown as a float.
    EXPECT_EQ(CustomPrefs::GetFloat("A", 5), 5);

    CustomPrefs::Load(Tree(R"({"Int": {"B": "text", "A": 2.9}, "Float": {"C": 0.5}})"));
    // The first load has already copied the value 1 from the store; the second must not fetch this
    // 2.
    Platform::KeyValueStore::SetInt("ShowedControlsPopup", 2);
    CustomPrefs::Load(SaveObject());
    // The loaded 2.9 replaces "A" as 2, the mistyped "B" becomes 0, and the text "A" stays because
    // the loaded data has no "String" group.
    EXPECT_EQ(CustomPrefs::Save().ToString(),
              R"({"Int":{"A":2,"B":0,"ShowedControlsPopup":1},"Float":{"C":0.5},"String":{"A":"kept"}})");
}

TEST(SaveGameKeeper, OneFailingComponentStopsNeitherLoadingNorSaving) {
    const Testing::LogCapture log;
    TwoPurses game;
    SaveDocument document;
    // "First" throws on -1 and is logged, yet "Second" still gets its 20.
    game.Load({{"First", -1}, {"Absent", 1}, {"Second", 20}}, document);
    EXPECT_EQ(game.second.coins, 20);

    game.first.coins = 10;
    // This document succeeds and leaves 10 as the last good value of "First". When saving -1 fails
    // below, that 10 is written again instead of the entry being lost.
    game.CreateDocument();
    game.first.coins = -1;
    game.second.coins = 30;
    EXPECT_EQ(game.CreateDocument().Root.ToJsonString(),
              R"({"CustomPrefs":{"Int":{},"Float":{},"String":{}},"First":10,"Second":30})");
    // One error comes from loading and one from saving; the null component adds none.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_FALSE(game.Save()) << "nothing is written before the game is loaded";
}

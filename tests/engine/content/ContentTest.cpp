/*
 * Feeds small JSON and SVG texts to the content loader through Content::AddFile and checks the
 * objects, assets, translations and errors that result. The sample types describe their fields and
 * methods to the type registry, which is how JSON can name them. Tests usually add files, then
 * spawn or load by name and read the fields back. Order matters, because an expanded template is
 * kept and a newer file under the same path goes unseen until Content::ForgetWorkings.
 */
#include "engine/content/Content.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/Action.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values do not match the positions, so reading "Angry" must yield 7 rather than 1.
enum class Mood { Calm = -1, Angry = 7 };

struct SampleData : Asset {
    static void Describe(Type<SampleData>& type) {
        type.Field("amount", &SampleData::amount).Field("next", &SampleData::next).Field("model", &SampleData::model);
    }
    // Records what could be seen through next at this moment: -1 means it never ran, 0 that next
    // was empty, and otherwise the other asset's amount. That shows whether references were filled
    // in before enabling.
    void OnEnable() override { nextAmountAtEnable = next ? next->amount : 0; }

    int amount = 0, nextAmountAtEnable = -1;
    Ref<SampleData> next;
    Ref<Object> model;
};
REGISTER_TYPE(SampleData);

// Adds no fields. It lets the tests tell a derived asset from its base.
struct RareSampleData : SampleData {};
REGISTER_TYPE(RareSampleData);

struct Slot {
    // The last two arguments are the allowed range for weight; loading a value outside it is an
    // error.
    static void Describe(Type<Slot>& type) { type.Field("at", &Slot::at).Field("weight", &Slot::weight, 0, 100); }

    Ref<Object> at;
    int weight = 1;
};

// Has one field of each kind the loader must convert: number, enum, colour, text key, object and
// asset references, a list of structs and an action. Its methods are there to be called by name.
struct Sample : Component {
    static void Describe(Type<Sample>& type) {
        type.Field("count", &Sample::count)
            .Field("mood", &Sample::mood)
            .Field("tint", &Sample::tint)
            .Field("title", &Sample::title)
            .Field("peer", &Sample::peer)
            .Field("slots", &Sample::slots)
            .Field("data", &Sample::data)
            .Field("onPoke", &Sample::onPoke)
            .Method("SetMood", &Sample::SetMood)
            .Method("Add", &Sample::Add)
            .Method("Follow", &Sample::Follow)
            .Method("AddLater", &Sample::AddLater);
    }
    void SetMood(Mood value) { mood = value; }
    void Add(int amount) { count += amount; }
    void Follow(Sample& other) { peer = &other; }
    // Runs as a sequence: the count goes up only after the next frame, so a caller sees no change
    // at once.
    Sequence AddLater() {
        co_await NextFrame();
        ++count;
    }

    int count = 0;
    Mood mood = Mood::Calm;
    Color tint;
    TextKey title;
    Ref<Sample> peer;
    std::vector<Slot> slots;
    Ref<SampleData> data;
    Action onPoke;
};
REGISTER_TYPE(Sample);

// Stands before Sample among the bases of FineSample, so the Sample part does not start where the
// whole object does. Field access that ignored this shift would write to the wrong place.
struct SampleMixin {
    virtual ~SampleMixin() = default;
    double padding = 0;
};

struct FineSample : SampleMixin, Sample {
    static void Describe(Type<FineSample>& type) { type.Base<Sample>().Field("extra", &FineSample::extra); }

    int extra = 0;
};
REGISTER_TYPE(FineSample);

// The path must name an existing child, because the result of FindChild is used directly.
Sample& SampleAt(Object& root, std::string_view path) {
    return root.FindChild(path)->Require<Sample>();
}

}  // namespace

TEST(Content, TemplatesExtendPlaceAndOverrideEachOther) {
    Content::AddFile("templates/Card.json", R"({"layer": "UI", "components": {"Sample": {"count": 1, "peer": "Face",
        "slots": [{"at": "Face"}]}}, "children": [{"name": "Face", "components": {"Sample": {"tint": ["amber", 0.5]}}}]})");
    // In a "set" key, the part before the colon names a child and the rest is a key of that object
    // or a component field, with list entries picked by index. Card B names FineSample where the
    // template has Sample, and must still yield the template's count of 1 when looked up as
    // Sample.
    Object& deck = Spawn(R"({"children": [
        {"from": "Card", "name": "A", "set": {"Sample.mood": "Angry", "Face:Sample.count": 5, "Sample.slots.0.weight": 3}},
        {"from": "Card", "name": "B", "components": {"FineSample": {"extra": 2}},
         "set": {"Face:active": false, "Face:children": [{"name": "Mark", "position": [1, 2, 3]}]}}]})");

    EXPECT_EQ(SampleAt(deck, "A").mood, Mood::Angry);
    EXPECT_EQ(SampleAt(deck, "A").peer->count, 5);
    EXPECT_EQ(SampleAt(deck, "A").slots.at(0).weight, 3);
    EXPECT_EQ(SampleAt(deck, "A/Face").tint, Color::Hex(0xFFB627, 0.5f));
    EXPECT_EQ(SampleAt(deck, "B").count, 1);
    EXPECT_EQ(deck.FindChild("B")->Require<FineSample>().extra, 2);
    // References inside a template are resolved for each placed card, so B points to its own Face
    // and not to A's.
    EXPECT_EQ(SampleAt(deck, "B").peer, &SampleAt(deck, "B/Face"));
    EXPECT_EQ(SampleAt(deck, "B").slots.at(0).at, deck.FindChild("B/Face"));
    EXPECT_FALSE(deck.FindChild("B/Face")->IsActive());
    EXPECT_EQ(deck.FindChild("B/Face/Mark")->Position(), Vec3(1, 2, 3));
    // Mark sets no layer itself; it takes the one given at the root of the card.
    EXPECT_EQ(deck.FindChild("B/Face/Mark")->Layer(), Layers::Find("UI"));
}

TEST(Content, TemplatesLetGoOfAreExpandedAfreshWhenNextPlaced) {
    Content::AddFile("templates/Card.json",
                     R"({"components": {"Sample": {"count": 1}}, "children": [{"name": "Face"}]})");
    EXPECT_EQ(Spawn(R"({"from": "Card"})").Require<Sample>().count, 1);

    Content::AddFile("templates/Card.json",
                     R"({"components": {"Sample": {"count": 2}}, "children": [{"name": "Back"}]})");
    // The new file is already in place, but the expansion made for the first card still answers.
    EXPECT_EQ(Spawn(R"({"from": "Card"})").Require<Sample>().count, 1) << "kept expanded";

    Content::ForgetWorkings();
    // The override names Back, which exists only in the newer file, so it also shows that
    // overrides are checked against the fresh expansion.
    Object& card = Spawn(R"({"from": "Card", "set": {"Back:position": [1, 2, 3]}})");
    EXPECT_EQ(card.Require<Sample>().count, 2);
    EXPECT_FALSE(card.FindChild("Face"));
    EXPECT_EQ(card.FindChild("Back")->Position(), Vec3(1, 2, 3));
}

TEST(Content, AMixinAppliesToWhateverBaseItMeets) {
    Content::AddFile("templates/Holder.json", R"({"children": [{"name": "Hand"}]})");
    // Armed has no Hand of its own. The name is looked up in the base it is combined with, here
    // Holder.
    Content::AddFile("templates/Armed.json",
                     R"({"abstract": true, "set": {"Hand:components": {"Sample": {"count": 1}}}})");

    // The override is applied after the mixin, as it changes the Sample that Armed brings. It
    // names no child, yet reaches the component on Hand because the root has none.
    Object& holder = Spawn(R"({"from": "Holder", "with": "Armed", "set": {"Sample.mood": "Angry"}})");

    EXPECT_EQ(SampleAt(holder, "Hand").count, 1);
    EXPECT_EQ(SampleAt(holder, "Hand").mood, Mood::Angry);
}

TEST(Content, ACopyOfALiveObjectPointsIntoItselfAndKeepsOutsideReferences) {
    Object& root = Spawn(R"({"components": {"Sample": {}}, "children": [{"name": "Part",
        "components": {"Sample": {"peer": "..", "slots": [{"at": "."}], "onPoke": {"call": "Sample.Add", "with": 2}}}}]})");
    // Changed after spawning, so the copy can start from 40 only if it is taken from the live
    // object and not from the JSON. Its action then adds 2 to the copy alone, giving 42 there and
    // leaving 40 here.
    SampleAt(root, "Part").count = 40;

    Sample& copy = Instantiate(SampleAt(root, "Part"));
    copy.onPoke.Invoke();

    EXPECT_EQ(copy.count, 42);
    EXPECT_EQ(SampleAt(root, "Part").count, 40);
    // The parent lies outside the copied part, so this reference stays as it was, while the slot
    // that meant the part itself now means the copy.
    EXPECT_EQ(copy.peer, root.Find<Sample>());
    EXPECT_EQ(copy.slots.at(0).at, &copy.Owner());
}

TEST(Content, BindingsAndMessagesReachNamedMethods) {
    // A plain method name takes the argument of Invoke, while "with" supplies a fixed one,
    // converted to what the method expects: an enum for SetMood, an object's Sample for Follow.
    // "on" picks another target, which may be inactive.
    Object& root = Spawn(R"({"components": {"Sample": {"onPoke": ["Sample.Add", "Sample.AddLater",
            {"on": "Off", "call": "Sample.SetMood", "with": "Angry"}, {"call": "Sample.Follow", "with": "On"}]}},
        "children": [{"name": "On", "components": {"Sample": {"enabled": false}}},
                     {"name": "Off", "active": false, "components": {"Sample": {}}}]})");
    Sample& sample = root.Require<Sample>();

    sample.onPoke.Invoke(10.0f);
    // Add has turned 10.0 into 10, and AddLater contributes its 1 only after the next frame.
    EXPECT_EQ(sample.count, 10);
    EXPECT_EQ(sample.peer, &SampleAt(root, "On"));
    EXPECT_EQ(SampleAt(root, "Off").mood, Mood::Angry);
    RunFrames();
    EXPECT_EQ(sample.count, 11);

    // A broadcast reaches the disabled component on On but passes over the inactive object Off,
    // unlike the binding above.
    EXPECT_TRUE(root.Broadcast("Add", 100));
    EXPECT_FALSE(root.Send("Nobody"));
    EXPECT_EQ(SampleAt(root, "On").count, 100);
    EXPECT_EQ(SampleAt(root, "Off").count, 0);

    LogCapture log;
    // An argument of the wrong type is logged as a single error and does not throw.
    root.Send("Add", "text");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("does not fit")));
}

TEST(Content, AssetsAreSharedPolymorphicAndMayReferToEachOtherInCircles) {
    Content::AddFile("assets/A.json", R"({"type": "SampleData", "amount": 1, "next": "B", "model": "@Holder"})");
    // Builds on A and replaces three of its keys, so the model still comes from A. The two assets
    // point at each other, which loading must survive without endless recursion.
    Content::AddFile("assets/B.json", R"({"from": "A", "type": "RareSampleData", "amount": 2, "next": "A"})");
    Content::AddFile("templates/Holder.json", R"({"components": {"Sample": {"data": "A"}}})");

    SampleData& a = *Instantiate(Content::Template("Holder")).Require<Sample>().data;

    EXPECT_EQ(&a, &Content::Load<SampleData>("A"));
    EXPECT_EQ(a.next, Content::Find<RareSampleData>("B"));
    EXPECT_EQ(a.next->model, &Content::Template("Holder"));
    // Each asset saw the other's final amount, so enabling waits until the whole circle is filled
    // in.
    EXPECT_EQ(a.nextAmountAtEnable, 2);
    EXPECT_EQ(a.next->nextAmountAtEnable, 1);
    // Asking for a more derived type than the asset has gives null, not an error.
    EXPECT_EQ(Content::Find<RareSampleData>("A"), nullptr);
    EXPECT_EQ(Content::Find<SampleData>("../assets/A"), nullptr);
}

TEST(Content, FaultsNameTheFileAndThePlaceAndLeaveNothingHalfLoaded) {
    // Each child is placed in the list of a template called Bad, and the message must contain the
    // given place. A child without a name is shown as children[0], a named one by its path, such
    // as Bad/X.
    const struct {
        std::string child, place;
    } cases[] = {
        {R"({"name": })", "line 1"},
        {R"({"from": "Nothing"})", "children[0].from: there is no templates/Nothing.json"},
        {R"({"from": "Bad"})", "builds on itself"},
        {R"({"colour": 1})", "children[0].colour: unknown key"},
        {R"({"name": "X", "layer": "Moon"})", "Bad/X.layer"},
        {R"({"components": {"Smaple": {}}})", "unknown type \"Smaple\""},
        {R"({"components": {"SampleData": {}}})", "no Component type"},
        {R"({"set": {"Sample.count": 1}})", "there is no \"Sample\""},
        {R"({"name": "X", "components": {"Sample": {"cuont": 1}}})", "Bad/X: Sample.cuont: unknown field"},
        {R"({"components": {"Sample": {"count": 1.5}}})", "Sample.count: expected a whole number"},
        {R"({"components": {"Sample": {"slots": [{"weight": 2000000000}]}}})",
         "weight: expected a number from 0 to 100"},
        {R"({"components": {"Sample": {"slots": [{}]}}, "set": {"Sample.slots.0.weight": -1}})", "from 0 to 100"},
        {R"({"components": {"Sample": {"mood": "Sad"}}})", "none of Calm, Angry"},
        {R"({"components": {"Sample": {"title": "no_such_text"}}})", "no text"},
        {R"({"components": {"Sample": {"slots": [{"at": "Ghost"}]}}})", "Sample.slots[0].at: there is no object"},
        {R"({"components": {"Sample": {"peer": "T"}}, "children": [{"name": "T"}, {"name": "T"}]})", "several objects"},
        {R"({"components": {"Sample": {"peer": ".."}}})", "has no Sample"},
        {R"({"components": {"Sample": {"data": "Ghost"}}})", "there is no assets/Ghost"},
        {R"({"components": {"Sample": {"onPoke": "Sample.Fly"}}})", "unknown method \"Fly\""},
    };
    for (const auto& [child, place] : cases) {
        // Reusing one name works because a failed template is not kept; otherwise a later case
        // would meet the result of an earlier one.
        Content::AddFile("templates/Bad.json", R"({"children": [)" + child + "]}");
        EXPECT_THAT([] { Content::Template("Bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("templates/Bad.json"), HasSubstr(place))))
            << child;
    }
}

TEST(Localization, FallsBackToEnglishAndThenToTheKey) {
    Content::AddFile("texts/English/test.json", R"({"test_yes": "Yes", "test_no": "No"})");
    Content::AddFile("texts/German/test.json", R"({"test_yes": "Ja"})");

    Localization::SetLanguage("German");
    // There are no texts for this language, so the choice of German stays in force.
    Localization::SetLanguage("Klingon");

    EXPECT_EQ(Localization::Text("test_yes"), "Ja");
    EXPECT_EQ(Localization::Text("test_no"), "No");
    EXPECT_EQ(Localization::Text("test_maybe"), "test_maybe");
}

TEST(Content, ADamagedDrawingIsAnErrorNamingItsFile) {
    // An empty fault marks the drawing that must load. The first case differs from it only by the
    // missing closing tag.
    const struct {
        std::string text, fault;
    } cases[] = {
        {R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#f00"/>)", "cut short"},
        {R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#f00"/></svg>)", ""},
        {"GIF89a", "no SVG drawing"},
    };
    int drawn = 0;
    for (const auto& [text, fault] : cases) {
        // A separate name for each case keeps a result loaded earlier from answering for a later
        // one.
        const std::string name = fmt::format("test/Drawn{}", ++drawn);
        Content::AddFile(fmt::format("sprites/{}.svg", name), text);
        Content::AddFile(fmt::format("textures/{}.svg", name), text);
        if (fault.empty()) {
            EXPECT_NE(Content::Find<Sprite>(name), nullptr);
            EXPECT_NE(Content::Find<Texture>(name), nullptr);
            continue;
        }
        // The same text is loaded as a sprite and as a texture, and each error must name the file
        // in its own folder.
        for (const auto& [folder, find] :
             {std::pair<std::string, std::function<void()>>{"sprites", [&] { Content::Find<Sprite>(name); }},
              {"textures", [&] { Content::Find<Texture>(name); }}}) {
            EXPECT_THAT(find, testing::ThrowsMessage<ContentError>(
                                  AllOf(HasSubstr(fmt::format("{}/{}.svg", folder, name)), HasSubstr(fault))));
        }
    }
}

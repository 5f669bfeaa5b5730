/*
 * Checks the order of component hooks through creation, frames, events, scene loads, pooling and
 * destruction. Probe components write the hooks they receive into one shared list, and a test
 * reads and empties that list with Heard between its steps. A test can also attach an action to a
 * hook, which is how it destroys, disables or creates things in the middle of a frame or raise.
 * Because the list is shared, hooks from the setup must be cleared before the part that is
 * checked.
 */
#include "engine/content/Content.h"
#include "engine/scene/Pool.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> heard;

/// What was heard since the last call.
std::vector<std::string> Heard() {
    // Takes the list and leaves an empty one, so that two reads never report the same hook.
    return std::exchange(heard, {});
}

/// Notes each hook as "object.hook", and then does what a test has set for it.
struct Probe : Component {
    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& hook) {
        // The note comes before the action, so hooks that the action sets off appear after the one
        // that caused them.
        heard.push_back(Owner().Name() + '.' + hook);
        // Asking first matters: the index operator would add an empty function, and calling that
        // throws.
        if (on.contains(hook)) on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }
};
REGISTER_TYPE(Probe);

// Kept apart from Probe, so that tests about other hooks are not flooded with entries from every
// frame.
struct Ticker : Probe {
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};
REGISTER_TYPE(Ticker);

struct EarlyTicker : Ticker {
    // The lower order puts this type ahead of the plain Ticker, wherever it stands in a template.
    static void Describe(Type<EarlyTicker>& type) { type.Order(-1); }
};
REGISTER_TYPE(EarlyTicker);

Ticker& NewTicker(const char* name) {
    return Object::Create(name).Add<Ticker>();
}

Event<int> announced;

/// Listens to `announced` while enabled, and notes what it hears as "object.heard N".
struct Hearer : Probe {
    void OnEnable() override {
        // Subscribes anew at each enabling and never unsubscribes here, so the tests below rely on
        // disabling to end it.
        Listen(announced, &Hearer::Hear);
        Probe::OnEnable();
    }
    void Hear(int value) { Note(fmt::format("heard {}", value)); }
};
REGISTER_TYPE(Hearer);

Hearer& NewHearer(const char* name) {
    return Object::Create(name).Add<Hearer>();
}

}  // namespace

TEST(LifeCycle, HooksRunPhaseByPhaseInTemplateOrderUnlessATypeAsksToGoFirst) {
    Object& root = Spawn(R"({"name": "A", "components": {"Ticker": {}}, "children": [
        {"name": "Off", "components": {"Ticker": {"enabled": false}}},
        {"name": "Hidden", "active": false, "components": {"Probe": {}}},
        {"name": "E", "components": {"EarlyTicker": {}}}]})");
    // Create runs for the whole tree before the first enable. The disabled component is created
    // but not enabled, and the one on an inactive object hears nothing until it is activated.
    EXPECT_THAT(Heard(), ElementsAre("E.create", "A.create", "Off.create", "E.enable", "A.enable"));

    RunFrames(1, 50);
    EXPECT_THAT(Heard(),
                ElementsAre("E.first", "A.first", "E.fixed", "A.fixed", "E.frame", "A.frame", "E.late", "A.late"));

    // Three of the four, found by their base type although two of them are Tickers and one an
    // EarlyTicker.
    EXPECT_EQ(Scene::FindAll<Probe>().size(), 3u);
    root.FindChild("Hidden")->SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("Hidden.create", "Hidden.enable"));
}

TEST(LifeCycle, ComponentsSwitchedDuringAFrameAreNeitherSkippedNorCalledTwice) {
    Ticker &a = NewTicker("A"), &b = NewTicker("B"), &c = NewTicker("C");
    Time::SetScale(0);
    // Uses up the first-frame hooks, so that they do not mix with the frame under test.
    RunFrames();
    // A leaves and rejoins the list while it is being walked, and removes B before its turn.
    a.on["frame"] = [&] {
        a.SetEnabled(false);
        a.SetEnabled(true);
        DestroyNow(&b.Owner());
    };
    c.on["frame"] = [] { NewTicker("New"); };
    Heard();

    RunFrames();
    // A gets no second frame call after rejoining, but now comes after C in the late phase. New
    // starts during the frame phase, so it gets its first-frame and late hooks without a frame
    // hook.
    EXPECT_THAT(Heard(), ElementsAre("A.frame", "A.disable", "A.enable", "B.disable", "B.destroy", "C.frame",
                                     "New.create", "New.enable", "New.first", "C.late", "A.late", "New.late"));
}

TEST(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndThenKillsEveryReference) {
    const Ref<Object> root = &Spawn(R"({"name": "A", "tag": "Target", "components": {"Probe": {}}, "children": [
        {"name": "Never", "active": false, "components": {"Probe": {}}}]})");
    const Ref<Probe> probe = root->Find<Probe>();
    // Asks for the destruction again while it is under way, which must not repeat the hooks.
    probe->on["destroy"] = [&] { DestroyNow(root); };
    RunFrames();
    Heard();

    Destroy(root);
    Destroy(root);
    // Until the frame ends the object still works, but searches no longer find it.
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    EXPECT_EQ(Scene::FindTagged("Target"), nullptr);

    RunFrames();
    // Made before the checks, so that an object in the freed place cannot bring the old references
    // back to life.
    const Ref<Object> reusesTheSlot = &Object::Create("B");
    // The inactive child was never created as far as its hooks go, so it hears no destroy either.
    EXPECT_THAT(Heard(), ElementsAre("A.disable", "A.destroy"));
    EXPECT_FALSE(root || probe);
    EXPECT_THROW(probe->Owner(), DeadReference);
    EXPECT_EQ(Scene::Find<Probe>(Inactive::Include), nullptr);
    // Destroying through a dead reference does nothing, unlike using it, which throws.
    Destroy(root);

    Destroy(reusesTheSlot, 1);
    // The delay is 1 second: at 0.9 the object lives, at 1.1 it is gone.
    RunSeconds(0.9);
    EXPECT_TRUE(reusesTheSlot);
    RunSeconds(0.2);
    EXPECT_FALSE(reusesTheSlot);
}

TEST(LifeCycle, AChildMayDestroyItsParentWhileItIsDestroyed) {
    const Ref<Object> parent = &Spawn(R"({"name": "P", "components": {"Probe": {}}, "children": [
        {"name": "C", "components": {"Probe": {}}}]})");
    parent->Child(0).Require<Probe>().on["disable"] = [&] { DestroyNow(parent); };
    Heard();

    DestroyNow(&parent->Child(0));
    RunFrames();

    // The parent's destruction runs nested inside the child's. The child is already on its way
    // out, so it is not disabled or destroyed a second time.
    EXPECT_THAT(Heard(), ElementsAre("C.disable", "P.disable", "P.destroy", "C.destroy"));
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST(LifeCycle, AFailingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    // Using an empty reference throws. The object has a parent, so that the log has a path to
    // show.
    Object::Create("Gun", &Object::Create("Player")).Add<Ticker>().on["frame"] = [] { Ref<Object>()->Name(); };
    NewTicker("Next");
    LogCapture log;

    RunFrames();

    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Player/Gun:Ticker"), HasSubstr("empty reference to Object"))));
    EXPECT_THAT(Heard(), testing::Contains("Next.frame"));
}

TEST(LifeCycle, AComponentListensWhileEnabledAndHearsEachRaiseOnce) {
    Hearer& a = NewHearer("A");
    Hearer& b = NewHearer("B");
    // Switching off and on must leave one subscription, not two.
    a.SetEnabled(false);
    a.SetEnabled(true);
    b.SetEnabled(false);
    Heard();

    announced.Raise(1);
    EXPECT_THAT(Heard(), ElementsAre("A.heard 1"));

    // A raise calls those it began with, but none that was disabled on the way, and none twice.
    b.SetEnabled(true);
    // A acts before B's turn: B drops out of the running raise, and A's new subscription must not
    // let it hear 2 again.
    a.on["heard 2"] = [&] {
        b.SetEnabled(false);
        a.SetEnabled(false);
        a.SetEnabled(true);
    };
    Heard();
    announced.Raise(2);
    EXPECT_THAT(Heard(), ElementsAre("A.heard 2", "B.disable", "A.disable", "A.enable"));

    b.SetEnabled(true);
    // A stays enabled here, so silence can come from the explicit call alone.
    a.StopListening(announced);
    Heard();
    announced.Raise(3);
    EXPECT_THAT(Heard(), ElementsAre("B.heard 3"));
}

TEST(LifeCycle, AComponentDestroyedWhileListeningHearsNothingMore) {
    const Ref<Hearer> first = &NewHearer("First");
    const Ref<Hearer> second = &NewHearer("Second");
    // Second is destroyed while the raise that would reach it next is still running.
    first->on["heard 1"] = [&] { DestroyNow(&second->Owner()); };
    RunFrames();
    Heard();

    announced.Raise(1);
    RunFrames();
    announced.Raise(2);

    EXPECT_FALSE(second);
    EXPECT_THAT(Heard(), ElementsAre("First.heard 1", "Second.disable", "Second.destroy", "First.heard 2"));
    DestroyNow(&first->Owner());
    // Destroying the last listener must also remove its subscription.
    EXPECT_FALSE(announced.HasSubscribers());
}

TEST(LifeCycle, AFailingListenerIsLoggedWithItsPath) {
    Object::Create("Radio", &Object::Create("Hud")).Add<Hearer>().on["heard 1"] = [] { Ref<Object>()->Name(); };
    LogCapture log;

    announced.Raise(1);

    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Hud/Radio:Hearer"), HasSubstr("empty reference to Object"))));
}

TEST(SceneLoad, HoldsItsActivationSwapsAtAFrameBoundaryAndKeepsWhatIsKept) {
    Content::AddFile("scenes/Dropped.json", R"({"children": [{"name": "Dropped", "components": {"Probe": {}}}]})");
    Content::AddFile("scenes/Next.json", R"({"children": [{"name": "A", "components": {"Probe": {}}},
                                                          {"name": "B", "components": {"Probe": {}}}]})");
    Object::Create("Old").Add<Probe>();
    Object::Create("Kept").Add<Probe>().Owner().KeepAcrossScenes();
    const Ref<SceneLoad> replaced = Scene::Load("Dropped");
    // The second load takes the place of the first, whose reference turns empty; nothing named
    // Dropped is ever heard.
    const Ref<SceneLoad> load = Scene::Load("Next");
    load->AllowActivation(false);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(load->Progress(), 0);

    RunSeconds(1);
    Heard();
    // The load has gone as far as it can and waits for permission.
    EXPECT_EQ(load->Progress(), SceneLoad::Ready);
    load->AllowActivation();
    // Permission alone changes nothing until the next frame.
    EXPECT_THAT(Heard(), IsEmpty());

    RunFrames();
    // The old scene is taken down fully before the new one is created. Kept is absent from the
    // list because it passes through untouched.
    EXPECT_THAT(Heard(), ElementsAre("Old.disable", "Old.destroy", "A.create", "B.create", "A.enable", "B.enable",
                                     "A.first", "B.first"));
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_FALSE(load);
    EXPECT_TRUE(Scene::FindNamed("Kept"));

    LogCapture log;
    // A scene that cannot be found is logged, and the current one stays.
    Scene::Load("Nowhere");
    RunFrames(3);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("scenes/Nowhere.json")));
    EXPECT_TRUE(Scene::FindNamed("A"));
}

TEST(Object, KeepsItsWorldPoseAcrossParentsAndFollowsThem) {
    Object& parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = Spawn(R"({"position": [14, 0, 0]})");

    child.SetParent(&parent);
    // The child lies 4 along x, which is forward for a parent turned by 90 degrees; divided by the
    // scale of 2 that makes 2.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-4f));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Forward, 1e-4f));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1), 1e-4f));

    parent.Rotate({0, 90, 0});
    // Another quarter turn points the parent's forward along negative z, and the child swings with
    // it at its distance of 4.
    EXPECT_THAT(child.Position(), IsNear(Vec3(10, 0, -4), 1e-4f));
    // A parent below its own child would make a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(child.SetPosition(Vec3(std::nanf(""))), std::domain_error);
}

TEST(Pool, ReusesInstancesAndAnOldDelayNeverTakesANewLife) {
    const Object& shell = MakeTemplate(R"({"name": "S", "components": {"Probe": {}}})");
    Object& first = Pool::Spawn(shell, {}, {});
    // This delay belongs to the first life, which the next line ends early. It must not end the
    // second life when it runs out.
    Pool::Despawn(&first, 1);
    Pool::Despawn(&first);
    Pool::Despawn(&first);
    // The second immediate despawn leaves no trace. Spawned comes after enable, and despawned
    // before disable.
    EXPECT_THAT(Heard(), ElementsAre("S.create", "S.enable", "S.spawned", "S.despawned", "S.disable"));

    EXPECT_EQ(&Pool::Spawn(shell, {1, 2, 3}, {}), &first);
    // The one pooled instance is in use again, so another has to be made.
    EXPECT_NE(&Pool::Spawn(shell, {}, {}), &first);
    RunSeconds(2);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
}

TEST(Pool, SurvivesInstancesDestroyedWithTheirParentAndOnlyHidesStrangers) {
    const Object& decal = MakeTemplate("{}");
    Object& wall = Object::Create("Wall");
    // The instance hangs below the wall and is destroyed with it before its delay runs out, so the
    // delay later meets a dead instance.
    Pool::Despawn(&Pool::Spawn(decal, {}, {}, &wall), 1);
    Destroy(wall);
    RunSeconds(2);
    EXPECT_TRUE(Pool::Spawn(decal, {}, {}).IsActiveInScene());

    Object& stranger = Instantiate(decal);
    Pool::Despawn(&stranger);
    EXPECT_FALSE(stranger.IsActive());
    // An object that the pool did not make is switched off but never handed out.
    EXPECT_NE(&Pool::Spawn(decal, {}, {}), &stranger);
}

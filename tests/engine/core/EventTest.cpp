/*
 * Checks what a raise does when handlers change, destroy or break things midway. Each call is
 * written to a journal, so the order can be compared as one string.
 */
#include "support/Testing.h"

using namespace Engine;

namespace {

struct Listener : Tracked {
    Listener(std::string& journal, char name) : journal(journal), name(name) {}

    void Hear(int value) { journal += fmt::format("{}{} ", name, value); }
    void Nod() { journal += fmt::format("{} ", name); }

    std::string& journal;
    char name;
};

}  // namespace

// The inner raise uses the new list and writes "b l2 ". The outer one then continues with its old
// list: b still hears 1 although unsubscribed, late is not called, and the destroyed listener is
// skipped.
TEST(Event, ARaiseKeepsItsListWhateverHandlersChange) {
    std::string journal;
    Listener a(journal, 'a'), b(journal, 'b'), late(journal, 'l');
    auto doomed = std::make_unique<Listener>(journal, 'd');
    Event<int> event;
    event.Subscribe(&a, [&](int value) {
        if (value != 1) return;

        event.Unsubscribe(&b, &Listener::Hear);
        event.Subscribe(&late, &Listener::Hear);
        doomed.reset();
        event.Raise(2);
    });
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&b, &Listener::Nod);
    event.Subscribe(doomed.get(), &Listener::Hear);

    event.Raise(1);

    EXPECT_EQ(journal, "b l2 b1 b ");
}

TEST(Event, AHandlerMayDestroyTheEventOrFailWithoutSilencingTheRest) {
    std::string journal;
    Listener a(journal, 'a');
    auto event = std::make_unique<Event<int>>();
    // The event is gone after the first handler, yet the other two must still run.
    event->Subscribe(&a, [&] { event.reset(); });
    event->Subscribe(&a, [] { throw std::runtime_error("broken"); });
    event->Subscribe(&a, &Listener::Hear);
    Testing::LogCapture log;

    event->Raise(7);

    EXPECT_EQ(journal, "a7 ");
    EXPECT_THAT(log.errors, testing::ElementsAre("Listener: broken"));
}

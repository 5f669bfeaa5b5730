#include "engine/core/Mailbox.h"

#include <mutex>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine::Mailbox {
namespace {

struct Letter {
    std::function<void()> call;
    double due = 0;
};

struct State {
    std::mutex mutex;
    std::vector<Letter> letters;
    std::vector<Letter> delivering;  ///< Room for those due, kept from one delivery to the next; main thread only.
    double now = 0;                  ///< Real time at the last delivery; other threads may not read the clock itself.
};

void TakeDue(std::vector<Letter>& due) {
    State& box = Global<State>();
    const std::scoped_lock lock(box.mutex);
    box.now = Time::Real();

    for (Letter& letter : box.letters) {
        if (letter.due <= box.now) due.push_back(std::move(letter));
    }
    std::erase_if(box.letters, [&](const Letter& letter) { return letter.due <= box.now; });
}

}  // namespace

void Post(std::function<void()> call, double delay) {
    State& box = Global<State>();
    const std::scoped_lock lock(box.mutex);
    box.letters.push_back({std::move(call), box.now + delay});
}

void Deliver() {
    // A letter that delivers the mail itself finds no room kept, and makes its own.
    State& box = Global<State>();
    std::vector<Letter> due = std::move(box.delivering);
    due.clear();
    TakeDue(due);
    for (const Letter& letter : due) Guarded(nullptr, letter.call);
    due.clear();
    box.delivering = std::move(due);
}

}  // namespace Engine::Mailbox

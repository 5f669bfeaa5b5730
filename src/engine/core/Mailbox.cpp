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
    double now = 0;  ///< Real time at the last delivery; other threads may not read the clock itself.
};

std::vector<Letter> TakeDue() {
    State& box = Global<State>();
    const std::scoped_lock lock(box.mutex);
    box.now = Time::Real();

    std::vector<Letter> due;
    for (Letter& letter : box.letters) {
        if (letter.due <= box.now) due.push_back(std::move(letter));
    }
    std::erase_if(box.letters, [&](const Letter& letter) { return letter.due <= box.now; });
    return due;
}

}  // namespace

void Post(std::function<void()> call, double delay) {
    State& box = Global<State>();
    const std::scoped_lock lock(box.mutex);
    box.letters.push_back({std::move(call), box.now + delay});
}

void Deliver() {
    for (const Letter& letter : TakeDue()) Guarded(nullptr, letter.call);
}

}  // namespace Engine::Mailbox

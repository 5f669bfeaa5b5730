#pragma once

#include <functional>

/// Calls that wait for the start of a later frame: how providers answer. Time scale and scene loads do not matter.
namespace Engine::Mailbox {

/// Runs `call` on the main thread in a later frame, once `delay` seconds of real time have passed. Any thread may post.
void Post(std::function<void()> call, double delay = 0);

/// Runs what is due, in the order posted. The frame does this.
void Deliver();

}  // namespace Engine::Mailbox

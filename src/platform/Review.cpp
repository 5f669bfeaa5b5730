/*
 * Keeps the review provider in shared state, starting with a LocalReview; putting in another
 * destroys the old one, so earlier references to it dangle.
 */
#include "platform/Review.h"

#include "engine/core/Global.h"
#include "platform/local/LocalReview.h"

namespace Platform {
namespace {

struct State {
    std::unique_ptr<Review> provider = std::make_unique<LocalReview>();
};

}  // namespace

Review& Review::Provider() {
    return *Engine::Global<State>().provider;
}

void Review::Use(std::unique_ptr<Review> provider) {
    Engine::Global<State>().provider = std::move(provider);
}

}  // namespace Platform

// The shell's login, and the cloud copy of the save.

#include "engine/core/Global.h"
#include "framework/app/App.h"
#include "services/backend/BackendManager.h"

using namespace Engine;

namespace QMFramework {

BackendManager& App::Backend() {
    return Global<BackendManager>();
}

void App::LogIn() {
    Backend().Login(UserId(), nullptr);
}

}  // namespace QMFramework

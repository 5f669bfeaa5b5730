#pragma once

#include "framework/core/SaveGameKeeper.h"
#include "framework/core/Singleton.h"
#include "platform/KeyValueStore.h"

namespace QMFramework {

/// The base of the application object, which `T` completes with `IsTestMode`, `IsFirstSession` and
/// `CurrentLevelNumber`. It writes the save in a fixed step when that is dirty, and on quitting; never on a pause.
template <class T>
class AppBase : public AutoLoadManager<T>, public SaveGameKeeper {
public:
    using AutoLoadManager<T>::Instance;

    static bool TestMode() { return Instance()->IsTestMode(); }
    static bool FirstSession() { return Instance()->IsFirstSession(); }
    static int CurrentLevel() { return Instance()->CurrentLevelNumber(); }

    /// The present state of everything that is saved.
    static SaveDocument CreateGameSaveDocument() { return Instance()->CreateDocument(); }

    /// Saves, without a step of the data version, and ends the application.
    static void Quit() {
        if (T* app = Instance()) app->Save();
        Engine::Application::Quit();
    }

    void OnAppQuit() override { Platform::KeyValueStore::Flush(); }

protected:
    void OnCreate() override {
        AutoLoadManager<T>::OnCreate();
        LoadUserId();
        Engine::Application::OnCloseRequested().Subscribe(this, &AppBase::Quit);
    }

private:
    void OnFixedStep() override { SaveIfDirty(); }
};

}  // namespace QMFramework

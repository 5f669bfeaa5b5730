#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

/// The base of a component that is found in the scene at first use, or else made on an object that outlives scenes.
template <class T>
class Singleton : public Engine::Component {
public:
    static Engine::Ref<T> Instance() {
        if (!_instance) _instance = FindOrMake();
        return _instance;
    }

protected:
    /// Whichever copy goes, the next use looks again.
    void OnDestroy() override { _instance = nullptr; }

private:
    static T* FindOrMake() {
        const std::vector<T*> found = Engine::Scene::FindAll<T>();
        if (found.size() > 1) {
            Engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
        if (!found.empty()) return found.front();

        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            auto& holder = Engine::Object::Create("[Singleton] - " + Engine::ShortTypeName(typeid(T)));
            holder.KeepAcrossScenes();
            return &holder.template Add<T>();
        }
    }

    static inline Engine::Ref<T> _instance;
};

}  // namespace Trivex

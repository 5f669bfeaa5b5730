#pragma once

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

// The bases of components that exist once. They differ in how the one instance comes to be.
namespace QMFramework {

/// Found in the scene at first use, and gone with it.
template <class T>
class Singleton : public Engine::Component {
public:
    static Engine::Ref<T> Instance() {
        if (!IsVaild()) SetInstance(Engine::Scene::Find<T>());
        return _instance;
    }
    static Engine::Ref<T> Get() { return Instance(); }

    /// Whether an instance is registered. Unlike `Instance` it never searches the scene.
    static bool IsVaild() { return _instance != nullptr; }
    static void Clear() { _instance = nullptr; }

    /// Destroys the instance's object at once.
    static void Reset() {
        if (IsVaild()) Engine::DestroyNow(&_instance->Owner());
    }

protected:
    static void SetInstance(Engine::Ref<T> instance) { _instance = instance; }

    /// The scene search may have registered this very component before its creation hook.
    bool IsDuplicate() const { return IsVaild() && _instance != this; }

    void OnDestroy() override {
        if (_instance == this) Clear();
    }

private:
    static inline Engine::Ref<T> _instance;
};

/// Registers itself when created and survives scene loads. A second copy removes itself.
template <class T>
class Manager : public Singleton<T> {
protected:
    void OnCreate() override {
        if (this->IsDuplicate()) return Engine::Destroy(this->Owner());

        this->SetInstance(static_cast<T*>(this));
        this->Owner().KeepAcrossScenes();
    }
};

/// "QMFramework.Music": what an object made for a single instance is called.
std::string QualifiedName(const std::type_info& type);

/// Made on a new object at first use, but never while the application quits.
template <class T>
class AutoCreateSingleton : public Singleton<T> {
public:
    static Engine::Ref<T> Instance() {
        Create();
        return Singleton<T>::Instance();
    }

    static void Create() {
        if (Engine::Application::IsQuitting() || Singleton<T>::Instance()) return;
        Singleton<T>::SetInstance(&Engine::Object::Create(QualifiedName(typeid(T))).template Add<T>());
    }
};

/// An `AutoCreateSingleton` that survives scene loads.
template <class T>
class AutoCreateManager : public AutoCreateSingleton<T> {
protected:
    void OnCreate() override {
        if (this->IsDuplicate()) throw std::logic_error("Duplicated manager");
        this->Owner().KeepAcrossScenes();
    }
};

/// Made at first use from the template named after the type; that is tried once in a process.
template <class T>
class AutoLoadSingleton : public Singleton<T> {
public:
    static Engine::Ref<T> Instance() {
        Create();
        return Singleton<T>::Instance();
    }

    static void Create() {
        if (_createLocked || Quitting() || Singleton<T>::Instance()) return;

        _createLocked = true;
        Engine::Log::Debug("{}", QualifiedName(typeid(T)));
        const Engine::Object* original = Engine::Content::FindTemplate(Engine::ShortTypeName(typeid(T)));
        T* instance = original ? Engine::Instantiate(*original).template Find<T>() : nullptr;
        if (!instance) return;

        instance->Owner().SetName(QualifiedName(typeid(T)));
        Singleton<T>::SetInstance(instance);
    }

    static bool Quitting() { return Engine::Application::IsQuitting(); }

private:
    static inline bool _createLocked = false;
};

/// An `AutoLoadSingleton` that survives scene loads.
template <class T>
class AutoLoadManager : public AutoLoadSingleton<T> {
protected:
    void OnCreate() override {
        if (this->IsDuplicate()) throw std::logic_error("Duplicated manager !");
        this->Owner().KeepAcrossScenes();
    }
};

}  // namespace QMFramework

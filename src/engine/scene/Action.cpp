/*
 * Reads calls of named methods from content and makes them later. Reading settles the receiver,
 * the method and any fixed argument, so a wrong name fails there and `Invoke` has no names to look
 * up. `Invoke` goes through the bindings in their written order. When a tree is copied, `Redirect`
 * points its bindings at the copies.
 */
#include "engine/scene/Action.h"

#include "engine/content/Nearest.h"
#include "engine/content/References.h"

namespace Engine {
namespace {

// The first match in the object's own order wins. An empty label accepts any component of the
// type.
Component* FindOn(const Object& object, const TypeInfo& type, std::string_view label) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (component->ComponentType().IsA(type) && (label.empty() || component->ContentLabel() == label)) {
            return component.get();
        }
    }
    return nullptr;
}

Component* FindReceiver(const Reader& in, const TypeInfo& type, std::string_view label) {
    // A given "on" is final: if that object has no such component, the result is null and nothing
    // else is searched.
    if (in.Has("on")) return FindOn(ResolvePath(in["on"], in["on"].AsString()), type, label);

    for (const Object* ancestor = in.Context(); ancestor; ancestor = ancestor->Parent()) {
        if (Component* found = FindOn(*ancestor, type, label)) return found;
    }
    // The search yields an object, so the component has to be looked up on it once more.
    const Object* nearest =
        FindAround(in, [&](const Object& object) { return FindOn(object, type, label) != nullptr; });
    return nearest ? FindOn(*nearest, type, label) : nullptr;
}

}  // namespace

void Action::Invoke(const Argument& argument) const {
    for (const Binding& binding : _bindings) {
        const Argument& given = binding.argument.IsEmpty() ? argument : binding.argument;
        if (auto* component = binding.target.As<Component>()) component->Call(*binding.method, given);
        // `As<bool>` throws when neither the binding nor the caller gave an argument, so it is
        // read inside the guard.
        if (auto* object = binding.target.As<Object>()) Guarded(object, [&] { object->SetActive(given.As<bool>()); });
    }
}

bool Action::Calls(std::string_view name) const {
    return std::ranges::any_of(_bindings, [name](const Binding& binding) {
        // "UIControl.Open" answers to its full name and to "Open".
        return binding.name == name || SplitAt(binding.name, '.').second == name;
    });
}

Action::Binding Action::ReadBinding(const Reader& in) {
    if (in.Value().IsObject()) in.AllowOnly({"on", "call", "with"});

    Binding binding{in.Value().IsString() ? in.AsString() : in["call"].AsString()};
    // Belongs to objects rather than to a component type, so it needs an explicit object and
    // leaves `method` null.
    if (binding.name == "SetActive") {
        binding.target = in["on"].As<Ref<Object>>();
        if (in.Has("with")) binding.argument = in["with"].AsBool();
        return binding;
    }

    // "UITab#Shop.Open" gives "UITab#Shop" and "Open", and the next line parts the former into
    // type "UITab" and label "Shop".
    const auto [component, methodName] = SplitAt(binding.name, '.');
    const auto [typeName, label] = SplitAt(component, '#');
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) in.Fail(fmt::format("unknown type \"{}\"", typeName));

    Component* receiver = FindReceiver(in, *type, label);
    if (!receiver) in.Fail(fmt::format("there is no {} to call", component));

    binding.target = receiver;
    // Looked up on the receiver's actual type, which may derive from the named one and have more
    // methods.
    binding.method = receiver->ComponentType().FindMethod(methodName);
    if (!binding.method) in.Fail(fmt::format("unknown method \"{}\" of {}", methodName, typeName));
    if (!in.Has("with")) return binding;

    if (!binding.method->readArgument) in["with"].Fail(binding.name + " takes no argument that content can give");
    binding.argument = binding.method->readArgument(in["with"]);
    return binding;
}

void Codec<Action>::Read(const Reader& in, Action& action) {
    action._bindings.clear();
    // Null adds no binding here, and a list is left to the loop below.
    if (!in.Value().IsArray() && !in.Value().IsNull()) action._bindings.push_back(Action::ReadBinding(in));
    for (std::size_t index = 0; index < in.Value().Items().size(); ++index) {
        action._bindings.push_back(Action::ReadBinding(in[index]));
    }
}

Json Codec<Action>::Write(const Action& action) {
    // Only names are written; receivers and fixed arguments are not, so this cannot be read back
    // as the same action.
    Json names = Json::Array();
    for (const Action::Binding& binding : action._bindings) names.Append(binding.name);
    return names;
}

void Codec<Action>::Redirect(Action& action, const CopyMap& copies) {
    for (Action::Binding& binding : action._bindings) {
        copies.Redirect(binding.target);
        binding.argument.Redirect(copies);
    }
}

}  // namespace Engine

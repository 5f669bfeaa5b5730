/*
 * Turns the references written in content into objects, components and assets. A reference within
 * a tree is split into an object path and a component selector; ResolvePath walks the path from
 * the reader's context, and ResolveInTree then picks the object or one of its components. Asset
 * references go to the Library, by name or as an inline object. A reference that finds nothing
 * fails, while a JSON null gives a null pointer.
 */
#include "engine/content/References.h"

#include "engine/content/Library.h"
#include "engine/content/Nearest.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

void AddChildren(Object& object, std::vector<Object*>& list) {
    for (int index = 0; index < object.ChildCount(); ++index) list.push_back(&object.Child(index));
}

Object* Step(Object& from, std::string_view step, const Reader& in) {
    if (step == ".") return &from;
    // Null above the root, which ends the walk in ResolvePath with a failure.
    if (step == "..") return from.Parent();
    return FindNearest(
        from, AddChildren, [&](Object& node) { return &node != &from && node.Name() == step; }, in);
}

Object* FirstStep(std::string_view step, const Reader& in) {
    // An empty path means the object being read. "/Hand" therefore searches only below that
    // object, while "Hand" goes on to its ancestors.
    if (step.empty()) return in.Context();
    if (step == "." || step == "..") return Step(*in.Context(), step, in);
    return FindAround(in, [step](const Object& node) { return node.Name() == step; });
}

/// Whether a component is the one meant by "", "Type", "#label" or "Type#label".
bool IsSelected(const Component& component, std::string_view selector, const Reader& in) {
    // "Light#left" splits into "Light" and "left", and "#left" into an empty type and "left".
    const auto [typeName, label] = SplitAt(selector, '#');
    if (!label.empty() && component.ContentLabel() != label) return false;
    if (typeName.empty()) return true;

    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) in.Fail(fmt::format("unknown type \"{}\"", typeName));
    return component.ComponentType().IsA(*type);
}

}  // namespace

Object* FindAround(const Reader& in, const std::function<bool(const Object&)>& match) {
    for (Object* scope = in.Context(); scope; scope = scope->Parent()) {
        // A match in a closer scope wins over one in a wider scope, however deep it lies. The
        // scope itself can match too.
        if (Object* found = FindNearest(*scope, AddChildren, match, in)) return found;
    }
    return nullptr;
}

Object& ResolvePath(const Reader& in, std::string_view path) {
    // Comes before the check for a context, since templates can be named from assets, which are
    // read without one.
    if (path.starts_with('@')) {
        Object* found = Library::Get().FindTemplate(path.substr(1));
        if (!found) in.Fail(fmt::format("there is no templates/{}.json", path.substr(1)));
        return *found;
    }
    if (!in.Context()) in.Fail("only a template (\"@name\") can be referred to from here");

    auto [step, rest] = SplitAt(path, '/');
    Object* found = FirstStep(step, in);
    while (found && !rest.empty()) {
        std::tie(step, rest) = SplitAt(rest, '/');
        found = Step(*found, step, in);
    }
    if (!found) in.Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
}

Tracked* Detail::ResolveInTree(const Reader& in, const std::type_info& wanted, bool (*fits)(Tracked&)) {
    if (in.Value().IsNull()) return nullptr;

    // "Door:Light#left" gives the path "Door" and the selector "Light#left"; ":Light" looks on the
    // object being read.
    const auto [path, selector] = SplitAt(in.AsString(), ':');
    Object& object = ResolvePath(in, path);
    if (selector.empty() && fits(object)) return &object;

    // The first component that fits is taken, in the order of the list; several fitting ones are
    // no error here.
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (fits(*component) && IsSelected(*component, selector, in)) return component.get();
    }
    in.Fail(fmt::format("\"{}\" has no {}", object.Path(), selector.empty() ? ShortTypeName(wanted) : selector));
}

Tracked* Detail::ResolveAsset(const Reader& in, const TypeInfo& type) {
    if (in.Value().IsNull()) return nullptr;
    // An object is the asset itself, written out in place.
    if (in.Value().IsObject()) return &Library::Get().InlineAsset(in, type);

    Asset* asset = Library::Get().FindAsset(in.AsString(), type);
    if (!asset) in.Fail(fmt::format("there is no {}/{}", type.folder, in.AsString()));
    return asset;
}

Json Detail::DescribeReference(const Tracked* target) {
    return target ? target->LogName() : Json();
}

}  // namespace Engine

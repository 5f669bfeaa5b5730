/*
 * Expands scene and template files into Blueprint trees, with inheritance, mixins and overrides
 * worked in before any object is built. Expand copies the template named by "from" and then lays
 * the object's own keys over it; ApplyKeys passes them one by one to ApplyKey, which comes back to
 * Expand for children and to ApplyKeys for mixins. Keys take effect in the order in which they are
 * listed, so a "set" can only reach children and components that are there by then. Expanded
 * templates are shared through one cache until ForgetExpanded.
 */
#include "engine/content/Blueprint.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/content/Files.h"
#include "engine/content/Nearest.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

// Keys kept as they stand in the object's properties; ApplyKey tries them before the shorthands of
// components.
constexpr std::string_view Properties[] = {"tag", "layer", "active", "position", "rotation", "scale"};

struct ExpandedTemplates {
    std::map<std::string, Blueprint> byPath;
};

Blueprint Expand(const Reader& in);
void ApplyKey(Blueprint& object, std::string_view key, const Reader& value);

// Gives the cached expansion, or reads the file and caches it. The reference survives the adding
// of other templates, since a std::map does not move its elements, but not ForgetExpanded.
const Blueprint& ExpandedTemplate(const Reader& from) {
    const std::string path = fmt::format("templates/{}.json", from.AsString());
    auto& expanded = Global<ExpandedTemplates>().byPath;
    if (const auto found = expanded.find(path); found != expanded.end()) return found->second;

    // Has to live until Read returns, so that a template that leads back to itself fails instead
    // of recursing without end.
    const Content::Expansion expansion(path, from);
    // The right side is evaluated first, so a template that throws leaves no empty entry behind.
    return expanded[path] = Blueprint::Read(path);
}

const TypeInfo& NamedType(std::string_view name, const Reader& in) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) in.Fail(fmt::format("unknown type \"{}\"", name));
    return *type;
}

/// The object's component of this type or of one derived from it.
Blueprint::Part* FindPart(Blueprint& object, const TypeInfo& type, std::string_view label) {
    const auto found = std::ranges::find_if(
        object.parts, [&](const Blueprint::Part& part) { return part.type->IsA(type) && part.label == label; });
    return found == object.parts.end() ? nullptr : &*found;
}

// Prefers a part of this type or a derived one, then one of a base type, and adds a part only if
// neither is there. The reference holds until the list of parts next changes.
Blueprint::Part& EnsurePart(Blueprint& object, const TypeInfo& type, std::string_view label) {
    if (Blueprint::Part* part = FindPart(object, type, label)) return *part;

    // Naming a type derived from one the object has already refines that component, and keeps its values.
    for (Blueprint::Part& part : object.parts) {
        if (!type.IsA(*part.type) || part.label != label) continue;

        part.type = &type;
        return part;
    }
    return object.parts.emplace_back(Blueprint::Part{&type, std::string(label)});
}

// Each key is a type with an optional label, as in "Tween#fade". Null removes an inherited
// component, and anything else is merged into it.
void ApplyComponents(Blueprint& object, const Reader& in) {
    for (const auto& [key, fields] : in.Entries()) {
        const Reader component = in[key];
        const auto [typeName, label] = SplitAt(key, '#');
        const TypeInfo& type = NamedType(typeName, component);
        if (fields.IsNull()) {
            const Blueprint::Part* unwanted = FindPart(object, type, label);
            if (!unwanted) component.Fail("there is no such component to remove");
            // Turns the pointer from FindPart back into an iterator, which erase needs.
            object.parts.erase(object.parts.begin() + (unwanted - object.parts.data()));
            continue;
        }

        Blueprint::Part& part = EnsurePart(object, type, label);
        // Sets field by field, so that inherited values not named here remain.
        for (const auto& [field, value] : component.Entries()) Content::SetNested(part.fields, field, component[field]);
    }
}

template <class Match>
Blueprint& Nearest(Blueprint& top, std::string_view what, const Reader& in, Match match) {
    const auto addChildren = [](Blueprint& node, std::vector<Blueprint*>& list) {
        for (Blueprint& child : node.children) list.push_back(&child);
    };
    Blueprint* found = FindNearest(top, addChildren, match, in);
    if (!found) in.Fail(fmt::format("there is no \"{}\" in \"{}\"", what, top.name));
    return *found;
}

Blueprint& Descend(Blueprint& top, std::string_view path, const Reader& in) {
    if (path.empty()) return top;

    const auto [step, rest] = SplitAt(path, '/');
    // Leaves out the starting object, so that a step means something below it even if both have
    // the same name.
    const auto named = [&](const Blueprint& node) { return &node != &top && node.name == step; };
    // Each step searches from the object that the last one found; the empty rest ends the
    // recursion there.
    return Descend(Nearest(top, step, in, named), rest, in);
}

/// One entry of "set": `[path:]Type.field`, or `path:key` with any key of an object.
void ApplyOverride(Blueprint& top, std::string_view key, const Reader& value) {
    const bool hasPath = key.find(':') != std::string_view::npos;
    // Without a colon the whole key is the setting, whereas SplitAt would return it as the path.
    // "Door:Tween#fade.time" gives the path "Door", the component "Tween#fade" and the field
    // "time".
    const auto [path, setting] = hasPath ? SplitAt(key, ':') : std::pair(std::string_view(), key);
    Blueprint& object = Descend(top, path, value);

    const auto [component, field] = SplitAt(setting, '.');
    // Without a dot this is a key of the object itself, as in "Door:active".
    if (field.empty()) return ApplyKey(object, setting, value);

    const auto [typeName, label] = SplitAt(component, '#');
    const TypeInfo& type = NamedType(typeName, value);
    // The component may sit on the object or below it. The match guarantees that FindPart gives no
    // null on the next line.
    Blueprint& owner = Nearest(object, component, value, [&](Blueprint& node) { return FindPart(node, type, label); });
    Content::SetNested(FindPart(owner, type, label)->fields, field, value);
}

// The first registered type that lists the key gets it, as a field of the same name in its
// unlabelled part, which is added if need be.
void ApplyShorthand(Blueprint& object, std::string_view key, const Reader& value) {
    for (const TypeInfo* type : TypeInfo::Registered()) {
        if (std::ranges::count(type->shorthands, key) == 0) continue;
        return EnsurePart(object, *type, "").fields.Set(key, value.Value());
    }
    value.Fail("unknown key of an object");
}

void ApplyKeys(Blueprint& object, const Reader& in) {
    for (const auto& [key, value] : in.Entries()) {
        // Expand deals with "from" before it comes here, and the other two have no effect on the
        // object.
        if (key != "from" && key != "abstract" && key != "note") ApplyKey(object, key, in[key]);
    }
}

/// Applies the keys of another template's file, as if they were written here.
void ApplyMixin(Blueprint& object, const Reader& name) {
    const std::string path = fmt::format("templates/{}.json", name.AsString());
    // Mixins can name further mixins through "with", so they need the same guard against loops as
    // templates.
    const Content::Expansion expansion(path, name);
    const Json document = Content::ReadJson(path);
    // ApplyKeys skips "from", so the base of such a template would be lost without a word.
    if (document.Find("from")) name.Fail(path + " extends a template, so it cannot be mixed in");
    ApplyKeys(object, Reader(document, path));
}

void ApplyKey(Blueprint& object, std::string_view key, const Reader& value) {
    if (key == "name") {
        object.name = value.AsString();
    } else if (key == "with") {
        ApplyMixin(object, value);
    } else if (key == "components") {
        ApplyComponents(object, value);
    } else if (key == "children") {
        // Adds to the children inherited from the template rather than replacing them.
        for (std::size_t index = 0; index < value.ItemCount(); ++index) object.children.push_back(Expand(value[index]));
    } else if (key == "set") {
        for (const auto& [target, setting] : value.Entries()) ApplyOverride(object, target, value[target]);
    } else if (std::ranges::count(Properties, key) > 0) {
        object.properties.Set(key, value.Value());
    } else {
        ApplyShorthand(object, key, value);
    }
}

Blueprint Expand(const Reader& in) {
    Blueprint object;
    if (in.Has("from")) {
        // Copies, so that the keys applied below do not alter the cached template.
        object = ExpandedTemplate(in["from"]);
        object.origin = in["from"].AsString();
    }
    ApplyKeys(object, in);
    return object;
}

}  // namespace

Blueprint Blueprint::Read(const std::string& path) {
    const Json document = Content::ReadJson(path);
    Blueprint root = Expand(Reader(document, path));
    // Otherwise the root would keep the name of the template it extends. "templates/Crate.json"
    // gives "Crate".
    if (!document.Find("name")) root.name = std::filesystem::path(path).stem();
    return root;
}

// Blueprints already returned have their own copies of the JSON and stay as they are.
void Blueprint::ForgetExpanded() {
    Global<ExpandedTemplates>().byPath.clear();
}

}  // namespace Engine

/*
 * Loads templates, assets and scenes from content files, and keeps the templates and assets in one
 * map by key, while a scene goes to its caller. A lookup tries the map first, then reads the file
 * inside Transact; references met while reading come back here and join the same transaction. A
 * template or asset enters the map before its fields are read, so a circle of references finds it
 * there. Once the outermost load is done, the new assets are enabled. A failure before that is
 * finished takes the transaction's keys out of the map again.
 */
#include "engine/content/Library.h"

#include "engine/content/Content.h"
#include "engine/content/Files.h"
#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// An asset's keys with those of the asset that it extends worked in.
Json ExpandAsset(const Reader& in, const std::string& folder) {
    // The base is expanded first and the asset's own keys are laid over it, so the extending file
    // wins: with "speed" 3 in the base and 5 here, the result is 5.
    Json fields = Json::Members();
    if (in.Has("from")) {
        const std::string path = fmt::format("{}/{}.json", folder, in["from"].AsString());
        // Stays alive through the recursive call, so that a chain of "from" that leads back to
        // this path fails instead of recursing without end.
        const Content::Expansion expansion(path, in["from"]);
        fields = ExpandAsset(Reader(Content::ReadJson(path), path), folder);
    }
    for (const auto& [key, value] : in.Entries()) {
        // These three are dropped at each level, so they are neither inherited nor taken for
        // fields of the asset.
        if (key != "from" && key != "abstract" && key != "note") Content::SetNested(fields, key, in[key]);
    }
    return fields;
}

template <class Kind>
std::unique_ptr<Kind> Create(const TypeInfo& type, const Reader& in) {
    std::unique_ptr<Tracked> made = type.create ? type.create() : nullptr;
    // One check covers two cases: a type without a create function leaves `made` null, and an
    // object of another kind fails the cast.
    if (!dynamic_cast<Kind*>(made.get())) {
        in.Fail(fmt::format("{} is no {} type that can be made", type.name, ShortTypeName(typeid(Kind))));
    }
    return std::unique_ptr<Kind>(static_cast<Kind*>(made.release()));
}

void ReadProperties(Object& object, const Reader& in) {
    object.SetTag(in.Get("tag", object.Tag()));
    object.SetActive(in.Get("active", true));
    object.SetLocalPose(in.Get("position", Vec3(0)), in.Get("rotation", Quat()));
    object.SetLocalScale(in.Get("scale", Vec3(1)));
    if (in.Has("layer")) {
        object.SetLayer(Layers::Read(in["layer"]));
    } else if (object.Parent()) {
        // The parent's layer is final by now, because BuildObject reads an object's properties
        // before it creates the children.
        object.SetLayer(object.Parent()->Layer());
    }
}

}  // namespace

Library& Library::Get() {
    return Global<Library>();
}

Object* Library::FindTemplate(std::string_view name) {
    // Shots, effects and respawns look things up by name all round long: what is loaded is found with a key put
    // together in room that is kept. Loading may look up more, so it takes a key of its own.
    thread_local std::string lookUp;
    lookUp.assign("templates/").append(name).append(".json");
    if (Tracked* loaded = Loaded(lookUp)) return static_cast<Object*>(loaded);

    // A copy, since a nested FindTemplate on this thread overwrites `lookUp` while the file loads.
    const std::string path = lookUp;
    if (Content::Exists(path)) {
        Transact([&] { BuildTree(Keep(path, std::make_unique<Object>()), Blueprint::Read(path), path); });
    }
    return static_cast<Object*>(Loaded(path));
}

Asset* Library::FindAsset(std::string_view name, const TypeInfo& type) {
    // As for templates.
    thread_local std::string lookUp;
    lookUp.assign(type.folder).append("/").append(name);
    if (Tracked* asset = Loaded(lookUp)) return static_cast<Asset*>(asset);

    const std::string key = lookUp;
    Transact([&] {
        if (const std::string path = key + ".json"; Content::Exists(path)) {
            ReadAsset(key, type, Reader(Content::ReadJson(path), path))._path = name;
            return;
        }
        // Without a JSON file, the first format whose file exists is used and the rest are not
        // tried. If none exists, nothing is kept and the result is null.
        for (const TypeInfo::FileFormat& format : type.formats) {
            const std::optional<std::string> text = Content::ReadText(key + format.extension);
            if (!text) continue;

            const Json value = *text;
            const Reader in(value, key + format.extension);
            Asset& asset = NewAsset(key, type, in);
            asset._path = name;
            // The cast to void* gives the address of the whole object, which the type's functions
            // cast back to their own class.
            return format.read(dynamic_cast<void*>(&asset), in);
        }
    });
    return static_cast<Asset*>(Loaded(key));
}

Asset& Library::InlineAsset(const Reader& in, const TypeInfo& type) {
    // The type's name is part of the key, so the same text written for two types makes two assets.
    const std::string key = type.name + in.Value().Dump();
    if (!Loaded(key)) Transact([&] { ReadAsset(key, type, in); });
    return *static_cast<Asset*>(Loaded(key));
}

std::unique_ptr<Object> Library::BuildScene(std::string_view name) {
    const std::string path = fmt::format("scenes/{}.json", name);
    // Must outlive BuildTree, whose list of unread components points into it.
    const Blueprint blueprint = Blueprint::Read(path);
    if (!blueprint.parts.empty()) throw ContentError(path + ": a scene has children, and no components of its own");

    auto root = std::make_unique<Object>();
    Transact([&] { BuildTree(*root, blueprint, path); });
    return root;
}

template <class Load>
void Library::Transact(Load load) {
    // Only the outermost call gets past this line. A nested one just loads, and leaves enabling
    // and undoing to that call.
    if (std::exchange(_transacting, true)) return load();

    const auto finish = [this] {
        _newKeys.clear();
        _newAssets.clear();
        _transacting = false;
    };
    try {
        load();
        // Inside the try, so that a hook that throws undoes the load as well.
        EnableNewAssets();
    } catch (...) {
        for (const std::string& key : _newKeys) _loaded.erase(key);
        finish();
        throw;
    }
    finish();
}

void Library::EnableNewAssets() {
    // Last first, so that an asset finds those it refers to enabled. A hook may load more.
    while (!_newAssets.empty()) {
        // Taken off the list before the hook runs, as the hook may append to it. When A refers to
        // a new asset B, the list is A, B, and B is enabled first.
        const auto [asset, place] = std::move(_newAssets.back());
        _newAssets.pop_back();
        try {
            asset->OnEnable();
        } catch (const std::exception& failure) {
            throw ContentError(fmt::format("{}: {}", place, failure.what()));
        }
    }
}

template <class T>
T& Library::Keep(const std::string& key, std::unique_ptr<T> loaded) {
    // Needs a transaction under way, which later clears this list or undoes what it names.
    _newKeys.push_back(key);
    return static_cast<T&>(*(_loaded[key] = std::move(loaded)));
}

Tracked* Library::Loaded(const std::string& key) const {
    const auto found = _loaded.find(key);
    return found == _loaded.end() ? nullptr : found->second.get();
}

Asset& Library::NewAsset(const std::string& key, const TypeInfo& type, const Reader& in) {
    Asset& asset = Keep(key, Create<Asset>(type, in));
    _newAssets.emplace_back(&asset, in.Place());
    return asset;
}

Asset& Library::ReadAsset(const std::string& key, const TypeInfo& wanted, const Reader& in) {
    Json fields = ExpandAsset(in, wanted.folder);
    const Reader expanded(fields, in.Place());
    const TypeInfo* type = expanded.Has("type") ? TypeInfo::Find(expanded["type"].AsString()) : &wanted;
    if (!type) expanded["type"].Fail("unknown type " + fields["type"].Dump());
    if (type == &TypeOf<Asset>()) in.Fail("an asset needs a \"type\"");

    // `expanded` points at `fields`, so the key is gone for ReadFields too, which is to see the
    // asset's own fields.
    fields.Remove("type");
    Asset& asset = NewAsset(key, *type, in);
    type->ReadFields(expanded, dynamic_cast<void*>(&asset));
    return asset;
}

void Library::BuildTree(Object& root, const Blueprint& blueprint, const std::string& file) {
    std::vector<Unread> unread;
    // The whole tree stands before a component's fields are read, so that a reference can name an
    // object or component that comes later in the file.
    BuildObject(root, blueprint, file, unread);
    for (const auto& [component, fields, place] : unread) {
        Json own = *fields;
        const Reader in(own, place, &component->Owner());
        component->SetEnabled(in.Get("enabled", true));
        own.Remove("enabled");
        component->ComponentType().ReadFields(in, dynamic_cast<void*>(component));
    }
}

void Library::BuildObject(Object& object, const Blueprint& blueprint, const std::string& file,
                          std::vector<Unread>& unread) {
    object.SetName(blueprint.name);
    const std::string origin = blueprint.origin.empty() ? "" : fmt::format(" (from {})", blueprint.origin);
    const std::string place = fmt::format("{}: {}{}", file, object.Path(), origin);
    ReadProperties(object, Reader(blueprint.properties, place));

    for (const Blueprint::Part& part : blueprint.parts) {
        Component& component = object.Attach(Create<Component>(*part.type, Reader(part.fields, place)), *part.type);
        component._label = part.label;
        unread.push_back({&component, &part.fields, fmt::format("{}: {}", place, part.type->name)});
    }
    // The child is created nameless under its parent, and the recursive call names it.
    for (const Blueprint& child : blueprint.children) BuildObject(Object::Create("", &object), child, file, unread);
}

}  // namespace Engine

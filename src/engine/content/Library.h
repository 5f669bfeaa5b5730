#pragma once

#include <map>
#include <memory>

#include "engine/content/Asset.h"
#include "engine/content/Blueprint.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Turns content files into objects and assets, and owns those that are loaded once. Others use Content.h.
///
/// Files may refer to each other in circles, so each is known here before its fields are read, and a load either
/// succeeds with all that it pulled in or leaves nothing behind.
class Library {
public:
    static Library& Get();

    Object* FindTemplate(std::string_view name);
    Asset* FindAsset(std::string_view name, const TypeInfo& type);
    /// An asset written in place of a reference. Equal texts give the same asset.
    Asset& InlineAsset(const Reader& in, const TypeInfo& type);
    /// A new dormant tree; a scene's objects are the children of its root.
    std::unique_ptr<Object> BuildScene(std::string_view name);

private:
    struct Unread {
        Component* component;
        const Json* fields;
        std::string place;
    };

    template <class Load>
    void Transact(Load load);
    void EnableNewAssets();

    template <class T>
    T& Keep(const std::string& key, std::unique_ptr<T> loaded);
    Tracked* Loaded(const std::string& key) const;

    Asset& NewAsset(const std::string& key, const TypeInfo& type, const Reader& in);
    Asset& ReadAsset(const std::string& key, const TypeInfo& wanted, const Reader& in);
    void BuildTree(Object& root, const Blueprint& blueprint, const std::string& file);
    void BuildObject(Object& object, const Blueprint& blueprint, const std::string& file, std::vector<Unread>& unread);

    std::map<std::string, std::unique_ptr<Tracked>> _loaded;
    std::vector<std::string> _newKeys;                       ///< Loaded by the transaction under way.
    std::vector<std::pair<Asset*, std::string>> _newAssets;  ///< Not yet enabled, each with its place.
    bool _transacting = false;
};

}  // namespace Engine

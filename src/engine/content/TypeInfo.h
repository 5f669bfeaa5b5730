#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/scene/Argument.h"
#include "engine/scene/Sequence.h"

namespace Engine {

class Asset;
class Component;

/// What content, copying and messages know of a component, asset or record type. `Type<T>` fills it in.
///
/// An `instance` is always the address of a whole object of this type.
struct TypeInfo {
    /// The `Codec` of a field's value type, with the type erased.
    struct ValueOperations {
        void (*read)(const Reader&, void* value);
        Json (*write)(const void* value);
        void (*copy)(const void* from, void* to);
        void (*redirect)(void* value, const CopyMap&);  ///< Null when the value holds no references.
    };

    struct Field {
        std::string name;
        std::function<void*(void* instance)> locate;
        const ValueOperations* value;
        /// For a whole number that sizes work: what content may write, so that a slip fails instead of hanging.
        std::optional<std::pair<std::int64_t, std::int64_t>> bounds;
    };

    struct Readout {
        std::string name;
        std::function<Json(void* instance)> read;
    };

    struct Method {
        std::string name;
        /// The result is empty unless the method is a sequence, which the caller then starts.
        std::function<Sequence(Component&, const Argument&)> call;
        bool takesArgument = false;
        Argument (*readArgument)(const Reader&) = nullptr;  ///< Null when content cannot spell the argument.
    };

    struct FileFormat {
        std::string extension;
        std::function<void(void* instance, const Reader& text)> read;
    };

    std::string name;
    std::size_t index = 0;  ///< Dense, for tables by type.
    const TypeInfo* base = nullptr;
    int order = 0;
    std::string folder = "assets";
    std::vector<Field> fields;
    std::vector<Readout> readouts;
    std::vector<Method> methods;
    std::vector<std::string> shorthands;
    std::vector<FileFormat> formats;
    std::unique_ptr<Tracked> (*create)() = nullptr;  ///< Null for records and abstract types.

    bool IsA(const TypeInfo& other) const;
    const Method* FindMethod(std::string_view methodName) const;

    /// Reads a JSON object's keys into the fields of those names; any other key is an error.
    void ReadFields(const Reader& in, void* instance) const;
    /// The fields, then the readouts.
    Json WriteFields(const void* instance) const;
    void CopyFields(const void* from, void* to) const;
    void RedirectFields(void* instance, const CopyMap& copies) const;

    /// Takes over the description of a base class, given the way from an instance to its base part.
    void Inherit(const TypeInfo& parent, void* (*toBase)(void*));

    static TypeInfo& Add(const std::type_info& type);
    /// Makes a type known to content by its name. `REGISTER_TYPE` does this.
    static bool Register(const TypeInfo& (*describe)());
    static const TypeInfo* Find(std::string_view typeName);
    static const std::vector<const TypeInfo*>& Registered();
};

}  // namespace Engine

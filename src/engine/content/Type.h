#pragma once

#include "engine/content/TypeInfo.h"

/// Lets content name a component or asset type. It stands in the type's source file, above `Describe`.
#define REGISTER_TYPE(Name) \
    [[maybe_unused]] static const bool registered##Name = ::Engine::TypeInfo::Register(&::Engine::TypeOf<Name>)

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class V>
constexpr TypeInfo::ValueOperations OperationsOf = {
    [](const Reader& in, void* value) { Codec<V>::Read(in, *static_cast<V*>(value)); },
    [](const void* value) { return Codec<V>::Write(*static_cast<const V*>(value)); },
    [](const void* from, void* to) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    []() -> void (*)(void*, const CopyMap&) {
        if constexpr (HoldsReferences<V>) {
            return [](void* value, const CopyMap& copies) { Codec<V>::Redirect(*static_cast<V*>(value), copies); };
        }
        return nullptr;
    }()};

/// The parameter of a member function that takes at most one, or void.
template <class Result, class Owner, class... Parameter>
auto ParameterOf(Result (Owner::*)(Parameter...)) -> std::tuple_element<0, std::tuple<Parameter..., void>>;
template <class Result, class Owner, class... Parameter>
auto ParameterOf(Result (Owner::*)(Parameter...) const) -> std::tuple_element<0, std::tuple<Parameter..., void>>;

}  // namespace Detail

/// What a type's static `Describe` function is given to declare its fields and named methods. A type without a
/// `Describe` of its own has its base's.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Comes first, in a type whose base class has a description too.
    template <class Parent>
    Type& Base() {
        _info.Inherit(TypeOf<Parent>(),
                      [](void* whole) -> void* { return static_cast<Parent*>(static_cast<T*>(whole)); });
        return *this;
    }

    /// A value that content sets and a copy of the object keeps.
    template <class V, class Owner>
    Type& Field(const char* name, V Owner::*member) {
        static_assert(HasCodec<V>, "A field's type needs a Describe function or a Codec");
        const auto locate = [member](void* whole) -> void* { return &(static_cast<T*>(whole)->*member); };
        _info.fields.push_back({name, locate, &Detail::OperationsOf<V>});
        return *this;
    }

    /// A whole number that sizes work, such as a count: a value outside these bounds is a content error.
    template <std::integral V, class Owner>
    Type& Field(const char* name, V Owner::*member, std::type_identity_t<V> lowest, std::type_identity_t<V> highest) {
        Field(name, member);
        _info.fields.back().bounds = {{lowest, highest}};
        return *this;
    }

    /// Run-time state that tools may look at: a member or a getter.
    template <class Getter>
    Type& Readout(const char* name, Getter getter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        const auto read = [getter](void* whole) {
            return Codec<V>::Write(std::invoke(getter, *static_cast<T*>(whole)));
        };
        _info.readouts.push_back({name, read});
        return *this;
    }

    /// A component's method, of at most one parameter, that messages and content can call by name. One that returns a
    /// `Sequence` is started.
    template <class Member>
    Type& Method(const char* name, Member member) {
        using Parameter = typename decltype(Detail::ParameterOf(member))::type;
        TypeInfo::Method method{name};
        method.call = [member](Component& target, [[maybe_unused]] const Argument& argument) {
            if constexpr (std::is_void_v<Parameter>) {
                return Call(member, static_cast<T&>(target));
            } else {
                return Call(member, static_cast<T&>(target), argument.As<Parameter>());
            }
        };
        if constexpr (!std::is_void_v<Parameter>) {
            using Stored = Argument::Stored<Parameter>;
            method.takesArgument = true;
            if constexpr (HasCodec<Stored>)
                method.readArgument = [](const Reader& in) { return Argument(in.As<Stored>()); };
        }
        _info.methods.push_back(std::move(method));
        return *this;
    }

    /// Components with a lower order get each hook before those with a higher one. The default is 0.
    Type& Order(int order) {
        _info.order = order;
        return *this;
    }

    /// Fields that content may write straight on an object, which then gets this component.
    Type& Shorthands(std::vector<std::string> fieldNames) {
        _info.shorthands = std::move(fieldNames);
        return *this;
    }

    /// The folder of an asset type that has one to itself. Its files need no "type".
    Type& StoredIn(const char* folder) {
        _info.folder = folder;
        return *this;
    }

    /// Lets an asset also come from a file that is not JSON. The reader's value is the file's whole text.
    Type& ReadsFiles(const char* extension, void (T::*read)(const Reader&)) {
        _info.formats.push_back(
            {extension, [read](void* whole, const Reader& in) { (static_cast<T*>(whole)->*read)(in); }});
        return *this;
    }

private:
    template <class Member, class... Args>
    static Sequence Call(Member member, T& target, Args&&... arguments) {
        if constexpr (std::is_same_v<std::invoke_result_t<Member, T&, Args...>, Sequence>) {
            return (target.*member)(std::forward<Args>(arguments)...);
        } else {
            (target.*member)(std::forward<Args>(arguments)...);
            return {};
        }
    }

    TypeInfo& _info;
};

namespace Detail {

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T, class Describer>
void RunDescribe(Type<T> type, void (*describe)(Type<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(type);
    } else {
        type.template Base<Describer>();
    }
}

// A reference is a path from the object being read, or the name of a template or asset; see docs/content.md.
Tracked* ResolveAsset(const Reader& in, const TypeInfo& type);
Tracked* ResolveInTree(const Reader& in, const std::type_info& wanted, bool (*fits)(Tracked&));
Json DescribeReference(const Tracked* target);

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = []() -> const TypeInfo& {
        TypeInfo& info = TypeInfo::Add(typeid(T));
        if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
        }
        if constexpr (Detail::Described<T>) Detail::RunDescribe(Type<T>(info), &T::Describe);
        return info;
    }();
    return type;
}

template <Detail::Described Record>
struct Codec<Record> {
    static void Read(const Reader& in, Record& value) { TypeOf<Record>().ReadFields(in, &value); }
    static Json Write(const Record& value) { return TypeOf<Record>().WriteFields(&value); }
    static void Redirect(Record& value, const CopyMap& copies) { TypeOf<Record>().RedirectFields(&value, copies); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& in, Ref<T>& value) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            Tracked* asset = Detail::ResolveAsset(in, TypeOf<T>());
            value = dynamic_cast<T*>(asset);
            if (asset && !value) in.Fail("this asset is no " + TypeOf<T>().name);
        } else {
            const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
            value = dynamic_cast<T*>(Detail::ResolveInTree(in, typeid(T), fits));
        }
    }
    static Json Write(const Ref<T>& value) { return Detail::DescribeReference(value.template As<const Tracked>()); }
    static void Redirect(Ref<T>& value, const CopyMap& copies) requires(!std::is_base_of_v<Asset, T>) {
        copies.Redirect(value);
    }
};

}  // namespace Engine

#include "engine/content/TypeInfo.h"

#include <deque>

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct Registry {
    std::deque<TypeInfo> types;
    /// Types are described at the first look-up rather than before `main`, when their statics may not exist yet.
    std::vector<const TypeInfo& (*)()> undescribed;
    std::vector<const TypeInfo*> byName;
};

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view methodName) const {
    // Backwards, so that a type's own method hides its base's.
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), methodName, &Method::name);
    return found == methods.rend() ? nullptr : &*found;
}

void TypeInfo::ReadFields(const Reader& in, void* instance) const {
    for (const auto& [key, value] : in.Entries()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end() && in.ToleratesUnknownKeys()) continue;
        if (field == fields.end()) in[key].Fail("unknown field of " + name);
        if (field->bounds) in[key].AsInteger(field->bounds->first, field->bounds->second);
        field->value->read(in[key], field->locate(instance));
    }
}

Json TypeInfo::WriteFields(const void* instance) const {
    void* subject = const_cast<void*>(instance);
    Json members = Json::Members();
    for (const Field& field : fields) members.Set(field.name, field.value->write(field.locate(subject)));
    for (const Readout& readout : readouts) members.Set(readout.name, readout.read(subject));
    return members;
}

void TypeInfo::CopyFields(const void* from, void* to) const {
    for (const Field& field : fields) field.value->copy(field.locate(const_cast<void*>(from)), field.locate(to));
}

void TypeInfo::RedirectFields(void* instance, const CopyMap& copies) const {
    for (const Field& field : fields) {
        if (field.value->redirect) field.value->redirect(field.locate(instance), copies);
    }
}

void TypeInfo::Inherit(const TypeInfo& parent, void* (*toBase)(void*)) {
    const auto onBase = [toBase](auto operation) {
        return [=](void* instance, const auto&... rest) { return operation(toBase(instance), rest...); };
    };
    base = &parent;
    order = parent.order;
    folder = parent.folder;
    methods.insert(methods.begin(), parent.methods.begin(), parent.methods.end());
    for (const Field& field : parent.fields) fields.push_back({field.name, onBase(field.locate), field.value});
    for (const Readout& readout : parent.readouts) readouts.push_back({readout.name, onBase(readout.read)});
}

TypeInfo& TypeInfo::Add(const std::type_info& type) {
    std::deque<TypeInfo>& types = Global<Registry>().types;
    return types.emplace_back(TypeInfo{.name = ShortTypeName(type), .index = types.size()});
}

bool TypeInfo::Register(const TypeInfo& (*describe)()) {
    Global<Registry>().undescribed.push_back(describe);
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    const std::vector<const TypeInfo*>& types = Registered();
    const auto found = std::ranges::lower_bound(types, typeName, {}, &TypeInfo::name);
    return found != types.end() && (*found)->name == typeName ? *found : nullptr;
}

const std::vector<const TypeInfo*>& TypeInfo::Registered() {
    Registry& registry = Global<Registry>();
    if (registry.undescribed.empty()) return registry.byName;

    for (const auto describe : std::exchange(registry.undescribed, {})) registry.byName.push_back(&describe());
    std::ranges::sort(registry.byName, {}, &TypeInfo::name);
    const auto twin = std::ranges::adjacent_find(registry.byName, {}, &TypeInfo::name);
    if (twin != registry.byName.end()) throw std::logic_error("two types are registered as " + (*twin)->name);
    return registry.byName;
}

}  // namespace Engine

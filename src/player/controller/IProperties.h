#pragma once

#include <vector>

#include "engine/content/Asset.h"

namespace Trivex {

/// A table of records. An index out of range throws.
template <class T>
class IProperties {
public:
    virtual int GetLength() const = 0;
    virtual const T& GetProperty(int index) const = 0;
    virtual void SetProperty(int index, T value) = 0;
    virtual const std::vector<T>& GetProperties() const = 0;
    virtual void SetProperties(std::vector<T> properties) = 0;

protected:
    ~IProperties() = default;
};

/// The base of an asset that is such a table, written under "properties".
template <class T>
class PropertiesAsset : public Engine::Asset, public IProperties<T> {
public:
    static void Describe(Engine::Type<PropertiesAsset>& type) {
        type.Field("properties", &PropertiesAsset::_properties);
    }

    int GetLength() const override { return static_cast<int>(_properties.size()); }
    const T& GetProperty(int index) const override { return _properties.at(static_cast<std::size_t>(index)); }
    void SetProperty(int index, T value) override {
        _properties.at(static_cast<std::size_t>(index)) = std::move(value);
    }
    const std::vector<T>& GetProperties() const override { return _properties; }
    void SetProperties(std::vector<T> properties) override { _properties = std::move(properties); }

private:
    std::vector<T> _properties;
};

}  // namespace Trivex

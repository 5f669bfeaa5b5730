#pragma once

#include <cstdint>

namespace QMFramework {

/// A source of random numbers, for code that may draw from a stream of its own or from the game's.
class IRandom {
public:
    virtual ~IRandom() = default;

    virtual float Value() = 0;
    virtual float Range(float min, float max) = 0;
    /// `max` is excluded, unless it is `min`.
    virtual int Range(int min, int max) = 0;
};

/// Draws from the game's one random source.
class EngineRandom final : public IRandom {
public:
    float Value() override;
    float Range(float min, float max) override;
    int Range(int min, int max) override;
};

/// A reproducible xorshift128 stream.
class RandomGenerator final : public IRandom {
public:
    class XorShift {
    public:
        explicit XorShift(std::uint32_t seed) { SetSeed(seed); }

        std::uint32_t Get();
        /// From 0 up to but excluding 1.
        float GetFloat() { return GetFloatFromInt(Get()); }
        float GetSignedFloat() { return GetFloat() * 2 - 1; }
        static float GetFloatFromInt(std::uint32_t value) { return static_cast<float>(value & 0x7FFFFF) * 0x1p-23f; }
        static std::uint8_t GetByteFromInt(std::uint32_t value) { return static_cast<std::uint8_t>(value >> 15); }

        std::uint32_t GetSeed() const { return _x; }
        void SetSeed(std::uint32_t seed);

    private:
        std::uint32_t _x, _y, _z, _w;
    };

    static inline EngineRandom Engine;

    /// A seed of 0 is replaced by one from the clock.
    explicit RandomGenerator(std::uint32_t seed);

    /// The first word of the state, which changes with every draw.
    std::uint32_t Seed() const { return _rand.GetSeed(); }
    void SetSeed(std::uint32_t seed) { _rand.SetSeed(seed); }

    float Value() override { return _rand.GetFloat(); }
    /// `max` is included and `min` is not.
    float Range(float min, float max) override;
    /// A reversed range counts down from `min`.
    int Range(int min, int max) override;

private:
    XorShift _rand;
};

}  // namespace QMFramework

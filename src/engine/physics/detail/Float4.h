#pragma once

// The processor's own vector instructions where there are any, otherwise plain C++. KESTRAVA_PLAIN_LANES asks for the
// plain form everywhere, so that it can be tested on a machine that has another.
#if defined(KESTRAVA_PLAIN_LANES)
#define KESTRAVA_LANES_PLAIN 1
#elif defined(__SSE2__)
#define KESTRAVA_LANES_SSE 1
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#define KESTRAVA_LANES_NEON 1
#include <arm_neon.h>
#else
#define KESTRAVA_LANES_PLAIN 1
#endif

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Engine::Physics {

/// Four floats that go through each operation together. Every form does, lane by lane, the same single float
/// operations in the same order, so all of them give the same bits, also for NaNs and signed zeros.
///
/// A comparison gives a mask: all bits set in each lane where it holds, none where it does not.
class Float4 {
public:
    Float4() = default;

    /// Four floats from memory that need no alignment.
    static Float4 Load(const float* four);
    static Float4 Of(float x, float y, float z, float w);
    static Float4 Splat(float value);
    static Float4 Zero() { return Splat(0); }
    /// A mask with the lanes that are true.
    static Float4 Mask(bool x, bool y, bool z, bool w);

    void Store(float* four) const;
    template <int lane>
    float Lane() const;

    /// Each lane moves down by one, and the last is kept: (y, z, w, w).
    Float4 Shifted() const;
    /// One bit a lane, the first lane's lowest: whether its sign bit is set, which is what a mask holds.
    int Bits() const;

    friend Float4 operator+(Float4 a, Float4 b);
    friend Float4 operator-(Float4 a, Float4 b);
    friend Float4 operator*(Float4 a, Float4 b);
    friend Float4 operator&(Float4 a, Float4 b);
    /// `a < b ? a : b` in each lane, so that a NaN on either side gives `b`.
    friend Float4 Min(Float4 a, Float4 b);
    /// `a > b ? a : b` in each lane.
    friend Float4 Max(Float4 a, Float4 b);
    /// The mask of `a <= b`.
    friend Float4 AtMost(Float4 a, Float4 b);
    /// Turns four rows into four columns: afterwards `a` holds the first lanes of all four, `b` the second, and so on.
    friend void Transpose(Float4& a, Float4& b, Float4& c, Float4& d);

private:
#if KESTRAVA_LANES_SSE
    explicit Float4(__m128 lanes) : _lanes(lanes) {}
    __m128 _lanes;
#elif KESTRAVA_LANES_NEON
    explicit Float4(float32x4_t lanes) : _lanes(lanes) {}
    static Float4 OfBits(uint32x4_t bits) {
        return Float4(vreinterpretq_f32_u32(bits));
    }
    uint32x4_t AsBits() const {
        return vreinterpretq_u32_f32(_lanes);
    }
    float32x4_t _lanes;
#else
    template <class Operation>
    static Float4 Each(Float4 a, Float4 b, Operation operation) {
        Float4 result;
        for (int lane = 0; lane < 4; ++lane) result._lanes[lane] = operation(a._lanes[lane], b._lanes[lane]);
        return result;
    }
    static float FromBits(std::uint32_t bits) {
        return std::bit_cast<float>(bits);
    }
    static std::uint32_t ToBits(float value) {
        return std::bit_cast<std::uint32_t>(value);
    }
    static float MaskOf(bool holds) {
        return FromBits(holds ? ~std::uint32_t(0) : 0);
    }
    std::array<float, 4> _lanes{};
#endif
};

/// `a < b ? a : b`, as a lane of `Min` has it.
inline float Min(float a, float b) {
    return a < b ? a : b;
}

/// `a > b ? a : b`, as a lane of `Max` has it.
inline float Max(float a, float b) {
    return a > b ? a : b;
}

#if KESTRAVA_LANES_SSE

inline Float4 Float4::Load(const float* four) {
    return Float4(_mm_loadu_ps(four));
}
inline Float4 Float4::Of(float x, float y, float z, float w) {
    return Float4(_mm_setr_ps(x, y, z, w));
}
inline Float4 Float4::Splat(float value) {
    return Float4(_mm_set1_ps(value));
}
inline Float4 Float4::Mask(bool x, bool y, bool z, bool w) {
    return Float4(_mm_castsi128_ps(_mm_setr_epi32(-int{x}, -int{y}, -int{z}, -int{w})));
}
inline void Float4::Store(float* four) const {
    _mm_storeu_ps(four, _lanes);
}
template <int lane>
float Float4::Lane() const {
    return _mm_cvtss_f32(_mm_shuffle_ps(_lanes, _lanes, lane));
}
inline Float4 Float4::Shifted() const {
    return Float4(_mm_shuffle_ps(_lanes, _lanes, _MM_SHUFFLE(3, 3, 2, 1)));
}
inline int Float4::Bits() const {
    return _mm_movemask_ps(_lanes);
}
inline Float4 operator+(Float4 a, Float4 b) {
    return Float4(_mm_add_ps(a._lanes, b._lanes));
}
inline Float4 operator-(Float4 a, Float4 b) {
    return Float4(_mm_sub_ps(a._lanes, b._lanes));
}
inline Float4 operator*(Float4 a, Float4 b) {
    return Float4(_mm_mul_ps(a._lanes, b._lanes));
}
inline Float4 operator&(Float4 a, Float4 b) {
    return Float4(_mm_and_ps(a._lanes, b._lanes));
}
inline Float4 Min(Float4 a, Float4 b) {
    return Float4(_mm_min_ps(a._lanes, b._lanes));
}
inline Float4 Max(Float4 a, Float4 b) {
    return Float4(_mm_max_ps(a._lanes, b._lanes));
}
inline Float4 AtMost(Float4 a, Float4 b) {
    return Float4(_mm_cmple_ps(a._lanes, b._lanes));
}
inline void Transpose(Float4& a, Float4& b, Float4& c, Float4& d) {
    _MM_TRANSPOSE4_PS(a._lanes, b._lanes, c._lanes, d._lanes);
}

#elif KESTRAVA_LANES_NEON

inline Float4 Float4::Load(const float* four) {
    return Float4(vld1q_f32(four));
}
inline Float4 Float4::Of(float x, float y, float z, float w) {
    const float lanes[] = {x, y, z, w};
    return Load(lanes);
}
inline Float4 Float4::Splat(float value) {
    return Float4(vdupq_n_f32(value));
}
inline Float4 Float4::Mask(bool x, bool y, bool z, bool w) {
    const std::uint32_t lanes[] = {x ? ~0u : 0u, y ? ~0u : 0u, z ? ~0u : 0u, w ? ~0u : 0u};
    return OfBits(vld1q_u32(lanes));
}
inline void Float4::Store(float* four) const {
    vst1q_f32(four, _lanes);
}
template <int lane>
float Float4::Lane() const {
    return vgetq_lane_f32(_lanes, lane);
}
inline Float4 Float4::Shifted() const {
    return Float4(vextq_f32(_lanes, vdupq_laneq_f32(_lanes, 3), 1));
}
inline int Float4::Bits() const {
    const int32x4_t place = {0, 1, 2, 3};
    return static_cast<int>(vaddvq_u32(vshlq_u32(vshrq_n_u32(AsBits(), 31), place)));
}
inline Float4 operator+(Float4 a, Float4 b) {
    return Float4(vaddq_f32(a._lanes, b._lanes));
}
inline Float4 operator-(Float4 a, Float4 b) {
    return Float4(vsubq_f32(a._lanes, b._lanes));
}
inline Float4 operator*(Float4 a, Float4 b) {
    return Float4(vmulq_f32(a._lanes, b._lanes));
}
inline Float4 operator&(Float4 a, Float4 b) {
    return Float4::OfBits(vandq_u32(a.AsBits(), b.AsBits()));
}
// The processor's own minimum and maximum treat NaNs otherwise, so these choose by a comparison.
inline Float4 Min(Float4 a, Float4 b) {
    return Float4(vbslq_f32(vcltq_f32(a._lanes, b._lanes), a._lanes, b._lanes));
}
inline Float4 Max(Float4 a, Float4 b) {
    return Float4(vbslq_f32(vcgtq_f32(a._lanes, b._lanes), a._lanes, b._lanes));
}
inline Float4 AtMost(Float4 a, Float4 b) {
    return Float4::OfBits(vcleq_f32(a._lanes, b._lanes));
}
inline void Transpose(Float4& a, Float4& b, Float4& c, Float4& d) {
    const float32x4x2_t ab = vtrnq_f32(a._lanes, b._lanes), cd = vtrnq_f32(c._lanes, d._lanes);
    a = Float4(vcombine_f32(vget_low_f32(ab.val[0]), vget_low_f32(cd.val[0])));
    b = Float4(vcombine_f32(vget_low_f32(ab.val[1]), vget_low_f32(cd.val[1])));
    c = Float4(vcombine_f32(vget_high_f32(ab.val[0]), vget_high_f32(cd.val[0])));
    d = Float4(vcombine_f32(vget_high_f32(ab.val[1]), vget_high_f32(cd.val[1])));
}

#else

inline Float4 Float4::Load(const float* four) {
    Float4 result;
    std::memcpy(result._lanes.data(), four, sizeof result._lanes);
    return result;
}
inline Float4 Float4::Of(float x, float y, float z, float w) {
    Float4 result;
    result._lanes = {x, y, z, w};
    return result;
}
inline Float4 Float4::Splat(float value) {
    return Of(value, value, value, value);
}
inline Float4 Float4::Mask(bool x, bool y, bool z, bool w) {
    return Of(MaskOf(x), MaskOf(y), MaskOf(z), MaskOf(w));
}
inline void Float4::Store(float* four) const {
    std::memcpy(four, _lanes.data(), sizeof _lanes);
}
template <int lane>
float Float4::Lane() const {
    return std::get<lane>(_lanes);
}
inline Float4 Float4::Shifted() const {
    return Of(_lanes[1], _lanes[2], _lanes[3], _lanes[3]);
}
inline int Float4::Bits() const {
    int bits = 0;
    for (int lane = 0; lane < 4; ++lane) bits |= static_cast<int>(ToBits(_lanes[lane]) >> 31) << lane;
    return bits;
}
inline Float4 operator+(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return x + y; });
}
inline Float4 operator-(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return x - y; });
}
inline Float4 operator*(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return x * y; });
}
inline Float4 operator&(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return Float4::FromBits(Float4::ToBits(x) & Float4::ToBits(y)); });
}
inline Float4 Min(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return Min(x, y); });
}
inline Float4 Max(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return Max(x, y); });
}
inline Float4 AtMost(Float4 a, Float4 b) {
    return Float4::Each(a, b, [](float x, float y) { return Float4::MaskOf(x <= y); });
}
inline void Transpose(Float4& a, Float4& b, Float4& c, Float4& d) {
    const Float4 rows[] = {a, b, c, d};
    Float4* columns[] = {&a, &b, &c, &d};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) columns[column]->_lanes[row] = rows[row]._lanes[column];
    }
}

#endif

}  // namespace Engine::Physics

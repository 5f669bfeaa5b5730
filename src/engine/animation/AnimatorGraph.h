#pragma once

#include <span>

#include "engine/animation/Clip.h"

namespace Engine {

/// The name of an animator's parameter, hashed: `constexpr ParameterName Speed = "Speed";`.
struct ParameterName {
    constexpr ParameterName(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr ParameterName(const char* name) : ParameterName(std::string_view(name)) {}
    ParameterName(const std::string& name) : ParameterName(std::string_view(name)) {}

    bool operator==(const ParameterName&) const = default;

    std::uint32_t hash = 2166136261u;
};

/// Parameters, and layers of states with the transitions between them: what an `Animator` plays.
class AnimatorGraph : public Asset {
public:
    struct Parameter {
        ParameterName name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool Holds(std::span<const float> values) const;

        int parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< The part of the state that must have played.
        float fade = 0;   ///< Seconds.
    };

    /// A clip and where it stands among the values of a state's blend parameters.
    struct Point {
        int clip = 0;
        Vec2 at{0};
    };

    struct State {
        std::string name;
        std::vector<Point> points;  ///< None: the layers below show through.
        std::vector<int> blendBy;   ///< Up to two parameters.
        float seconds = 0;          ///< When above 0, its clip is stretched to this.
        bool isSolo = false;        ///< The layers above fade out while it plays.
        bool isLocked = false;      ///< Only its own transitions leave it.
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;  ///< It starts in the first.
        std::vector<Transition> fromAny;
    };

    /// The clips that a state plays at some parameter values, heaviest first.
    struct Blend {
        struct Share {
            int clip = 0;
            float weight = 0;
        };

        std::array<Share, 3> shares;
        float pace = 1;  ///< Of the clips' time. A 2D blend hurries when asked for more than its outermost clips give.
    };

    static void Describe(Type<AnimatorGraph>& type);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    const std::vector<Ref<Clip>>& Clips() const { return _clips; }
    /// Those that a clip has a curve for.
    const std::vector<int>& CurveParameters() const { return _curveParameters; }
    std::optional<int> FindParameter(ParameterName name) const;

    /// That of its first clip, unstretched.
    float Length(const State& state) const;
    Blend Weigh(const State& state, std::span<const float> values) const;

private:
    void OnEnable() override;

    void ReadParameters(const Reader& in);
    Layer ReadLayer(const Reader& in);
    State ReadState(const std::string& name, const Reader& in, const Reader& states);
    std::vector<Transition> ReadTransitions(const Reader& list, const Reader& states) const;
    Condition ReadCondition(const Reader& in) const;
    int ParameterIndex(const std::string& name, const Reader& place) const;
    int ClipIndex(const std::string& name, const Reader& place);

    std::vector<std::string> _clipFolders;  ///< A clip is taken from the first that has it.
    Json _parameterSource = Json::Members(), _layerSource = Json::Members();

    std::vector<Parameter> _parameters;
    std::vector<int> _curveParameters;
    std::vector<Layer> _layers;
    std::vector<Ref<Clip>> _clips;
};

}  // namespace Engine

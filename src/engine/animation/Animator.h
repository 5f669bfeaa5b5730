#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Humanoid.h"
#include "engine/animation/Performer.h"

namespace Engine {

/// Plays a graph on the bones below its object, between the frame hooks and the late hooks. What a late hook writes to
/// a bone holds until the next frame's animation. Deactivating the object resets parameters and states.
class Animator : public Performer {
public:
    static void Describe(Type<Animator>& type);

    /// Raised each frame with the clips' travel in the world. While anyone listens, moving the object is left to them.
    Event<Vec3> OnRootMotion;

    // A parameter that the graph lacks reads as 0, and writing it does nothing.
    bool HasParameter(ParameterName name) const { return _graph->FindParameter(name).has_value(); }
    float GetFloat(ParameterName name) const;
    int GetInt(ParameterName name) const { return Math::ToInt(GetFloat(name)); }
    bool GetBool(ParameterName name) const { return GetFloat(name) != 0; }
    void SetFloat(ParameterName name, float value);
    /// Eases towards the value, covering about two thirds of the way in `dampTime`.
    void SetFloat(ParameterName name, float value, float dampTime, float deltaTime);
    void SetInt(ParameterName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(ParameterName name, bool value) { SetFloat(name, value); }
    /// It stays set until a transition uses it.
    void SetTrigger(ParameterName name) { SetFloat(name, 1); }

    // These start a state from its beginning, in the first layer that has it, and throw when none has. The bones follow
    // with the next animation.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);

    // During a transition these tell of the state being entered.
    const std::string& StateName(int layer = 0) const;
    /// The state's heaviest clip, or null when it has none.
    const Clip* CurrentClip(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    bool AppliesRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

    /// Null when the rig lacks it.
    Object* Bone(HumanBone bone) { return Body().Bone(bone); }
    // For `OnAnimatorIK` to fill in, which is called when the field "ikPass" is set. Goals last for one frame.
    ReachGoal& Goal(HumanBone handOrFoot);
    LookGoal& Look() { return _look; }

private:
    /// A state that is playing or fading out.
    struct Run {
        const AnimatorGraph::State* state;
        double elapsed = 0;
        float weight = 1;
    };

    struct LayerRun {
        std::vector<Run> runs;  ///< The last is the current one.
        float fade = 0;         ///< Seconds in which that comes to its full weight.
    };

    static constexpr std::array Reachers = {HumanBone::LeftHand, HumanBone::RightHand, HumanBone::LeftFoot,
                                            HumanBone::RightFoot};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDespawned() override { Reset(); }
    void Advance(float seconds) override;

    void Reset();
    /// Parameters and states come into being at their first change, which may be before its creation.
    void Prepare();
    const AnimatorGraph::State& CurrentState(int layer) const;
    Humanoid& Body();

    void TakeTransitions();
    const AnimatorGraph::Transition* DueTransition(std::size_t layer) const;
    bool UsesTrigger(const AnimatorGraph::Transition& transition) const;
    static void Enter(LayerRun& layer, const AnimatorGraph::State& state, float fade);
    static void Fade(LayerRun& layer, float seconds);
    /// Moves the clips on and shows them. Returns their travel.
    Vec3 Perform(float seconds);
    void ReadCurves();
    void RunIKPass();

    Ref<AnimatorGraph> _graph;
    std::vector<Limb> _limbs;
    bool _applyRootMotion = false;
    bool _ikPass = false;

    std::vector<float> _values;  ///< By parameter.
    std::vector<LayerRun> _layers;
    std::vector<int> _usedParameters;
    std::vector<Rig::Strand> _mix;
    std::optional<Humanoid> _body;
    std::array<ReachGoal, Reachers.size()> _goals;
    LookGoal _look;
};

}  // namespace Engine

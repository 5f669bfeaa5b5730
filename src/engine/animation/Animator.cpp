/*
 * Plays an AnimatorGraph for one object. In each Advance, due transitions enter new states,
 * Perform moves all runs on and mixes their clips into strands for the rig, curves are written
 * back to parameters, and root motion and the IK hook come last. Empty `_layers` mean that nothing
 * has started yet; the getters then answer from the graph's initial values, and Prepare fills in
 * layers and parameters together. Runs hold pointers to the graph's states, so the graph must not
 * change while it plays.
 */
#include "engine/animation/Animator.h"

namespace Engine {
namespace {

using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

/// A damped value this near to its goal has arrived.
constexpr float DampTolerance = 1e-3f;
/// A fading state lighter than this is dropped, so that quick restarts do not pile up.
constexpr float LeastWeight = 1e-3f;

}  // namespace

REGISTER_TYPE(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Base<Performer>()
        .Field("graph", &Animator::_graph)
        .Field("limbs", &Animator::_limbs)
        .Field("applyRootMotion", &Animator::_applyRootMotion)
        .Field("ikPass", &Animator::_ikPass)
        .Readout("state", [](const Animator& animator) { return animator.StateName(); })
        .Method("Play", &Animator::Play);
}

float Animator::GetFloat(ParameterName name) const {
    const std::optional<int> index = _graph->FindParameter(name);
    if (!index) return 0;
    return _values.empty() ? _graph->Parameters()[*index].initial : _values[*index];
}

void Animator::SetFloat(ParameterName name, float value) {
    if (!std::isfinite(value)) throw std::domain_error(LogName() + " was given a parameter that is not finite");

    Prepare();
    if (const std::optional<int> index = _graph->FindParameter(name)) _values[*index] = value;
}

void Animator::SetFloat(ParameterName name, float value, float dampTime, float deltaTime) {
    // Each call covers a share of what remains. With a dampTime of 0.1 and frames of 0.025 s the
    // share is 0.025 / 0.125 = 0.2, so 0 moves towards 1 as 0.2, then 0.36. A dampTime of 0 jumps
    // there at once.
    const float eased = Math::Lerp(GetFloat(name), value, dampTime > 0 ? deltaTime / (dampTime + deltaTime) : 1);
    SetFloat(name, std::abs(eased - value) < DampTolerance ? value : eased);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Prepare();
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const std::vector<State>& states = _graph->Layers()[layer].states;
        const auto found = std::ranges::find(states, state, &State::name);
        if (found != states.end()) return Enter(_layers[layer], *found, seconds);
    }
    throw std::invalid_argument(fmt::format("{} has no state {}", LogName(), state));
}

const std::string& Animator::StateName(int layer) const {
    return CurrentState(layer).name;
}

const Clip* Animator::CurrentClip(int layer) const {
    const State& state = CurrentState(layer);
    if (state.points.empty()) return nullptr;
    // Weigh sorts its shares with the heaviest first. Before the start there are no values to
    // weigh with, so the first point stands in.
    return _graph->Clips()[_layers.empty() ? state.points[0].clip : _graph->Weigh(state, _values).shares[0].clip];
}

bool Animator::IsInTransition(int layer) const {
    return !_layers.empty() && _layers.at(layer).runs.size() > 1;
}

ReachGoal& Animator::Goal(HumanBone handOrFoot) {
    // For a bone that is not a reacher the index is one past the end, and `at` throws.
    return _goals.at(std::ranges::find(Reachers, handOrFoot) - Reachers.begin());
}

void Animator::OnCreate() {
    _rig.emplace(Owner(), _graph->Clips(), _limbs);
    // These are what goals and late hooks bend, and each frame must bend them afresh.
    for (Object* bone : Body().Bones()) {
        if (bone) _rig->Drive(*bone);
    }
}

void Animator::OnEnable() {
    Performer::OnEnable();
    // One that comes back from being frozen keeps its pose until its turn, so that a ragdoll can blend from it.
    const bool isFresh = _mix.empty();
    if (!_rig || !isFresh) return;

    Prepare();
    // A step of 0 shows the starting pose at once without moving any state on.
    Perform(0);
}

void Animator::OnDisable() {
    Performer::OnDisable();
    // Switching off this component alone keeps its states and parameters.
    if (!Owner().IsActiveInScene()) Reset();
}

void Animator::Advance(float seconds) {
    Prepare();
    TakeTransitions();
    const Vec3 travel = Perform(seconds);
    // Curves need the fresh mix, so transitions see their values in the next frame at the
    // earliest.
    ReadCurves();

    if (OnRootMotion.HasSubscribers()) {
        OnRootMotion.Raise(Owner().DirectionToWorld(Owner().Scale() * travel));
    } else if (_applyRootMotion && travel != Vec3(0)) {
        Owner().SetPosition(Owner().PointToWorld(travel));
    }
    // This comes after the clips are shown and the object has moved, so that the goals bend the
    // final pose in its final place.
    if (_ikPass) RunIKPass();
}

void Animator::Reset() {
    _values.clear();
    _layers.clear();
    _mix.clear();
}

void Animator::Prepare() {
    if (!_layers.empty()) return;

    for (const AnimatorGraph::Parameter& parameter : _graph->Parameters()) _values.push_back(parameter.initial);
    // The graph refuses to load without a layer, or with a layer that has no state, so `front` is
    // valid here and `_layers` cannot stay empty.
    for (const AnimatorGraph::Layer& layer : _graph->Layers()) Enter(_layers.emplace_back(), layer.states.front(), 0);
}

const State& Animator::CurrentState(int layer) const {
    return _layers.empty() ? _graph->Layers().at(layer).states.front() : *_layers.at(layer).runs.back().state;
}

Humanoid& Animator::Body() {
    // Built on first use, since a bone may be asked for before OnCreate. Reset leaves it in place.
    return _body ? *_body : _body.emplace(Owner());
}

void Animator::TakeTransitions() {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        // A layer takes at most one transition a frame.
        const Transition* transition = DueTransition(layer);
        if (!transition) continue;

        Enter(_layers[layer], _graph->Layers()[layer].states[transition->target], transition->fade);
        for (const auto& condition : transition->conditions) _usedParameters.push_back(condition.parameter);
    }

    // Only now, so that one trigger can move several layers.
    for (const int parameter : _usedParameters) {
        if (_graph->Parameters()[parameter].isTrigger) _values[parameter] = 0;
    }
    _usedParameters.clear();
}

const Transition* Animator::DueTransition(std::size_t layer) const {
    const AnimatorGraph::Layer& source = _graph->Layers()[layer];
    const Run& run = _layers[layer].runs.back();
    // `after` is a share of the state's length: 0.5 in a state of 2 s waits until 1 s has elapsed.
    // That time includes the blend's pace, so a state played at double speed gets there in half
    // the time. A transition without conditions waits for the time alone.
    const auto isDue = [&](const Transition& transition) {
        return std::ranges::all_of(transition.conditions, [&](auto& condition) { return condition.Holds(_values); }) &&
               run.elapsed >= transition.after * _graph->Length(*run.state);
    };

    // A lock shuts out the layer's `fromAny` transitions, while the state's own still work.
    // Otherwise those from any state come first, and within a list the first that is due wins.
    if (!run.state->isLocked) {
        for (const Transition& transition : source.fromAny) {
            // A lasting condition would start its state anew in every frame.
            const bool restarts = &source.states[transition.target] == run.state;
            if (isDue(transition) && (!restarts || UsesTrigger(transition))) return &transition;
        }
    }
    const auto own = std::ranges::find_if(run.state->transitions, isDue);
    return own == run.state->transitions.end() ? nullptr : &*own;
}

bool Animator::UsesTrigger(const Transition& transition) const {
    return std::ranges::any_of(transition.conditions,
                               [this](auto& condition) { return _graph->Parameters()[condition.parameter].isTrigger; });
}

void Animator::Enter(LayerRun& layer, const State& state, float fade) {
    // Clearing the runs gives the new one its full weight at once, and keeps Fade from ever
    // dividing by a fade of 0.
    if (fade <= 0) layer.runs.clear();
    std::erase_if(layer.runs, [](const Run& run) { return run.weight < LeastWeight; });
    // Beside older runs the new one starts at 0 and Fade raises it, so an interrupted fade goes on
    // from the present mix without a jump.
    layer.runs.push_back({&state, 0, layer.runs.empty() ? 1.0f : 0.0f});
    layer.fade = fade;
}

void Animator::Fade(LayerRun& layer, float seconds) {
    if (layer.runs.size() == 1) return;

    // The older runs shrink by the share that the current one leaves them, which keeps their
    // proportions and the sum. With a fade of 0.2 s and a step of 0.05 s, a current weight of 0.5
    // becomes 0.75, and the others are multiplied by 0.25 / 0.5. `before` is below 1 here, because
    // reaching 1 removes the other runs.
    const float before = layer.runs.back().weight, after = std::min(1.0f, before + seconds / layer.fade);
    if (after == 1) layer.runs.erase(layer.runs.begin(), layer.runs.end() - 1);
    for (Run& run : layer.runs) run.weight *= (1 - after) / (1 - before);
    layer.runs.back().weight = after;
}

Vec3 Animator::Perform(float seconds) {
    _mix.clear();
    Vec3 travel(0);
    float layerWeight = 1;
    for (int index = 0; LayerRun & layer : _layers) {
        Fade(layer, seconds);
        float soloWeight = 0;
        for (Run& run : layer.runs) {
            const AnimatorGraph::Blend blend = _graph->Weigh(*run.state, _values);
            // Time moves on for fading runs and for layers without weight too, so they are in step
            // when they are seen again.
            const double from = std::exchange(run.elapsed, run.elapsed + seconds * blend.pace);
            if (run.state->isSolo) soloWeight += run.weight;

            for (const auto& share : blend.shares) {
                // The shares fall in weight, so nothing after the first empty one counts.
                if (share.weight <= 0 || layerWeight <= 0) break;

                const Clip& clip = *_graph->Clips()[share.clip];
                const float weight = layerWeight * run.weight * share.weight;
                _mix.push_back({index, share.clip, clip.Wrap(run.elapsed), weight});
                // Travel and cues get the unwrapped times before and after the step, unlike the
                // strand, which needs a place within the clip.
                travel += clip.Travel(from, run.elapsed) * weight;
                // Cues come from the heaviest clip of the current state alone, so that blended or
                // fading clips do not add theirs.
                if (&run == &layer.runs.back() && &share == &blend.shares[0])
                    clip.CollectCues(from, run.elapsed, _dueCues);
            }
        }
        // Solo states take weight from the layers after their own. One that has faded in to 0.25
        // leaves those 0.75, and a full one silences them.
        layerWeight *= 1 - soloWeight;
        ++index;
    }
    _rig->Show(_mix);
    return travel;
}

void Animator::ReadCurves() {
    if (_graph->CurveParameters().empty()) return;

    // The loop below adds to the parameters, so without this the sums would grow from frame to
    // frame. It also means that a value the game sets on such a parameter lasts until the next
    // animation.
    for (const int parameter : _graph->CurveParameters()) _values[parameter] = 0;
    for (const Rig::Strand& strand : _mix) {
        for (const auto& [name, curve] : _graph->Clips()[strand.clip]->Curves()) {
            // Strands of 0.25 and 0.75 whose curves stand at 1 and 0 give 0.25. A curve without a
            // parameter of its name changes nothing.
            SetFloat(name, GetFloat(name) + curve.Evaluate(strand.time) * strand.weight);
        }
    }
}

void Animator::RunIKPass() {
    _goals = {};
    _look = {};
    Owner().Notify(&Component::OnAnimatorIK);

    Body().Look(_look);
    for (std::size_t index = 0; index < Reachers.size(); ++index) Body().Reach(Reachers[index], _goals[index]);
}

}  // namespace Engine

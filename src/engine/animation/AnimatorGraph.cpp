/*
 * Reads an animator's graph from content and answers questions about it for the Animator. Loading
 * turns the names of parameters, states and clips into indices, and a name that is not found fails
 * at the place where it was read. After that Weigh turns a state and the current parameter values
 * into clip shares and a pace, and Holds tests a transition's condition. The graph holds no
 * playing state: callers pass in values ordered as its parameters are.
 */
#include "engine/animation/AnimatorGraph.h"

#include <sstream>

#include "engine/content/Content.h"

namespace Engine {
namespace {

using Blend = AnimatorGraph::Blend;
using Point = AnimatorGraph::Point;

// Seconds, used when a transition names no fade, and for "next", which cannot name one.
constexpr float DefaultFade = 0.15f;

/// The points rise in x.
Blend WeighLine(std::span<const Point> points, float value) {
    // A plain clip state also ends up here, with its single point and no parameter.
    if (points.size() == 1) return {{{{points[0].clip, 1}}}};

    std::size_t next = 1;
    while (next + 1 < points.size() && points[next].at.x < value) ++next;
    // With points at 0, 2 and 6, a value of 3 stops at the last pair: the share is (3 - 2) / (6 -
    // 2) = 0.25, so the clips weigh 0.75 and 0.25. The search stops at the last point, so larger
    // values use the last pair as well.
    const float share = Math::InverseLerp(points[next - 1].at.x, points[next].at.x, value);
    return {{{{points[next - 1].clip, 1 - share}, {points[next].clip, share}}}};
}

/// The first point is the centre, and the others go round it. The value lies in one slice of that cake.
Blend WeighPlane(std::span<const Point> points, Vec2 value) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const std::span<const Point> ring = points.subspan(1);
    for (std::size_t index = 0; index < ring.size(); ++index) {
        // The last point pairs with the first to close the ring.
        const Point &first = ring[index], &second = ring[(index + 1) % ring.size()];
        const float area = cross(first.at, second.at);
        // Neighbours in line with the origin span no slice, and would divide by zero below.
        if (area == 0) continue;

        // Solves value = a * first + b * second. Positions count from the origin, so the centre
        // point's own position is not looked at. A negative factor means that the value lies in
        // another slice.
        const float a = cross(value, second.at) / area, b = cross(first.at, value) / area;
        if (a < 0 || b < 0) continue;

        // Within the slice the centre takes the rest: (0.25, 0.5) between (1, 0) and (0, 1) gives
        // 0.25, 0.25 and 0.5. Beyond the ring's edge the clips play faster instead: (1, 2) gives a
        // pace of 3, with weights of 0, 1/3 and 2/3.
        const float pace = std::max(1.0f, a + b);
        return {{{{points[0].clip, 1 - (a + b) / pace}, {first.clip, a / pace}, {second.clip, b / pace}}}, pace};
    }
    // Reached when no slice holds the value, for instance with a ring of fewer than two points.
    return {{{{points[0].clip, 1}}}};
}

int StateIndex(const Reader& name, const Reader& states) {
    const auto found = std::ranges::find(states.Entries(), name.AsString(), &Json::Member::first);
    if (found == states.Entries().end()) name.Fail("this layer has no state " + name.AsString());
    // ReadLayer adds states in this same order, so the index is right even for a state that has
    // not been read yet.
    return static_cast<int>(found - states.Entries().begin());
}

/// The items of a list under a key; a lone value counts as a list of one.
std::vector<Reader> ItemsOf(const Reader& in, std::string_view key) {
    if (!in.Has(key)) return {};
    if (!in[key].Value().IsArray()) return {in[key]};

    std::vector<Reader> items;
    for (std::size_t index = 0; index < in[key].ItemCount(); ++index) items.push_back(in[key][index]);
    return items;
}

}  // namespace

bool AnimatorGraph::Condition::Holds(std::span<const float> values) const {
    switch (test) {
        // Exact comparison suits flags and triggers, which are set to 0 or 1.
        case Test::Equal: return values[parameter] == value;
        case Test::Unequal: return values[parameter] != value;
        case Test::Less: return values[parameter] < value;
        case Test::Greater: return values[parameter] > value;
    }
    return false;
}

REGISTER_TYPE(AnimatorGraph);

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
    type.StoredIn("animators")
        .Field("clips", &AnimatorGraph::_clipFolders)
        .Field("parameters", &AnimatorGraph::_parameterSource)
        .Field("layers", &AnimatorGraph::_layerSource);
}

std::optional<int> AnimatorGraph::FindParameter(ParameterName name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) return std::nullopt;
    return static_cast<int>(found - _parameters.begin());
}

float AnimatorGraph::Length(const State& state) const {
    // A blend is as long as the clip of its first listed point, whatever the weights are.
    return state.points.empty() ? state.seconds : _clips[state.points.front().clip]->Length();
}

Blend AnimatorGraph::Weigh(const State& state, std::span<const float> values) const {
    // A state without clips has no shares and leaves the pace at its default.
    if (state.points.empty()) return {};

    const std::vector<int>& by = state.blendBy;
    Blend blend = by.size() == 2 ? WeighPlane(state.points, {values[by[0]], values[by[1]]})
                                 : WeighLine(state.points, by.empty() ? 0 : values[by[0]]);
    // Fits the clip into the wanted time: a clip of 2 s with `seconds` at 0.5 plays at 4 times the
    // pace, on top of what the blend asks for.
    if (state.seconds > 0) blend.pace *= Length(state) / state.seconds;
    // The Animator relies on this order: it takes the first share for the current clip and for
    // cues, and stops at the first without weight.
    std::ranges::sort(blend.shares, std::greater(), &Blend::Share::weight);
    return blend;
}

void AnimatorGraph::OnEnable() {
    // Conditions and blends look parameters up by name, so these must be there before the layers.
    // Reading the layers in turn collects the clips whose curves are searched below.
    ReadParameters(Reader(_parameterSource, "parameters"));
    const Reader layers(_layerSource, "layers");
    for (const auto& [name, value] : layers.Entries()) _layers.push_back(ReadLayer(layers[name]));
    if (_layers.empty()) layers.Fail("a graph needs a layer");

    for (const Ref<Clip>& clip : _clips) {
        for (const auto& [name, curve] : clip->Curves()) {
            // A parameter is listed again for each clip that has its curve. That does no harm, as
            // the list serves to set them to 0.
            if (const std::optional<int> parameter = FindParameter(name)) _curveParameters.push_back(*parameter);
        }
    }
}

void AnimatorGraph::ReadParameters(const Reader& in) {
    for (const auto& [name, value] : in.Entries()) {
        Parameter parameter{name};
        if (value == Json("trigger")) {
            parameter.isTrigger = true;
        } else {
            // A flag becomes 0 or 1, like all values at run time.
            parameter.initial = value.IsBool() ? value.AsBool() : in[name].As<float>();
        }
        _parameters.push_back(parameter);
    }
}

AnimatorGraph::Layer AnimatorGraph::ReadLayer(const Reader& in) {
    in.AllowOnly({"states", "any"});
    const Reader states = in["states"];
    if (states.Entries().empty()) states.Fail("a layer needs a state");

    Layer layer;
    for (const auto& [name, value] : states.Entries()) layer.states.push_back(ReadState(name, states[name], states));
    if (in.Has("any")) layer.fromAny = ReadTransitions(in["any"], states);
    return layer;
}

AnimatorGraph::State AnimatorGraph::ReadState(const std::string& name, const Reader& in, const Reader& states) {
    in.AllowOnly({"clip", "blend", "by", "seconds", "solo", "locked", "exits", "next"});
    State state;
    state.name = name;
    state.seconds = in.Get("seconds", 0.0f);
    state.isSolo = in.Get("solo", false);
    state.isLocked = in.Get("locked", false);

    if (in.Has("blend")) {
        for (const Reader& by : ItemsOf(in, "by")) state.blendBy.push_back(ParameterIndex(by.AsString(), by));
        if (state.blendBy.empty() || state.blendBy.size() > 2) in.Fail("a blend goes by one parameter or two");
        for (const auto& [clip, at] : in["blend"].Entries()) {
            state.points.push_back({ClipIndex(clip, in), in["blend"][clip].As<Vec2>()});
        }
    } else if (const auto clip = in.Get<std::optional<std::string>>("clip", name)) {
        // Without a "clip" key the state plays the clip of its own name. When the optional is
        // empty the state has no points, and `seconds` is its length.
        state.points.push_back({ClipIndex(*clip, in)});
    }

    if (in.Has("exits")) state.transitions = ReadTransitions(in["exits"], states);
    // Due after one full length and without conditions. It stands behind the exits, so an exit
    // that is due in the same frame wins.
    if (in.Has("next")) state.transitions.push_back({StateIndex(in["next"], states), {}, 1, DefaultFade});
    return state;
}

std::vector<AnimatorGraph::Transition> AnimatorGraph::ReadTransitions(const Reader& list, const Reader& states) const {
    std::vector<Transition> transitions;
    for (std::size_t index = 0; index < list.ItemCount(); ++index) {
        const Reader in = list[index];
        in.AllowOnly({"to", "when", "after", "fade"});
        // Without "after" the transition is due as soon as its conditions hold.
        Transition transition{StateIndex(in["to"], states), {}, in.Get("after", 0.0f), in.Get("fade", DefaultFade)};
        for (const Reader& when : ItemsOf(in, "when")) transition.conditions.push_back(ReadCondition(when));
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

AnimatorGraph::Condition AnimatorGraph::ReadCondition(const Reader& in) const {
    using enum Condition::Test;
    // The spaces are part of the signs: "speed > 0.5" splits into "speed" and 0.5, while
    // "speed>0.5" is taken as the name of a parameter.
    constexpr std::pair<std::string_view, Condition::Test> Signs[] = {
        {" == ", Equal}, {" != ", Unequal}, {" < ", Less}, {" > ", Greater}};

    const std::string& text = in.AsString();
    for (const auto& [sign, test] : Signs) {
        const std::size_t at = text.find(sign);
        if (at == std::string::npos) continue;

        float value = 0;
        std::istringstream number(text.substr(at + sign.size()));
        // The number must reach the end of the text, so "0.5x" is refused.
        if (!(number >> value) || !number.eof()) in.Fail("expected a number after the comparison");
        return {ParameterIndex(text.substr(0, at), in), test, value};
    }
    // "!armed" holds while armed is 0, and "armed" alone while it is anything else.
    if (text.starts_with('!')) return {ParameterIndex(text.substr(1), in), Equal, 0};
    return {ParameterIndex(text, in), Unequal, 0};
}

int AnimatorGraph::ParameterIndex(const std::string& name, const Reader& place) const {
    const std::optional<int> index = FindParameter(name);
    if (!index) place.Fail("there is no parameter " + name);
    return *index;
}

int AnimatorGraph::ClipIndex(const std::string& name, const Reader& place) {
    for (const std::string& folder : _clipFolders) {
        // Folders are searched in their listed order, and the first that has the clip wins.
        Clip* clip = Content::Find<Clip>(folder + '/' + name);
        if (!clip) continue;

        // A clip shared by several states is kept once. Clips are added at the end, so indices
        // given out earlier stay right.
        if (std::ranges::count(_clips, clip, &Ref<Clip>::Get) == 0) _clips.push_back(clip);
        return static_cast<int>(std::ranges::find(_clips, clip, &Ref<Clip>::Get) - _clips.begin());
    }
    place.Fail("there is no clip " + name);
}

}  // namespace Engine

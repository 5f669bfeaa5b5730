/*
 * Turns a weighted mix of clips into poses for an object tree, mostly on demand. The constructor
 * gives bones their slots, first from the clips, then from the limbs, and last splits off the
 * canvas elements. Show stores a mix, raises the stamp and defers the driven bones' poses; a
 * request for one comes back through Local, which keeps its answer until the stamp rises again.
 * Canvas elements are written straight away in Show.
 */
#include "engine/animation/Rig.h"

#include "engine/canvas/UIGroup.h"

namespace Engine {
namespace {

const Track& TrackOf(const BoneTracks& tracks, Channel channel) {
    return tracks[static_cast<std::size_t>(channel)];
}

}  // namespace

void Limb::Describe(Type<Limb>& type) {
    type.Field("end", &Limb::end).Field("goal", &Limb::goal).Field("pole", &Limb::pole);
}

Rig::Rig(Object& root, std::span<const Ref<Clip>> clips, std::span<const Limb> limbs)
    : _root(root), _clipCount(clips.size()) {
    for (std::size_t clip = 0; clip < clips.size(); ++clip) {
        for (const auto& [name, tracks] : clips[clip]->Bones()) {
            Object* object = name == "." ? &root : root.FindDescendant(name);
            if (!object) continue;

            const int slot = Bind(*object);
            // Only the address is kept, so the clips' tracks have to outlive the rig. The entry
            // stays null for a clip that does not name the bone.
            _bones[slot].tracks[clip] = &tracks;
            _bones[slot].isDriven = _bones[slot].isKeyed = true;
        }
    }
    for (const Limb& limb : limbs) BindLimb(limb);
    // Last, because it goes over the driven bones and BindLimb still adds some.
    BindElements();
}

void Rig::Show(std::span<const Strand> mix) {
    _mix.assign(mix.begin(), mix.end());
    ++_stamp;
    for (int slot = 0; Bone & bone : _bones) {
        if (Object* object = bone.object; object && bone.isDriven) object->DeferPose(*this, slot);
        // Counts bones whose object is gone too, so that slot stays the index into _bones.
        ++slot;
    }
    for (Element& element : _elements) ShowElement(element);
}

void Rig::Settle() {
    for (const Bone& bone : _bones) {
        // The value is dropped; the call is there to make the object fetch its deferred pose.
        if (bone.object) bone.object->LocalPose();
    }
}

// Returns the slot an object already has, or binds it after its ancestors, so a parent's slot is
// lower than its child's. The root's direct children get no parent: for root/Arm/Hand, Arm has
// None and Hand has Arm's slot.
int Rig::Bind(Object& object) {
    const auto known = std::ranges::find_if(_bones, [&](const Bone& bone) { return bone.object == &object; });
    if (known != _bones.end()) return static_cast<int>(known - _bones.begin());
    if (!object.IsWithin(_root)) throw std::invalid_argument(object.Path() + " is no part of the rig");

    Bone bone;
    bone.object = &object;
    if (&object != &_root && object.Parent() != &_root) bone.parent = Bind(*object.Parent());
    bone.rest = object.LocalPose();
    bone.tracks.resize(_clipCount);
    _bones.push_back(std::move(bone));
    return static_cast<int>(_bones.size()) - 1;
}

// Finds the limb by going up twice from its end, so root/Lower/End throws in ParentOf. Goal and
// pole must lie outside the upper bone, since Solve needs their poses before the limb has one.
void Rig::BindLimb(const Limb& limb) {
    const int end = Bind(*limb.end), lower = ParentOf(end), upper = ParentOf(lower);
    if (limb.goal->IsWithin(*_bones[upper].object) || limb.pole->IsWithin(*_bones[upper].object)) {
        throw std::invalid_argument(limb.end->Path() + " cannot reach for a part of its own limb");
    }

    for (const int slot : {upper, lower, end}) {
        _bones[slot].limb = static_cast<int>(_limbs.size());
        _bones[slot].isDriven = true;
    }
    const int goal = Bind(*limb.goal), pole = Bind(*limb.pole);
    _limbs.push_back({upper, lower, end, goal, pole, LimbPose::Shape::Of(_bones[lower].rest, _bones[end].rest)});
}

void Rig::BindElements() {
    const auto fades = [](const BoneTracks* tracks) { return tracks && !TrackOf(*tracks, Channel::Alpha).IsEmpty(); };
    for (int slot = 0; slot < std::ssize(_bones); ++slot) {
        Bone& bone = _bones[slot];
        if (!bone.isDriven || !(bone.object->Find<UIRect>() || bone.object->Find<UIElement>())) continue;

        // Takes the element off the deferred path, so that ShowElement alone writes it.
        bone.isDriven = false;
        UIGroup* group = std::ranges::any_of(bone.tracks, fades) ? &bone.object->FindOrAdd<UIGroup>() : nullptr;
        _elements.push_back({slot, group, group ? group->Alpha() : 1});
    }
}

int Rig::ParentOf(int slot) const {
    if (_bones[slot].parent == None) throw std::invalid_argument("a limb needs three bones");
    return _bones[slot].parent;
}

// Strands of one layer are all measured against the value below that layer, so their order does
// not matter. From 0, two strands of weight 0.5 at 2 and 4 give 3; a next layer of weight 0.5 at 7
// then gives 3 + (7 - 3) * 0.5 = 5.
Vec3 Rig::Blend(const Bone& bone, Channel channel, Vec3 atRest) const {
    Vec3 value = atRest, below = atRest;
    for (int layer = 0; const Strand& strand : _mix) {
        if (std::exchange(layer, strand.layer) != strand.layer) below = value;
        const BoneTracks* tracks = bone.tracks[strand.clip];
        if (!tracks) continue;

        const Track& track = TrackOf(*tracks, channel);
        if (!track.IsEmpty()) value += (track.Sample(strand.time) - below) * strand.weight;
    }
    return value;
}

Pose Rig::Keyed(const Bone& bone) const {
    // The three channels in one walk over the mix, each summed just as `Blend` sums it.
    Vec3 move(0), scale(1), turn(0);
    if (bone.isKeyed) {
        Vec3 moveBelow = move, scaleBelow = scale, turnBelow = turn;
        for (int layer = 0; const Strand& strand : _mix) {
            if (std::exchange(layer, strand.layer) != strand.layer) {
                moveBelow = move;
                scaleBelow = scale;
                turnBelow = turn;
            }
            const BoneTracks* tracks = bone.tracks[strand.clip];
            if (!tracks) continue;

            const auto add = [&](Channel channel, Vec3& value, Vec3 below) {
                const Track& track = TrackOf(*tracks, channel);
                if (!track.IsEmpty()) value += (track.Sample(strand.time) - below) * strand.weight;
            };
            add(Channel::Move, move, moveBelow);
            add(Channel::Scale, scale, scaleBelow);
            add(Channel::Turn, turn, turnBelow);
        }
    }

    // Keys are relative to rest: moves add, scales multiply, and the turn applies in the parent's
    // space. A rest scale of 2 keyed at 1.5 becomes 3.
    Pose pose = bone.rest;
    pose.position += move;
    pose.scale *= scale;
    if (turn != Vec3(0)) pose.rotation = Math::Euler(turn) * pose.rotation;
    return pose;
}

const Pose& Rig::Local(int slot) {
    Bone& bone = _bones[slot];
    if (std::exchange(bone.localStamp, _stamp) == _stamp) return bone.local;

    if (bone.limb == None) {
        bone.local = Keyed(bone);
    } else {
        // Fills in bone.local for all three bones of the limb, this one included.
        Solve(_limbs[bone.limb]);
    }
    return bone.local;
}

Pose Rig::InRoot(int slot) {
    if (slot == None) return {};

    Bone& bone = _bones[slot];
    if (std::exchange(bone.inRootStamp, _stamp) == _stamp) return bone.inRoot;

    const Pose above = InRoot(bone.parent), local = Local(slot);
    return bone.inRoot = {above.position + above.rotation * local.position, above.rotation * local.rotation};
}

void Rig::Solve(const BoundLimb& limb) {
    const Pose base = InRoot(_bones[limb.upper].parent), goal = InRoot(limb.goal);
    const Quat toBase = Math::Inverse(base.rotation);

    // The upper bone starts from Keyed, as Local would hand back the very pose being worked out
    // here. Clip keys on the lower and end bones have no say.
    LimbPose pose{Keyed(_bones[limb.upper]), _bones[limb.lower].rest, _bones[limb.end].rest};
    pose.Reach(toBase * (goal.position - base.position), toBase * (InRoot(limb.pole).position - base.position),
               limb.shape);
    pose.TurnEnd(toBase * goal.rotation);

    for (const auto& [slot, local] :
         {std::pair{limb.upper, pose.upper}, {limb.lower, pose.lower}, {limb.end, pose.end}}) {
        _bones[slot].local = local;
        // Spares the limb's other two bones a second solve under this mix.
        _bones[slot].localStamp = _stamp;
    }
}

void Rig::ShowElement(Element& element) const {
    const Bone& bone = _bones[element.slot];
    if (!bone.object) return;

    const Pose pose = Keyed(bone);
    const Vec3 shift = Blend(bone, Channel::Move, Vec3(0));
    // Only the change since the last mix is added, which keeps what layout did in between: a shift
    // going from 3 to 5 moves the element by 2.
    const Vec3 step = shift - std::exchange(element.shift, shift);
    bone.object->SetLocalPose(bone.object->LocalPosition() + step, pose.rotation);
    bone.object->SetLocalScale(pose.scale);
    // Alpha keys are absolute, unlike moves: a rest alpha of 0.8 and a key of 0 at weight 0.5 give
    // 0.4.
    if (element.group) element.group->SetAlpha(Blend(bone, Channel::Alpha, Vec3(element.restAlpha)).x);
}

}  // namespace Engine

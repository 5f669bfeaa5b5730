#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/physics/RigidBody.h"

namespace Engine {

namespace Physics {
class JointRules;
}

/// Ties the rigid body on its object to another one, or to the world. Joined bodies do not collide with each other.
/// Angles count from the pose in which the two stood when the joint was created or connected.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    /// Null ties it to the world.
    RigidBody* ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(RigidBody* body);

    /// In this object's space.
    Vec3 Anchor() const { return _anchor; }
    void SetAnchor(Vec3 anchor);
    /// In the connected body's space, or in the world.
    Vec3 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vec3 anchor);
    /// While this is on, connecting a body or setting the anchor puts the connected anchor where the anchor then is.
    bool AutoConnects() const { return _autoConnect; }
    void SetAutoConnect(bool autoConnect) { _autoConnect = autoConnect; }

    Vec3 WorldAnchor() const { return Owner().PointToWorld(_anchor); }
    Vec3 WorldConnectedAnchor() const;

    /// The rigid body on its own object, while the joint is enabled.
    RigidBody* Body() const { return _body; }
    /// False once either of its bodies is gone or switched off.
    bool IsHolding() const;
    /// Says what the coming fixed step must keep to.
    virtual void AddRules(Physics::JointRules& rules) const = 0;
    /// Whether the two anchors are one point.
    virtual bool IsBallAndSocket() const { return false; }

protected:
    /// The world rotation that this object would have with all the joint's angles at zero.
    Quat RestRotation() const;
    void ConnectAnchors();
    void WakeBodies();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Connect();

    Ref<RigidBody> _connectedBody;
    Vec3 _anchor{0};
    Vec3 _connectedAnchor{0};
    bool _autoConnect = true;
    Ref<RigidBody> _body;
    Quat _rest;  ///< Relative to the connected body.
};

/// Pulls the two anchors together once they are more than `maxDistance` apart.
class SpringJoint : public Joint {
public:
    static void Describe(Type<SpringJoint>& type);

    void AddRules(Physics::JointRules& rules) const override;

    float spring = 10;      ///< Newtons per metre.
    float damper = 0.2f;    ///< Newtons per metre per second.
    float maxDistance = 0;  ///< Metres.
};

/// The joint of a ragdoll: it holds the anchors together and limits the turn about `axis` (the twist) and about the two
/// axes across it (the swings). A knee or an elbow twists about its hinge and has no swing. A positive angle is one
/// that `Math::AngleAxis` gives; about +X it takes +Y towards +Z.
class ConeTwistJoint : public Joint {
public:
    static void Describe(Type<ConeTwistJoint>& type);

    void AddRules(Physics::JointRules& rules) const override;
    bool IsBallAndSocket() const override { return true; }

    Vec3 axis = Axis::Right;    ///< In this object's space.
    Vec3 swingAxis = Axis::Up;  ///< In this object's space, across `axis`.
    float lowTwist = -20;       ///< Degrees.
    float highTwist = 70;       ///< Degrees.
    float swing1 = 40;          ///< Degrees either way about `swingAxis`.
    float swing2 = 40;          ///< Degrees either way about the third axis.
    float friction = 0.3f;      ///< Newton metres for each kilogram of this body.

protected:
    /// Turns X into `axis` and Y into `swingAxis`.
    Quat Basis() const;

private:
    // Each step asks for the basis of every awake joint, and the axes hardly ever change.
    mutable std::optional<std::pair<Vec3, Vec3>> _basisAxes;
    mutable Quat _basis;
};

enum class Freedom { Locked, Limited, Free };

/// A joint whose three slides and three turns are each locked, limited or free. Its axes are X, Y and Z unless `axis`
/// and `swingAxis` say otherwise.
class SixAxisJoint : public ConeTwistJoint {
public:
    static void Describe(Type<SixAxisJoint>& type);

    using Freedoms = std::array<Freedom, 3>;
    static constexpr Freedoms AllFree{Freedom::Free, Freedom::Free, Freedom::Free};
    static constexpr Freedoms AllLocked{Freedom::Locked, Freedom::Locked, Freedom::Locked};

    SixAxisJoint() { friction = 0; }

    /// A joint that was free to slide is pinned where it now is, if it connects its anchors by itself.
    void SetLinear(Freedoms freedoms);
    void SetAngular(Freedoms freedoms);

    void AddRules(Physics::JointRules& rules) const override;
    bool IsBallAndSocket() const override { return false; }

    float linearLimit = 0;  ///< Metres either way.

private:
    Freedoms _linear = AllFree;
    Freedoms _angular = AllFree;
};

}  // namespace Engine

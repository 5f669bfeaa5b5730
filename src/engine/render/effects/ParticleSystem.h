#pragma once

#include "engine/render/Visual.h"
#include "engine/render/effects/Emitter.h"

namespace Engine {

/// An effect made of one or more emitters, aimed along its object's forward axis. Whether it plays is a matter of the
/// clock alone: particles are born only when a picture needs them, so it costs nothing without one.
class ParticleSystem : public Visual {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, while earlier particles live on. Nothing happens on an inactive object.
    void Play();
    /// Emits no more, and lets the particles live out.
    void Stop();
    /// Stops, and removes the particles.
    void Clear();
    /// While this is off, it runs its course without emitting.
    void SetEmitting(bool emitting) { _emitting = emitting; }

    /// Whether it still emits or may have living particles.
    bool IsPlaying() const;
    /// Seconds from `Play` until the last particle is gone, if it does not loop.
    float Duration() const;

    void PrepareToDraw() override;
    void Submit(DrawQueue& queue) const override;

private:
    struct Run {
        double start;
        double stop = std::numeric_limits<double>::infinity();
        double emitted = -1;  ///< Seconds after the start up to which particles have been born.
    };

    void OnEnable() override;
    void OnDisable() override;

    void Emit(const Emitter& emitter, std::vector<Particle>& particles, double until) const;

    std::vector<Emitter> _emitters;
    bool _playOnEnable = true;
    bool _loop = false;  ///< Whether the emitters' rates go on until it is stopped.
    bool _emitting = true;

    std::optional<Run> _run;
    std::vector<std::vector<Particle>> _particles;  ///< Of each emitter.
    Vec3 _lastPosition{0};                          ///< Where it was when particles were last born.
};

}  // namespace Engine

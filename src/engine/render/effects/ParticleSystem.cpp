/*
 * Plays effects by the clock: Play and Stop just write times into the current run, and
 * PrepareToDraw drops dead particles and has Emit bear those that fell due since the previous
 * picture. Submit then turns the living ones into quads, one batch for each emitter with a
 * material. Particle lists match emitters by index, and PrepareToDraw sizes them, so it must run
 * before Submit once the emitters have changed.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Global.h"
#include "engine/render/DrawQueue.h"

namespace Engine {
namespace {

constexpr std::size_t MostParticles = 500;  ///< Of one emitter.

struct Scratch {
    std::vector<Vertex> corners;
};

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Visual>()
        .Field("emitters", &ParticleSystem::_emitters)
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("loop", &ParticleSystem::_loop)
        .Readout("playing", &ParticleSystem::IsPlaying)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (!Owner().IsActiveInScene()) return;

    // A new run has emitted up to -1, so a birth at 0 seconds still counts as due in its first
    // picture.
    _run = Run{Time::Now()};
}

void ParticleSystem::Stop() {
    // The earlier time wins, so a second call can't prolong the run.
    if (_run) _run->stop = std::min(_run->stop, Time::Now());
}

void ParticleSystem::Clear() {
    _run.reset();
    for (std::vector<Particle>& particles : _particles) particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return _run && std::ranges::any_of(_emitters, [this](const Emitter& emitter) {
               // A looping run that was not stopped has an infinite stop, so it plays on.
               const double lastBirth = _loop ? _run->stop : std::min(_run->stop, _run->start + emitter.LastBirth());
               return Time::Now() < lastBirth + emitter.LongestLife();
           });
}

float ParticleSystem::Duration() const {
    float duration = 0;
    for (const Emitter& emitter : _emitters) duration = std::max(duration, emitter.LastBirth() + emitter.LongestLife());
    return duration;
}

void ParticleSystem::PrepareToDraw() {
    if (!_run) return;

    // Capped at the stop, so births due before it still happen when the next picture comes later.
    const double until = std::min(Time::Now(), _run->stop) - _run->start;
    if (_run->emitted < 0) _lastPosition = Owner().Position();
    _particles.resize(_emitters.size());
    for (std::size_t index = 0; index < _emitters.size(); ++index) {
        std::erase_if(_particles[index], [](const Particle& particle) { return particle.Age() >= particle.life; });
        if (_emitting) Emit(_emitters[index], _particles[index], until);
    }
    // Moves on even while emitting is off, so that turning it on again doesn't release the births
    // missed meanwhile.
    _run->emitted = until;
    _lastPosition = Owner().Position();
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    std::vector<Vertex>& corners = Global<Scratch>().corners;
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        const Emitter& emitter = _emitters[index];
        if (_particles[index].empty() || !emitter.material) continue;

        corners.clear();
        // Local particles are kept in the object's space and follow it; the others were born in
        // world space.
        const Mat4 toWorld = emitter.local ? Owner().WorldMatrix() : Mat4(1);
        for (const Particle& particle : _particles[index]) {
            emitter.AddQuad(particle, toWorld, Tint(), queue.Viewpoint(), corners);
        }
        queue.AddQuads(*emitter.material, corners, Owner().Position());
    }
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
    Visual::OnDisable();
}

void ParticleSystem::Emit(const Emitter& emitter, std::vector<Particle>& particles, double until) const {
    const double from = _run->emitted;
    const auto bear = [&](double time) {
        if (particles.size() >= MostParticles) return;

        // Those due since the last picture are strung along the way that the object has come.
        const auto along = static_cast<float>(until > from ? (time - from) / (until - from) : 1);
        const Vec3 position = Math::Lerp(_lastPosition, Owner().Position(), along);
        const Pose source = emitter.local ? Pose() : Pose{position, Owner().Rotation(), Owner().Scale()};
        const Particle particle = emitter.Bear(_run->start + time, source);
        // A life picked from the range may be over already if pictures are far apart.
        if (particle.Age() < particle.life) particles.push_back(particle);
    };

    // True in just one picture of a run, so the burst comes once even when looping.
    if (from < emitter.delay && emitter.delay <= until) {
        for (int count = 0; count < emitter.burst; ++count) bear(emitter.delay);
    }
    if (emitter.rate <= 0) return;

    // Whatever was born before this is dead by now, so a long gap between pictures costs no
    // needless births.
    const double oldestAlive = Time::Now() - _run->start - emitter.LongestLife();
    const double end = _loop ? until : std::min<double>(until, emitter.LastBirth());
    // The number of the last birth by a time, counted from 0 at the delay. With delay 0.5 and rate
    // 10, 0.72 gives 2 and 0.95 gives 4, so a picture spanning those times bears numbers 3 and 4,
    // at 0.8 and 0.9.
    const auto bornBy = [&](double time) { return Math::ToInt64(std::floor((time - emitter.delay) * emitter.rate)); };
    // Times before the delay give negative numbers, hence the floor of 0.
    const std::int64_t first = std::max<std::int64_t>(bornBy(std::max(from, oldestAlive)) + 1, 0);
    for (std::int64_t number = first; number <= bornBy(end) && particles.size() < MostParticles; ++number) {
        bear(emitter.delay + static_cast<double>(number) / emitter.rate);
    }
}

}  // namespace Engine

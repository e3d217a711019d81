/*
 * Ages, moves and removes particles, then emits new ones for the same stretch of time. Advance
 * leaves the emission to EmitFor, which splits the time where cycles end and asks Emit for what
 * the bursts and the rate call for; Emit can also be called directly, whether or not a cycle is
 * playing. A particle keeps what it drew at birth, while its colour, size and frame are worked out
 * on demand from its age and the current settings.
 */
#include "engine/render/particles/particle_simulation.h"

namespace paxhaven {
namespace {
// Keeps EmitFor's loop finite: a looping cycle of length 0 would never use up any time.
constexpr float kShortestCycle = 0.01F;
}

void ParticleSimulation::Play() {
    _emitting = true;
    _cycleTime = 0;
    _owed = 0;
}

int ParticleSimulation::Advance(float seconds, const Matrix4& emitter) {
    if (!(seconds > 0)) return 0;
    // Exponential, so that drag does not depend on the frame rate: at drag 1, two steps of 0.5 s
    // slow by 0.607 each, together 0.368, as one step of 1 s does.
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.acceleration * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, so that the dead make room under maxParticles. The order of the rest
    // is kept, as Particles() promises.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return EmitFor(seconds, emitter);
}

int ParticleSimulation::EmitFor(float seconds, const Matrix4& emitter) {
    const float duration = std::max(settings.duration, kShortestCycle);
    int made = 0;
    // One pass for each cycle touched: with a looping duration of 1, 0.3 s from 0.9 covers 0.9 to
    // 1, then 0 to 0.2.
    while (_emitting && seconds > 0) {
        // The duration may have been shortened since the last step; the cycle then ends at once.
        const float from = std::min(_cycleTime, duration);
        const bool endsCycle = from + seconds >= duration;
        const float to = endsCycle ? duration : from + seconds;

        for (const ParticleBurst& burst : settings.bursts) {
            // The end is left out, so a burst on the border of two steps fires once, and one at
            // the full duration never does.
            if (burst.time >= from && burst.time < to) made += Emit(burst.count, emitter);
        }
        // At 10 a second, a step of 0.25 s owes 2.5: two are made and 0.5 is carried over.
        _owed += std::max(0.0F, settings.rate * settings.rateMultiplier) * (to - from);
        made += Emit(FloorToInt(_owed), emitter);
        // Whole particles are written off even if maxParticles held them back, so no backlog
        // bursts out later.
        _owed -= std::floor(_owed);

        seconds = endsCycle ? seconds - (to - from) : 0;
        _cycleTime = endsCycle ? 0 : to;
        _emitting = !endsCycle || settings.loop;
    }
    return made;
}

int ParticleSimulation::Emit(int count, const Matrix4& emitter) {
    const std::vector<Color>& colors = settings.colors;
    // The room is negative once maxParticles is set below the number alive; nothing is made then.
    count = std::max(0, std::min(count, settings.maxParticles - static_cast<int>(_particles.size())));
    for (int i = 0; i < count; ++i) {
        const Ray start = DrawFromShape();
        Particle particle{
            .position = start.origin,
            .velocity = start.direction * Draw(settings.speed),
            .startSize = settings.sizeAxes * Draw(settings.size),
            .startColor = colors.empty() ? Color::White() : colors[_random.Range(0, static_cast<int>(colors.size()))],
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .age = 0,
            .lifetime = Draw(settings.lifetime),
        };
        // Placed by the emitter's matrix once, at birth; its later moves do not carry the particle
        // along.
        if (settings.worldSpace) {
            particle.position = MultiplyPoint(emitter, particle.position);
            particle.velocity = MultiplyVector(emitter, particle.velocity);
        }
        _particles.push_back(particle);
    }
    return count;
}

Ray ParticleSimulation::DrawFromShape() {
    const auto across = [this] { return _random.Range(-0.5F, 0.5F); };
    Vector3 place;
    Vector3 direction = kUp;
    switch (settings.shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Box: place = {across(), across(), across()}; break;
        case EmitterShape::Sphere: direction = place = _random.InsideUnitSphere() / 2.0F; break;
        case EmitterShape::Disc: direction = place = Vector3(_random.InsideUnitCircle() / 2.0F, 0); break;
        case EmitterShape::Ring: direction = place = AngleAxis(across() * 360, kUp) * kForward / 2.0F; break;
        case EmitterShape::BoxSides: {
            // Longer sides get more particles.
            const Vector3 scale = glm::abs(settings.shapeScale);
            // The sides facing X are as long as the box is along Z: with a scale of 3 by 1 they
            // get a quarter of the particles.
            const int axis = _random.Range(0.0F, scale.x + scale.z) < scale.z ? 0 : 2;
            direction = {};
            direction[axis] = across() < 0 ? -1 : 1;
            place = {across(), across(), across()};
            place[axis] = direction[axis] / 2;
            break;
        }
    }
    if (settings.spread > 0) {
        // The root spreads directions evenly over the cone's cross-section instead of crowding its
        // middle: a draw of 0.25 strays by half the spread.
        const float stray = settings.spread * std::sqrt(_random.Value());
        // Read from the right: tilt forward by the stray, roll it to a random side, then turn it
        // to the shape's direction.
        direction = LookRotation(direction) * AngleAxis(across() * 360, kForward) * AngleAxis(stray, kUp) * kForward;
    }
    const Quaternion rotation = FromEuler(settings.shapeRotation);
    return {settings.shapePosition + rotation * (place * settings.shapeScale), rotation * Normalized(direction)};
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
    return particle.startColor * settings.colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Vector3 ParticleSimulation::SizeOf(const Particle& particle) const {
    return particle.startSize * settings.sizeOverLifetime.Evaluate(particle.age / particle.lifetime);
}

Rect ParticleSimulation::FrameOf(const Particle& particle) const {
    const Vector2Int sheet = glm::max(settings.sheet, 1);
    const int frames = sheet.x * sheet.y;
    // The whole texture at every age: what follows would only divide by one.
    if (frames == 1) return {0, 0, 1, 1};
    const float cycles = Clamp01(particle.age / particle.lifetime) * static_cast<float>(settings.sheetCycles);
    const float progress = Clamp01(cycles - std::floor(cycles));
    // On a sheet of 4 by 2 at 0.7 of one cycle, the whole sheet gives frame 5; row 1 alone gives 2
    // + 4 = 6.
    const int frame = settings.sheetRow < 0
                          ? FloorToInt(progress * static_cast<float>(frames))
                          : FloorToInt(progress * static_cast<float>(sheet.x)) + settings.sheetRow * sheet.x;
    const Vector2 size = 1.0F / Vector2(sheet);
    // The remainder wraps a sheetRow beyond the last row back into the sheet. Frame 5 of 4 by 2 is
    // column 1, row 1: corner (0.25, 0.5).
    const Vector2 corner = Vector2(frame % frames % sheet.x, frame % frames / sheet.x) * size;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace paxhaven

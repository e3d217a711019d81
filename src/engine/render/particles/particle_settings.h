#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/reflect/codec.h"

namespace paxhaven {

/// Each particle draws its own value between the two. Authored as one number or as [min, max].
struct FloatRange {
    float min = 0;
    float max = min;
};
DECLARE_CODEC(FloatRange, Other);

struct ParticleBurst {
    REFLECTED(ParticleBurst);

    /// Seconds into each cycle.
    float time = 0;
    int count = 0;
};

/// Each is one unit across before it is scaled.
ENUM(EmitterShape,
     /// Upward from a point.
     Point,
     /// Outward from within a ball.
     Sphere,
     /// Upward from within a box.
     Box,
     /// Outward from the four sides of a box: the outline of a building.
     BoxSides,
     /// Outward from within a disc in the XY plane, for the interface.
     Disc,
     /// Outward from a level ring.
     Ring);

/// What an emitter makes and how it moves. Changes apply to the particles made from then on. Angles are in degrees.
struct ParticleSettings {
    REFLECTED(ParticleSettings);

    /// Seconds in one cycle of emission.
    float duration = 1;
    bool loop = false;
    /// Particles each second.
    float rate = 0;
    float rateMultiplier = 1;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    /// Particles stay behind when the emitter moves.
    bool worldSpace = false;

    EmitterShape shape = EmitterShape::Point;
    Vector3 shapePosition;
    Vector3 shapeRotation;
    Vector3 shapeScale{1};
    /// How far a particle's direction may stray from the shape's.
    float spread = 0;

    FloatRange lifetime{1};
    FloatRange speed;
    FloatRange size{1};
    /// Multiplies the size on each axis.
    Vector3 sizeAxes{1};
    /// About the line of sight for a flat particle, else about Y.
    FloatRange rotation;
    /// Degrees each second.
    FloatRange spin;
    /// Each particle takes one of them; white if there is none.
    std::vector<Color> colors;

    /// Gravity and wind, in the space that the particles move in.
    Vector3 acceleration;
    /// How quickly they slow down, per second.
    float drag = 0;
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1);
    /// Columns and rows of the texture. Frames run left to right, rows from the bottom up.
    Vector2Int sheet{1};
    /// Times the frames are played over a lifetime.
    int sheetCycles = 1;
    /// Plays only this row of the sheet, counted from the bottom; below 0 plays the whole sheet.
    int sheetRow = -1;
};

}  // namespace paxhaven

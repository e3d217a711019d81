// Moves the limbs of a figure that faces +Z. The poses are those of FigurePose.
const int kWalking = 1;
const int kWalkingWithLuggage = 2;
const int kAction = 3;
const int kSitting = 4;
const int kTyping = 5;

uniform float uHipHeight;  // 0 for a mesh with no limbs
uniform float _EngineSpeed;

vec2 Turn(vec2 yz, float angle) {
    float c = cos(angle), s = sin(angle);
    return vec2(c * yz.x + s * yz.y, c * yz.y - s * yz.x);
}

// `swing` is the vertex's (degrees, pivot height); `motion` is (pose, seconds to a cycle, speed, phase).
void PoseFigure(inout vec3 position, inout vec3 normal, vec2 swing, vec4 motion) {
    int pose = int(motion.x + 0.5);
    bool walks = pose == kWalking || pose == kWalkingWithLuggage;
    bool isLimb = swing.x != 0.0;
    bool isArm = swing.y > uHipHeight * 1.15;
    float cycles = uTime * _EngineSpeed * (walks ? motion.z : 1.0) / max(motion.y, 0.01);
    float phase = (cycles + motion.w * 4.0) * 6.2831853;
    float side = sign(swing.x);

    // A positive angle lifts a hanging limb forward.
    float angle = isArm ? 0.05 * side * sin(phase * 0.25) : 0.0;
    if (walks) angle = radians(swing.x) * sin(phase);
    if (pose == kWalkingWithLuggage && isArm && position.x > 0.0) angle *= 0.15;
    if (pose == kAction && isArm) angle = side > 0.0 ? 1.0 + 0.3 * sin(phase * 0.5) : 0.25;
    if (pose == kTyping && isArm) angle = 1.1 + 0.08 * side * sin(phase * 3.0);
    if (pose == kSitting) angle = isArm ? 0.5 : 1.25;

    if (isLimb) {
        position.yz = Turn(position.yz - vec2(swing.y, 0.0), angle) + vec2(swing.y, 0.0);
        normal.yz = Turn(normal.yz, angle);
    }
    if (walks) position.y += uHipHeight * 0.03 * cos(phase * 2.0);
    if (pose == kSitting) position.y -= uHipHeight * 0.3;
}

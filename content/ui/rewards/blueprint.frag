// The paper of a drawing: deep blue, a faint grid and a lighter rim, under the reward's own picture.
#include "ui.glsl"

vec4 Effect(vec4 color) {
    vec2 fraction = ImageFraction();
    vec2 cells = fract(fraction * 12.0);
    float line = max(step(cells.x, 0.04), step(cells.y, 0.04));
    float rim = 1.0 - smoothstep(0.0, 0.08, min(min(fraction.x, 1.0 - fraction.x), min(fraction.y, 1.0 - fraction.y)));
    vec3 paper = mix(vec3(0.08, 0.29, 0.62), vec3(0.16, 0.45, 0.86), fraction.y);
    vec3 tint = mix(paper, vec3(0.62, 0.82, 1.0), 0.35 * line + 0.4 * rim);
    return vec4(tint, color.a);
}

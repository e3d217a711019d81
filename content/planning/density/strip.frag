// Slanted stripes that run to the right while _ScrollSpeed is 1, and stand still at 0.
#include "ui.glsl"

uniform float _ScrollSpeed;

vec4 Effect(vec4 color) {
    const float kPeriod = 24.0;
    vec2 point = ImagePoint();
    float along = (point.x + point.y) / kPeriod - uTime * _ScrollSpeed;
    float stripe = smoothstep(0.0, fwidth(along) * 1.5, 0.25 - abs(fract(along) - 0.5));
    return color * stripe;
}

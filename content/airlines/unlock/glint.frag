// A slanted band of light across the image. _Position.x is the band's middle, from 0 at the left edge to 1 at the
// right one, and _Position.y its half width, in the same unit.
#include "ui.glsl"

uniform vec4 _Position;

vec4 Effect(vec4 color) {
    vec2 fraction = ImageFraction();
    float across = fraction.x + (fraction.y - 0.5) * 0.35;
    float band = 1.0 - smoothstep(0.0, max(_Position.y, 1e-3), abs(across - _Position.x));
    return color * band;
}

// The shine of a medal: a slanted band of light across it. _Shine.x is the band's middle, from 0 at the left edge to 1
// at the right one, _Shine.y its half width in the same unit, and _Shine.z how close to white it lights the medal.
#include "ui.glsl"

uniform vec4 _Shine;

vec4 Effect(vec4 color) {
    vec2 fraction = ImageFraction();
    float across = fraction.x + (fraction.y - 0.5) * 0.35;
    float band = 1.0 - smoothstep(0.0, max(_Shine.y, 1e-3), abs(across - _Shine.x));
    return vec4(mix(color.rgb, vec3(color.a), band * _Shine.z), color.a);
}

// The face of a pin, in the colour of how grave its concern is: _LevelColor, keeping the face's own shape and light.
#include "ui.glsl"

uniform vec4 _LevelColor;

vec4 Effect(vec4 color) {
    float light = max(max(color.r, color.g), color.b) / max(color.a, 1e-4);
    return vec4(_LevelColor.rgb * light * color.a, color.a);
}

// A slanted curtain that is drawn across the screen: closed when _Loading is 0.5, open at 0 and at 1. SceneTransition
// knows its edges as they are drawn here, for the words it shows and for what the cameras need not draw under it.
#include "ui.glsl"

uniform float _Loading;

vec4 Effect(vec4 color) {
    const float kSoftness = 0.04;
    float place = dot(ImageFraction(), vec2(0.8, 0.2));
    float front = mix(-kSoftness, 1.0, min(_Loading * 2.0, 1.0));
    float back = mix(-kSoftness, 1.0, max(_Loading * 2.0 - 1.0, 0.0));
    return color * (smoothstep(back, back + kSoftness, place) - smoothstep(front, front + kSoftness, place));
}

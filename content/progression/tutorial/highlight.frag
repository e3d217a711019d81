// The veil of a highlight: the screen darkened everywhere but in a rounded hole over the element. _RectPosX and
// _RectPosY are the hole's middle and _RectWidth and _RectHeight its size, in pixels from the bottom left; with no
// size there is no hole.
#include "ui.glsl"

uniform float _Width;
uniform float _Height;
uniform float _RectWidth;
uniform float _RectHeight;
uniform float _RectPosX;
uniform float _RectPosY;
uniform float _MaskAnimation;

vec4 Effect(vec4 color) {
    vec2 halfSize = vec2(_RectWidth, _RectHeight) * 0.5;
    if (halfSize.x <= 0.0 || halfSize.y <= 0.0) return color;
    const float kMargin = 10.0;
    const float kSoftness = 6.0;
    float radius = min(20.0, min(halfSize.x, halfSize.y) + kMargin);
    float distance = BoxDistance(ScreenPoint() - vec2(_RectPosX, _RectPosY), halfSize + kMargin, radius);
    return color * smoothstep(0.0, kSoftness, distance + _MaskAnimation);
}

// The lines of the building grid, _GridScale of them to a metre and shifted by _Offset, fading towards the edge.
#include "surface.glsl"

uniform float _GridScale;
uniform vec4 _Offset;  // in lines, along X and Z

void main() {
    vec2 cells = vPosition.xz * _GridScale + _Offset.xy;
    vec2 pixels = abs(fract(cells + 0.5) - 0.5) / fwidth(cells);
    float line = 1.0 - smoothstep(0.5, 1.5, min(pixels.x, pixels.y));
    vec2 rim = abs(vUv - 0.5);
    Finish(vec4(vColor.rgb, 0.7 * line * (1.0 - smoothstep(0.35, 0.5, max(rim.x, rim.y)))), 0.0);
}

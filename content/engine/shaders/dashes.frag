// A line of dashes that run towards its end. _Tiling.x of them fit in its length.
#include "surface.glsl"

uniform vec4 _Tiling;

void main() {
    float along = vUv.x * _Tiling.x - uTime * _ScrollSpeed;
    float dash = smoothstep(0.0, fwidth(along), 0.32 - abs(fract(along) - 0.5));
    Finish(vec4(vColor.rgb, vColor.a * dash), 0.0);
}

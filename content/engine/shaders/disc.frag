// A round particle that needs no texture. _Softness runs from a crisp disc at 0 to a puff at 1.
#include "surface.glsl"

uniform float _Softness;
uniform float _Lit;  // 1 for dust and snow, which get dark at night

void main() {
    float radius = length(vUv * 2.0 - 1.0);
    float cover = smoothstep(0.0, max(_Softness, fwidth(radius)), 1.0 - radius);
    vec3 light = mix(vec3(1.0), ToSrgb(min(uAmbient + uSun, 1.0)), _Lit);
    Finish(vec4(vColor.rgb * light, vColor.a * cover), 0.0);
}

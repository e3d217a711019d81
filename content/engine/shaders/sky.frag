#include "frame.glsl"

uniform mat4 uClipToWorld;
uniform float _Greyscale;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 point = uClipToWorld * vec4(vUv * 2.0 - 1.0, 0.5, 1.0);
    float height = max(normalize(point.xyz / point.w).y, 0.0);
    vec3 color = mix(uHazeColor, uSkyColor, 1.0 - exp(-5.0 * height));
    oColor = vec4(mix(color, vec3(Luma(color)), _Greyscale), 1.0);
}

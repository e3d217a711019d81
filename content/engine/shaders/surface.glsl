// The start of every fragment shader that goes with mesh.vert.
#include "frame.glsl"

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;             // with _TilingOffset applied
in vec4 vColor;          // the vertex's colour, times its paint and _Color
flat in vec3 vSurface;   // emission, window, gloss
flat in vec4 vState;
flat in vec4 vFinish;

// These differ from instance to instance within one draw, so they are no uniforms.
#define _GreyscaleMultiplier vState.x
#define _SelectionMultiplier vState.y
#define _CanPlace vState.z
#define _Validate vState.w
#define _Wear vFinish.x
#define _EmissionIntensity vFinish.y
#define _Reveal vFinish.z
#define _ScrollSpeed vFinish.w

uniform float _Greyscale;
uniform int uBlend;  // Blend: opaque, alpha, additive
uniform float uGlowInAlpha;

out vec4 oColor;

// Textures are premultiplied; this gives the straight colour.
vec4 Sample(sampler2D picture, vec2 uv) {
    vec4 texel = texture(picture, uv);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

// Writes the pixel, in grey mode and haze if need be. An opaque surface's `glow` spills around it at night.
void Finish(vec4 color, float glow) {
    color = clamp(color, 0.0, 1.0);
    float haze = smoothstep(0.0, 1.0, (distance(vPosition, uEye) - uHaze.x) * uHaze.y) * uHaze.z;
    vec3 rgb = mix(color.rgb, uBlend == 2 ? vec3(0.0) : uHazeColor, haze);
    rgb = mix(rgb, vec3(Luma(rgb)), _Greyscale * _GreyscaleMultiplier);
    if (uBlend == 0)
        oColor = vec4(rgb, 1.0 - clamp(glow, 0.0, 1.0) * uGlowInAlpha);
    else
        oColor = vec4(rgb * color.a, uBlend == 1 ? color.a : 0.0);
}

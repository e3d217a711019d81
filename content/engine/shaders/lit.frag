// The shader of models and of the ground.
#include "lighting.glsl"
#include "noise.glsl"

uniform sampler2D _MainTex;
uniform float _SnowAmount;  // global
uniform float _SnowCover;   // 1 where snow can settle
uniform float _EMISSION;    // 1 makes the whole surface shine
uniform float _Mottle;      // how much the colour varies over wide, flat areas
uniform float _TaxiwayOutline;  // global
uniform float _IsTaxiway;

// 0 for a material with neither mottle nor snow cover: a processor that draws each pixel itself would run the
// weathering's noise for it whether it is needed or not.
#ifndef WEATHERED
#define WEATHERED 1
#endif

const vec3 kRoomLight = vec3(1.0, 0.84, 0.52);
const vec3 kSnow = vec3(0.95, 0.97, 1.0);
const vec3 kGrime = vec3(0.30, 0.25, 0.20);
const vec3 kAccepted = vec3(0.45, 1.0, 0.6);
const vec3 kRefused = vec3(1.0, 0.2, 0.2);
const vec3 kFlash = vec3(0.92, 0.98, 1.0);

vec3 Weathered(vec3 albedo, vec3 normal) {
    float snow = _SnowAmount * _SnowCover;
    if (WEATHERED == 1 && _Mottle + snow > 0.0) {
        float patches = Clouds(vPosition.xz / 28.0);
        // Grass also shifts in hue and has tufts, which fade before they get smaller than a pixel.
        float green = smoothstep(0.03, 0.15, albedo.g - max(albedo.r, albedo.b));
        float tufts = (Clouds(vPosition.xz * 0.55) - 0.5) * (1.0 - smoothstep(0.1, 0.5, length(fwidth(vPosition.xz))));
        float shift = patches - 0.5 + tufts * mix(0.2, 0.6, green);
        albedo *= 1.0 + _Mottle * shift * mix(vec3(0.6), vec3(1.7, 1.1, 0.8), green);
        float cover = smoothstep(-0.03, 0.03, snow * 1.4 - 0.2 - patches - tufts * 0.3);
        // It settles on soil, plants and pale roofs. Paving and its paint are swept, and keep only a frost.
        float paint = step(0.55, albedo.r - albedo.b);
        float settles = max(smoothstep(0.03, 0.07, albedo.g - albedo.b) * (1.0 - paint), smoothstep(0.84, 0.88, albedo.b));
        cover *= mix(0.05 + 0.2 * smoothstep(0.4, 0.8, patches + tufts * 0.3), 1.0, settles);
        albedo = mix(albedo, kSnow * (0.98 + 0.08 * shift), 0.92 * cover * smoothstep(0.5, 0.8, normal.y));
    }
    if (_Wear > 0.0) {
        float stains = smoothstep(0.35, 0.75, Clouds((vPosition.xz + vPosition.y) * 0.6));
        albedo = mix(albedo, kGrime, min(_Wear, 1.0) * (0.12 + 0.4 * stains));
    }
    return albedo;
}

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec4 base = vColor * Sample(_MainTex, vUv - vec2(0.0, fract(uTime * _ScrollSpeed)));
    vec3 color = Shade(Weathered(base.rgb, normal), normal, vSurface.z);

    vec2 shine = min(vSurface.xy * _Emission * _EmissionIntensity, 1.0);
    shine.x = max(shine.x, _EMISSION);
    color = mix(color, kRoomLight, shine.y);
    color = mix(color, base.rgb * 1.15 + 0.08, shine.x);

    float pulse = 0.5 + 0.5 * sin(uTime * 5.0);
    color = mix(color, kAccepted, _SelectionMultiplier * _CanPlace * (0.12 + 0.16 * pulse));
    color = mix(color, kAccepted, _TaxiwayOutline * _IsTaxiway * (0.16 + 0.12 * pulse));
    color = mix(color, kRefused * (0.45 + 0.55 * Luma(color)), (1.0 - _CanPlace) * (0.6 + 0.15 * pulse));
    color = mix(color, kFlash, clamp(max(_Validate, _Reveal), 0.0, 1.0) * 0.85);

    Finish(vec4(color, base.a), shine.x + 0.16 * shine.y);
}

#include "surface.glsl"

uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform vec4 uShadow;  // strength, a texel in the map, a texel in the world, reach
uniform float _Emission;  // global: 1 at night
uniform float _AboveLamps;  // 1 for what the lamps under it do not reach, such as a roof
uniform sampler2D uLampMap;
uniform vec4 uLampArea;  // lowest x and z, 1 / size

float Sunlit(vec3 normal) {
    if (uShadow.x == 0.0) return 1.0;
    vec3 at = (uShadowMatrix * vec4(vPosition + normal * uShadow.z * 2.4, 1.0)).xyz;
    if (max(abs(at.x - 0.5), abs(at.y - 0.5)) > 0.5) return 1.0;
    at.z = min(at.z, 1.0);

    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) lit += texture(uShadowMap, at + vec3(x, y, 0) * uShadow.y * 1.25);
    }
    float fade = 1.0 - smoothstep(uShadow.w * 0.8, uShadow.w, distance(vPosition, uEye));
    return 1.0 - (1.0 - lit / 9.0) * uShadow.x * fade;
}

vec3 Lamplight(vec3 normal) {
    if (uLampArea.z == 0.0) return vec3(0.0);
    vec2 uv = (vPosition.xz - uLampArea.xy) * uLampArea.zw;
    vec3 light = textureLod(uLampMap, uv, 0.0).rgb;
    float inside = 1.0 - smoothstep(0.48, 0.5, max(abs(uv.x - 0.5), abs(uv.y - 0.5)));
    return light * light * inside * (1.0 - _AboveLamps * smoothstep(0.1, 0.5, normal.y)) * (0.62 + 0.38 * normal.y + 0.1 * normal.x);
}

// The colour of a surface under the sun, the sky and the lamps.
vec3 Shade(vec3 albedo, vec3 normal, float gloss) {
    float facing = dot(normal, uToSun);
    float sunlit = facing > 0.0 ? Sunlit(normal) : 0.0;

    // Cool from above and warm from the ground, and a little stronger from one side so that shaded walls differ.
    vec3 ambient = uAmbient * mix(vec3(0.76, 0.68, 0.56), vec3(1.0), normal.y * 0.5 + 0.5);
    ambient *= 1.0 + 0.14 * dot(normal.xz, vec2(0.6, -0.8));
    vec3 direct = uSun * max(facing, 0.0);
    // Lamps fill only the room that the sky leaves, so they never burn out, and shadows still show under them.
    vec3 light = ambient + direct * sunlit + Lamplight(normal) * max(1.0 - ambient - direct, 0.1);
    // Colours fade in moonlight, and come back under a lamp.
    albedo = mix(albedo, vec3(Luma(albedo)), 0.4 * clamp(_Emission - Luma(light) * 2.0, 0.0, 1.0));
    vec3 color = albedo * ToSrgb(light);

    if (gloss > 0.0) {
        vec3 toEye = normalize(uEye - vPosition);
        vec3 mirrored = reflect(-toEye, normal);
        float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 3.0);
        color = mix(color, mix(uHazeColor, uSkyColor, max(mirrored.y, 0.0)), gloss * (0.08 + 0.4 * grazing));
        color += uSun * sunlit * gloss * 0.4 * pow(max(dot(mirrored, uToSun), 0.0), 24.0);
    }
    return color;
}

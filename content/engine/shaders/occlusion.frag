// How open each point is to the sky, judged from the depth around it. Neighbouring pixels look in different
// directions, in a pattern of 4x4 that occlusion_apply.frag averages out.
uniform highp sampler2D uDepth;
uniform mat4 uProjection;
uniform mat4 uClipToView;
in vec2 vUv;
out vec4 oColor;

const int kTaps = 8;
const float kRadius = 0.045;  // of the picture's height
const int kPattern[16] = int[](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);

vec3 PointAt(ivec2 pixel) {
    ivec2 size = textureSize(uDepth, 0);
    pixel = clamp(pixel, ivec2(0), size - 1);
    vec3 clip = vec3((vec2(pixel) + 0.5) / vec2(size), texelFetch(uDepth, pixel, 0).r) * 2.0 - 1.0;
    vec4 point = uClipToView * vec4(clip, 1.0);
    return point.xyz / point.w;
}

// Towards whichever neighbour lies on the same surface.
vec3 Slope(vec3 center, ivec2 pixel, ivec2 step) {
    vec3 after = PointAt(pixel + step) - center;
    vec3 before = center - PointAt(pixel - step);
    return abs(after.z) < abs(before.z) ? after : before;
}

void main() {
    ivec2 size = textureSize(uDepth, 0);
    ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) * 2, ivec2(1), size - 2);
    oColor = vec4(0.0);
    if (texelFetch(uDepth, pixel, 0).r == 1.0) return;

    vec3 center = PointAt(pixel);
    vec3 normal = normalize(cross(Slope(center, pixel, ivec2(0, 1)), Slope(center, pixel, ivec2(1, 0))));
    float reach = kRadius * 2.0 * (uProjection * vec4(center, 1.0)).w / uProjection[1][1];

    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    float offset = (float(kPattern[cell.y * 4 + cell.x]) + 0.5) / 16.0;
    float hidden = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        float angle = float(i) * 2.39996 + offset * 6.28318;
        float share = (float(i) + fract(offset * 5.0)) / float(kTaps);
        vec2 step = vec2(cos(angle), sin(angle)) * (2.0 + pow(share, 1.5) * kRadius * float(size.y));
        vec3 toward = PointAt(pixel + ivec2(step)) - center;
        float gap = length(toward) + 1e-5;
        float rise = (dot(toward, normal) - reach * 0.04) / gap;
        hidden += max(rise - 0.08, 0.0) * (1.0 - smoothstep(reach, reach * 2.5, gap));
    }
    oColor = vec4(min(hidden / float(kTaps) * 2.8, 1.0));
}

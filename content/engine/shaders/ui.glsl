// Draws every graphic of the interface. A material's shader includes this file and defines Effect. The painter
// defines how many pictures a draw call has, and whether a mask's picture is among them: each branch that reads one
// costs a processor that draws every pixel itself as much as a read, whether it is taken or not.
#ifndef PICTURE_SLOTS
#define PICTURE_SLOTS 6
#define MASK_PICTURES 1
#endif

uniform sampler2D uGlyphs;
uniform sampler2D uPictures[6];
uniform float uFieldSpread;
uniform float uCovers;  // 0 adds light instead
uniform float uTime;  // unscaled seconds

in vec4 vColor;
in vec4 vPoints;
in vec4 vPlace;
flat in vec4 vModes;
flat in vec4 vShape;
flat in float vBlur;
flat in vec4 vClip;
flat in vec3 vMask;

out vec4 oColor;

/// Takes and gives a premultiplied colour.
vec4 Effect(vec4 color);

/// For an Image: units from its centre, half its size, and 0..1 across it.
vec2 ImagePoint() { return vPoints.zw; }
vec2 ImageHalfSize() { return vShape.xy; }
vec2 ImageFraction() { return vPoints.zw / vShape.xy * 0.5 + 0.5; }
/// In pixels from the bottom left of the screen, on an overlay canvas.
vec2 ScreenPoint() { return vPlace.xy; }

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

/// Negative inside.
float BoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 corner = abs(point) - halfSize + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

/// How much of a pixel lies inside an edge.
float Coverage(float edgeDistance, float pixelSize) { return clamp(0.5 - edgeDistance / pixelSize, 0.0, 1.0); }

float PixelSize(vec2 point) { return max(length(vec4(dFdx(point), dFdy(point))) * 0.7071, 1e-6); }

vec4 Picture(float slot, vec2 uv, vec2 dx, vec2 dy) {
    vec4 texel = vec4(1.0);
#if PICTURE_SLOTS == 1
    texel = textureGrad(uPictures[0], uv, dx, dy);
#elif PICTURE_SLOTS > 1
    if (slot < 0.5) texel = textureGrad(uPictures[0], uv, dx, dy);
    else if (PICTURE_SLOTS == 2 || slot < 1.5) texel = textureGrad(uPictures[1], uv, dx, dy);
#if PICTURE_SLOTS > 2
    else if (PICTURE_SLOTS == 3 || slot < 2.5) texel = textureGrad(uPictures[2], uv, dx, dy);
#endif
#if PICTURE_SLOTS > 3
    else if (PICTURE_SLOTS == 4 || slot < 3.5) texel = textureGrad(uPictures[3], uv, dx, dy);
#endif
#if PICTURE_SLOTS > 4
    else if (PICTURE_SLOTS == 5 || slot < 4.5) texel = textureGrad(uPictures[4], uv, dx, dy);
#endif
#if PICTURE_SLOTS > 5
    else texel = textureGrad(uPictures[5], uv, dx, dy);
#endif
#endif
    return texel;
}

const int kPicture = 1, kGlyph = 2, kGlyphField = 3;
const float kNoSlot = 255.0;
// Reads a slightly larger mipmap than would be chosen, which keeps small icons sharp.
const float kSharpness = 0.7;

void main() {
    // Derivatives are only defined outside the branches.
    vec4 dx = vec4(dFdx(vPoints.xy), dFdx(vPlace.zw)) * kSharpness;
    vec4 dy = vec4(dFdy(vPoints.xy), dFdy(vPlace.zw)) * kSharpness;
    float uvPixel = PixelSize(vPoints.xy);
    float shapePixel = PixelSize(vPoints.zw);
    float maskPixel = PixelSize(vPlace.zw);

    vec4 color = Premultiplied(vColor);
    int paint = int(vModes.x);
    if (paint == kPicture) {
        color *= Picture(vModes.y, vPoints.xy, dx.xy, dy.xy);
    } else if (paint >= kGlyph) {
        float ink = textureLod(uGlyphs, vPoints.xy, 0.0).r;
        if (paint == kGlyphField) {
            float outside = (128.0 - ink * 255.0) / 128.0 * uFieldSpread - vShape.w;
            // Capped, or the whole quad of a distant glyph would show.
            float pixel = min(uvPixel * float(textureSize(uGlyphs, 0).x), 2.0 * (uFieldSpread - vShape.w));
            ink = Coverage(outside, pixel);
        }
        // Blending in sRGB makes light letters look thinner than dark ones.
        color *= ink + ink * (1.0 - ink) * 0.5 * dot(vColor.rgb, vec3(0.3, 0.59, 0.11));
    }
    color = Effect(color);

    if (vShape.z >= 0.0) {
        float outside = BoxDistance(vPoints.zw, vShape.xy, vShape.z);
        float inside = Coverage(outside, max(shapePixel, vBlur));
        if (vBlur > 0.0) inside = smoothstep(0.0, 1.0, inside);
        if (vShape.w > 0.0) inside -= Coverage(outside + max(round(vShape.w / shapePixel), 1.0) * shapePixel, shapePixel);
        color *= inside;
    }

    if (MASK_PICTURES == 1 && vModes.z != kNoSlot) {
        color *= Picture(vModes.z, vPlace.zw, dx.zw, dy.zw).a;
    } else if (vMask.z >= 0.0) {
        color *= Coverage(BoxDistance(vPlace.zw, vMask.xy, vMask.z), maskPixel);
    }
    if (any(lessThan(vPlace.xy, vClip.xy)) || any(greaterThan(vPlace.xy, vClip.zw))) color = vec4(0.0);

    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vModes.w / 255.0);
    oColor = vec4(color.rgb, color.a * uCovers);
}

#include "frame.glsl"
#include "figure.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;  // paint slot, emission, window, gloss
layout(location = 5) in vec2 aSwing;

layout(location = 6) in vec4 iRow0;
layout(location = 7) in vec4 iRow1;
layout(location = 8) in vec4 iRow2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iTilingOffset;
layout(location = 11) in vec4 iPaint;
layout(location = 12) in vec4 iState;
layout(location = 13) in vec4 iFinish;
layout(location = 14) in vec4 iMotion;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vSurface;
flat out vec4 vState;
flat out vec4 vFinish;

vec3 Paint(int slot) {
    if (slot == 0) return vec3(1.0);
    int rgb = int(iPaint[slot - 1]);
    return vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.0;
}

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
    if (uHipHeight > 0.0) PoseFigure(position, normal, aSwing, iMotion);

    vPosition = vec4(position, 1.0) * mat3x4(iRow0, iRow1, iRow2);
    gl_Position = uViewProjection * vec4(vPosition, 1.0);

    // The cofactors keep normals right under uneven and negative scales.
    mat3 cofactors = mat3(cross(iRow1.xyz, iRow2.xyz), cross(iRow2.xyz, iRow0.xyz), cross(iRow0.xyz, iRow1.xyz));
    vNormal = normal * cofactors * (dot(iRow0.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    vUv = aUv * iTilingOffset.xy + iTilingOffset.zw;
    vColor = aColor * iColor * vec4(Paint(int(aSurface.x)), 1.0);
    vSurface = aSurface.yzw / 255.0;
    vState = iState;
    vFinish = iFinish;
}

uniform mat4 uCanvasToClip;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aPoints;  // UV, then the point in the shape
layout(location = 3) in vec4 aModes;   // paint, picture slot, mask slot, greyness in 255ths
layout(location = 4) in vec4 aShape;   // half size, radius, stroke
layout(location = 5) in float aBlur;
layout(location = 6) in vec4 aClip;
layout(location = 7) in vec2 aMaskPoint;
layout(location = 8) in vec3 aMask;

out vec4 vColor;
out vec4 vPoints;
out vec4 vPlace;
flat out vec4 vModes;
flat out vec4 vShape;
flat out float vBlur;
flat out vec4 vClip;
flat out vec3 vMask;

void main() {
    gl_Position = uCanvasToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vPoints = aPoints;
    vPlace = vec4(aPosition.xy, aMaskPoint);
    vModes = aModes;
    vShape = aShape;
    vBlur = aBlur;
    vClip = aClip;
    vMask = aMask;
}

// Draws a lamp's pool of light into a map of the ground, seen from above.
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPlace;  // centre, then the direction of its own x
layout(location = 2) in vec3 iShape;  // half size, range
layout(location = 3) in vec3 iColor;

uniform vec4 uLampArea;

out vec2 vOffset;
flat out vec3 vShape;
flat out vec3 vColor;

void main() {
    vOffset = aCorner * (iShape.xy + iShape.z);
    vShape = iShape;
    vColor = iColor;
    vec2 ground = iPlace.xy + iPlace.zw * vOffset.x + vec2(-iPlace.w, iPlace.z) * vOffset.y;
    gl_Position = vec4((ground - uLampArea.xy) * uLampArea.zw * 2.0 - 1.0, 0.0, 1.0);
}

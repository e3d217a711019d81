// One step of the blur that spreads what glows. The first step picks it out of the picture, by its alpha.
uniform sampler2D uPicture;
uniform vec2 uStep;
uniform float uPick;
in vec2 vUv;
out vec4 oColor;

vec3 Tap(float x, float y) {
    vec4 texel = texture(uPicture, vUv + vec2(x, y) * uStep);
    return texel.rgb * mix(1.0, 1.0 - texel.a, uPick);
}

void main() {
    oColor = vec4((4.0 * Tap(0.0, 0.0) + Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) / 8.0, 0.0);
}

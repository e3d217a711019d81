// Multiplied into the picture: corners and the ground under things get darker and cooler.
uniform sampler2D uOcclusion;
uniform float uStrength;
in vec2 vUv;
out vec4 oColor;

float Tap(float x, float y) {
    // On a corner of the texels, the filter weighs four of them equally.
    vec2 size = vec2(textureSize(uOcclusion, 0));
    return texture(uOcclusion, (round(vUv * size) + vec2(x, y)) / size).r;
}

void main() {
    float hidden = (Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) / 4.0;
    oColor = vec4(1.0 - hidden * uStrength * vec3(0.46, 0.43, 0.35), 1.0);
}

in vec2 vOffset;
flat in vec3 vShape;
flat in vec3 vColor;
out vec4 oColor;

void main() {
    float beyond = length(max(abs(vOffset) - vShape.xy, 0.0)) / vShape.z;
    oColor = vec4(vColor * (1.0 - smoothstep(0.1, 1.0, beyond)), 0.0);
}

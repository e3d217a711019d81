// Lays a camera's finished picture on the screen or on its texture.
uniform sampler2D uPicture;
uniform sampler2D uGlow;
uniform float uGlowStrength;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = texture(uPicture, vUv);
    if (uGlowStrength > 0.0) {
        vec3 glow = 1.0 - exp(-texture(uGlow, vUv).rgb * uGlowStrength);
        oColor = vec4(oColor.rgb + glow * (1.0 - oColor.rgb), 1.0);
    }
}

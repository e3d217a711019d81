// What every world shader knows of the frame. Light is linear; colours of surfaces are sRGB.
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uAmbient;
uniform vec3 uHazeColor;
uniform vec3 uSkyColor;
uniform vec3 uHaze;  // start, 1 / length, greatest density

vec3 ToSrgb(vec3 light) {
    return pow(light, vec3(1.0 / 2.2));
}

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

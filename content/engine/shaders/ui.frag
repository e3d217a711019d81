#include "ui.glsl"

vec4 Effect(vec4 color) {
    return color;
}

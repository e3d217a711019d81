// The globe's clouds: a picture of the whole world, laid round the globe by latitude and longitude about the world's
// origin, where the globe's centre is, and lit by the hub's sun so that the night side's clouds are dark.
#include "lighting.glsl"

uniform sampler2D _CloudTex;

void main() {
    vec3 toSurface = normalize(vPosition);
    float latitude = asin(clamp(toSurface.y, -1.0, 1.0));
    float longitude = atan(-toSurface.x, toSurface.z);
    vec2 uv = vec2(longitude / 6.2831853 + 0.5, 0.5 - latitude / 3.1415927);
    // One level of detail: the seam at the date line would otherwise pick the smallest one.
    vec4 texel = textureLod(_CloudTex, uv, 0.0);
    // The shell is round: its own facets would show through the thin clouds.
    vec3 lit = Shade(vec3(1.0), toSurface, 0.0);
    Finish(vec4(lit, texel.a * vColor.a), 0.0);
}

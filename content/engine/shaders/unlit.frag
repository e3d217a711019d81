// The colour as it is, by day and by night: markers, overlays, screens.
#include "surface.glsl"

uniform sampler2D _MainTex;
uniform float _Glow;

void main() {
    Finish(vColor * Sample(_MainTex, vUv), _Glow);
}

// The table in a spotlight. Its top is the left part of the texture.
#pragma blend opaque

uniform float _SideMult = 1.0;
uniform float _TopMult = 1.0;

vec4 Shade() {
    return vec4(Sample(_MainTex, uv).rgb * (uv.x < 0.56 ? _TopMult : _SideMult), 1.0);
}

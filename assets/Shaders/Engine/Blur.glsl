// One direction of a nine-tap Gaussian blur; filtering reads the outer taps in pairs.
#pragma blend opaque

uniform vec2 _Step;

vec4 Pair(float away) {
    return texture(_MainTex, uv + _Step * away) + texture(_MainTex, uv - _Step * away);
}

vec4 Shade() {
    return texture(_MainTex, uv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.070270;
}

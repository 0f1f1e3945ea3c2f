#pragma blend opaque

uniform vec3 _Color1 = vec3(0.2);
uniform vec3 _Color2 = vec3(0.8);
uniform float _Size = 8.0; // squares along a side

vec4 Shade() {
    vec2 square = floor(uv * _Size);
    return vec4(mix(_Color1, _Color2, mod(square.x + square.y, 2.0)), 1.0);
}

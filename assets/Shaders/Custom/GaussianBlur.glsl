// Blurs and darkens what lies behind.
#pragma blend opaque
#pragma behind

uniform float _KernelSize = 16.0;
uniform float _Darken = 1.0;

vec4 Shade() {
    return vec4(Behind() * _Darken, 1.0);
}

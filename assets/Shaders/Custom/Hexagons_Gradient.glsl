// A honeycomb over a gradient. The texture is white lines on a black shape.
#pragma wrap repeat

uniform vec4 _Color1 = vec4(1.0, 1.0, 1.0, 1.0); // the lines
uniform vec4 _Color2; // the ground at the bottom
uniform vec4 _Color3; // and at the top

vec4 Shade() {
    vec4 honeycomb = Sample(_MainTex, uv);
    vec3 ground = mix(_Color2.rgb, _Color3.rgb, uv1.y);
    return vec4(mix(ground, _Color1.rgb, honeycomb.r), honeycomb.a * _Alpha);
}

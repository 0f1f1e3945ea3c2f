// A tinted dial, filled clockwise from twelve o'clock. The second coordinates span the quad.
uniform float _Progress = 0.0;

const float Turn = 6.2831853;

vec4 Shade() {
    vec2 fromCentre = uv1 - 0.5;
    float share = fract(atan(fromCentre.x, fromCentre.y) / Turn);
    vec4 color = Sample(_MainTex, uv);
    return vec4(color.rgb * _Color.rgb, color.a * float(share < _Progress));
}

// The boost meter's fill, shown up to a slanted edge. The second coordinates span the quad.
uniform float _Progress = 0.0;
uniform float _Angle = 0.0;
uniform float _Side = 1.0; // 1 fills from the left, -1 from the right

// Widths of the quad that the edge leans by for a unit of _Angle; the meter's dividers are drawn to match.
const float Lean = 0.38;

vec4 Shade() {
    float along = 0.5 + _Side * (uv1.x - 0.5);
    float edge = _Progress + _Angle * Lean * (uv1.y - 0.5);
    vec4 color = Sample(_MainTex, uv);
    return vec4(color.rgb, color.a * (1.0 - smoothstep(edge - 0.004, edge + 0.004, along)));
}

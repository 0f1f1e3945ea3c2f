// The inspector's footer. While an upgrade is waiting, arrows rise through it.
#pragma wrap repeat
#pragma time _Animate

uniform sampler2D _ArrowsTex;
uniform float _Animate = 0.0;

const vec2 Tiles = vec2(6.0, 1.5);
const float TilesPerSecond = 0.5;

vec4 Shade() {
    vec4 footer = Sample(_MainTex, uv);
    float arrow = Sample(_ArrowsTex, uv1 * Tiles - vec2(0.0, _Time * TilesPerSecond)).a;

    // They fade towards the edges, which keeps the outline clean.
    vec2 fromEdge = min(uv1, 1.0 - uv1);
    float inside = smoothstep(0.01, 0.05, fromEdge.x) * smoothstep(0.05, 0.35, fromEdge.y);
    return vec4(mix(footer.rgb, vec3(0.42, 0.97, 0.97), arrow * inside * _Animate * 0.35), footer.a * _Alpha);
}

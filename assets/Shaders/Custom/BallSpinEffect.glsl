// Streaks that scroll through a mask.
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_Placement;

vec4 Shade() {
    float mask = Sample(_MaskTex, meshUv * _MaskTex_Placement.xy + _MaskTex_Placement.zw).a;
    return Sample(_MainTex, uv) * vec4(1.0, 1.0, 1.0, mask * _Alpha);
}

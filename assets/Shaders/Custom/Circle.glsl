// A disc that fills its quad, with an edge one pixel soft.

vec4 Shade() {
    float radius = length(meshUv * 2.0 - 1.0);
    float cover = clamp((1.0 - radius) / max(fwidth(radius), 0.0001), 0.0, 1.0);
    return _Color * tint * vec4(1.0, 1.0, 1.0, cover * _Alpha);
}

// A shot's sign, which shows even where it reaches into the table.
#pragma depth off

vec4 Shade() {
    return Sample(_MainTex, uv) * vec4(1.0, 1.0, 1.0, _Alpha);
}

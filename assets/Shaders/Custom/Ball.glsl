// The ball, tinted and faded.
vec4 Shade() {
    return Sample(_MainTex, uv) * vec4(_Color.rgb, _Alpha);
}

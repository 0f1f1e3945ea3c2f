// The net, which the ball shows through.
vec4 Shade() {
    return Sample(_MainTex, uv);
}

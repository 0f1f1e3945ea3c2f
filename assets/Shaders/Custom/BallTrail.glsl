// The ribbon behind the ball, a little softer at its edges.
vec4 Shade() {
    float core = 1.0 - smoothstep(0.7, 1.0, abs(meshUv.y * 2.0 - 1.0));
    return vec4(tint.rgb, min(1.0, tint.a * 1.3) * core);
}

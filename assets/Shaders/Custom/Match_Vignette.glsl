// A colour that fades from the edge of the screen (u = 1) inwards, and towards the top of its strip.
vec4 Shade() {
    float inwards = meshUv.x * meshUv.x * (3.0 - 2.0 * meshUv.x);
    float upwards = 1.0 - smoothstep(0.9, 1.0, meshUv.y);
    return vec4(_Color.rgb, _Alpha * inwards * upwards);
}

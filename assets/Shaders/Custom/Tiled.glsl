// A texture that repeats by its material's tiling.
#pragma wrap repeat

vec4 Shade() {
    return Sample(_MainTex, uv) * tint;
}

// Stands in for a shader that is missing or does not compile.

vec4 Shade() {
    return vec4(1.0, 0.0, 1.0, 1.0);
}

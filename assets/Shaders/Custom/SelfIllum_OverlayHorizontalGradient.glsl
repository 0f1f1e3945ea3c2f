// A grey tile laid over a gradient that runs from the first colour at the sides to the second in the middle.
#pragma wrap repeat

uniform vec3 _Color1;
uniform vec3 _Color2;

vec4 Shade() {
    vec3 gradient = mix(_Color2, _Color1, abs(meshUv.x * 2.0 - 1.0));
    vec3 tile = Sample(_MainTex, uv).rgb;

    vec3 darkened = 2.0 * gradient * tile;
    vec3 lightened = 1.0 - 2.0 * (1.0 - gradient) * (1.0 - tile);
    return vec4(mix(darkened, lightened, step(0.5, gradient)), 1.0);
}

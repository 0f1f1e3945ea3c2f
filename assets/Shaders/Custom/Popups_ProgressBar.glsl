// Stripes that run along behind the window of a cover.
#pragma wrap repeat

uniform sampler2D _ProgressBarTexture;

const vec2 Repeats = vec2(14.0, 1.6); // of the stripes, across the cover
const float Speed = 1.5;              // repeats a second
const vec2 Margin = vec2(0.03, 0.2);  // of the cover, where nothing lies behind it

vec4 Shade() {
    vec4 cover = Sample(_MainTex, uv);
    vec3 stripes = Sample(_ProgressBarTexture, (uv1 - vec2(0.0, 0.3)) * Repeats - vec2(_Time * Speed, 0.0)).rgb;

    bool isBehindWindow = all(greaterThan(min(uv1, 1.0 - uv1), Margin));
    vec4 color = isBehindWindow ? vec4(mix(stripes, cover.rgb, cover.a), 1.0) : cover;
    return vec4(color.rgb, color.a * _Alpha);
}

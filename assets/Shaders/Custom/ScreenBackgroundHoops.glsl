// Rings in two colours around a bright centre, darker towards the corners, with halftone dots along each ring's edge.
#pragma blend alpha

uniform vec4 _Color1 = vec4(0.255, 0.612, 0.965, 1.0);
uniform vec4 _Color2 = vec4(0.392, 0.714, 0.980, 1.0);
uniform float _SafeAreaAspectRatio = 0.462;
uniform float _Y = 0.5; // of the centre, from the bottom

const float RingWidth = 0.062; // of the panel's height
const float DotsPerHeight = 110.0;

vec4 Shade() {
    vec2 point = (meshUv - vec2(0.5, _Y)) * vec2(_SafeAreaAspectRatio, 1.0);
    float radius = length(point);
    float pixel = fwidth(meshUv.y);

    // Rises from 0 to 1 and back over two rings.
    float wave = abs(fract(radius / (2.0 * RingWidth) + 0.25) * 2.0 - 1.0);
    float isFirst = smoothstep(-pixel, pixel, (0.5 - wave) * RingWidth);

    vec2 cell = fract(mat2(0.707, -0.707, 0.707, 0.707) * point * DotsPerHeight) - 0.5;
    float dotRadius = 0.42 * smoothstep(0.35, 1.0, fract(radius / RingWidth));
    float isDot = smoothstep(-1.0, 1.0, (dotRadius - length(cell)) / (pixel * DotsPerHeight)) * step(0.02, dotRadius);

    vec3 color = mix(_Color2.rgb, _Color1.rgb, mix(isFirst, 1.0 - isFirst, 0.55 * isDot));
    color = mix(color, vec3(1.0), 0.2 * (1.0 - smoothstep(0.0, 0.3, radius)));
    color *= mix(vec3(1.0), vec3(0.62, 0.58, 0.8), smoothstep(0.22, 0.72, radius));
    return vec4(color, 1.0);
}

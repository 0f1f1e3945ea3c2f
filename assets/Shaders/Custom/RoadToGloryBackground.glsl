// A gradient up the road with faint chevrons. Above the last row, rays fan out towards the next league.
#pragma blend alpha

uniform vec4 _Color1 = vec4(0.659, 0.306, 0.859, 1.0); // at the bottom
uniform vec4 _Color2 = vec4(0.353, 0.620, 0.976, 1.0);
uniform float _Y = 0.8; // where the rays start, from the bottom

const float ChevronPitch = 190.0; // canvas units
const float DotPitch = 8.0;

// 1 on every other unit of x, with smooth edges.
float Stripes(float x) {
    float wave = abs(fract(x * 0.5) * 2.0 - 1.0);
    return smoothstep(-1.0, 1.0, (wave - 0.5) / max(fwidth(x), 1e-4));
}

vec4 Shade() {
    // Canvas units from where the rays start, so that the pattern scrolls with the panel whatever its height.
    float height = abs(dFdy(worldPos.y) / dFdy(meshUv.y));
    vec2 point = vec2(worldPos.x, (meshUv.y - _Y) * floor(height / 5.0 + 0.5) * 5.0);

    // Blending the squares keeps blue to gold from turning grey.
    float along = smoothstep(0.0, 1.0, meshUv.y);
    vec3 color = sqrt(mix(_Color1.rgb * _Color1.rgb, _Color2.rgb * _Color2.rgb, along));

    float chevrons = Stripes((point.y + 0.45 * abs(point.x)) * 2.0 / ChevronPitch);
    float rays = Stripes(atan(point.x, max(point.y + 40.0, 1.0)) * 7.0 + 0.5);
    color = mix(color, vec3(1.0), mix(0.07 * chevrons, 0.13 * rays, smoothstep(-20.0, 90.0, point.y)));

    vec2 cell = fract(mat2(0.707, -0.707, 0.707, 0.707) * point / DotPitch) - 0.5;
    float dotRadius = 0.5 * smoothstep(110.0, 215.0, abs(point.x));
    float isDot = smoothstep(-1.0, 1.0, (dotRadius - length(cell)) * DotPitch / fwidth(point.x)) * step(0.02, dotRadius);
    return vec4(mix(color, color * vec3(0.78, 0.72, 0.9), isDot), 1.0);
}

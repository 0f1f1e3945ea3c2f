// A rounded plate of any size in _Color: an ink outline, a shaded lip, a band of gloss and slowly turning rays.
#pragma time _Rays

uniform float _Radius = 0.0;  // canvas units, like the next two
uniform float _Outline = 0.0;
uniform float _Lip = 0.0;
uniform float _Gloss = 0.0;   // how far towards white
uniform float _Rays = 0.0;

const vec3 Ink = vec3(0.141, 0.102, 0.2);
const vec3 LipShade = vec3(0.66, 0.62, 0.82);

float RoundedBox(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

vec4 Shade() {
    // The plate's size follows from how far a pixel moves on the canvas and on the mesh.
    float pixel = length(dFdx(worldPos.xy));
    vec2 size = pixel / sqrt(dFdx(meshUv) * dFdx(meshUv) + dFdy(meshUv) * dFdy(meshUv));
    vec2 halfSize = 0.5 * size - 0.5 * pixel;
    vec2 point = (meshUv - 0.5) * size;
    float radius = min(_Radius, min(halfSize.x, halfSize.y));

    float edge = RoundedBox(point, halfSize, radius);
    float face = RoundedBox(point - vec2(0.0, _Lip), halfSize, radius) + _Outline;

    float wave = sin(12.0 * atan(point.y, point.x + 0.001) + 2.0 * _Time);
    float ray = clamp(wave * length(point) / (12.0 * pixel) + 0.5, 0.0, 1.0);
    float gloss = clamp((point.y - 0.08 * size.y) / pixel + 0.5, 0.0, 1.0);

    vec3 color = mix(_Color.rgb, vec3(1.0), _Rays * ray + _Gloss * gloss);
    color = mix(color, _Color.rgb * LipShade, step(0.01, _Lip) * clamp(face / pixel + 0.5, 0.0, 1.0));
    color = mix(color, Ink, step(0.01, _Outline) * clamp((edge + _Outline) / pixel + 0.5, 0.0, 1.0));
    return vec4(color, _Alpha * clamp(0.5 - edge / pixel, 0.0, 1.0));
}

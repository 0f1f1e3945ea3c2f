// What precedes every shader. The shader itself defines Shade(), which returns a colour with straight alpha.

precision highp float;
precision highp sampler2D;

in vec3 worldPos; // on a canvas: units from the middle of the screen
in vec4 tint;     // the vertex colour
in vec2 uv;       // with the main texture's tiling and offset
in vec2 meshUv;   // without them
in vec2 uv1;
in vec2 uv2;

uniform sampler2D _MainTex;
uniform sampler2D _BehindTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Time;      // seconds
uniform vec2 _TargetSize; // pixels

out vec4 fragment;

// A colour texture's straight-alpha colour. The bias keeps slanted surfaces sharp.
vec4 Sample(sampler2D picture, vec2 at) {
    vec4 stored = texture(picture, at, -0.75);
    return vec4(stored.rgb / max(stored.a, 0.0001), stored.a);
}

// (0, 0) at the screen's bottom left, (1, 1) at its top right.
vec2 ScreenUv() {
    return gl_FragCoord.xy / _TargetSize;
}

// In the world, on the side that faces the camera.
vec3 FaceNormal() {
    return normalize(cross(dFdy(worldPos), dFdx(worldPos)));
}

// With "#pragma behind": what has been drawn so far, blurred by the material's _KernelSize.
vec3 Behind() {
    return texture(_BehindTex, ScreenUv()).rgb;
}

vec4 Shade();

void main() {
    vec4 color = clamp(Shade(), 0.0, 1.0);
#if defined(BLEND_OPAQUE)
    fragment = vec4(color.rgb, 1.0);
#elif defined(BLEND_ADDITIVE)
    fragment = vec4(color.rgb * color.a, 0.0);
#else
    fragment = vec4(color.rgb * color.a, color.a);
#endif
}

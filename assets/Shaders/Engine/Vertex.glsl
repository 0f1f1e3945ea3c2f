// The vertex stage of every shader. Positions arrive in world space.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexTint;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexUv1;
layout(location = 4) in vec2 vertexUv2;

uniform mat4 _ViewProjection;
uniform vec4 _MainTex_Placement;

out vec3 worldPos;
out vec4 tint;
out vec2 uv;
out vec2 meshUv;
out vec2 uv1;
out vec2 uv2;

void main() {
    worldPos = position;
    tint = vertexTint;
    uv = vertexUv * _MainTex_Placement.xy + _MainTex_Placement.zw;
    meshUv = vertexUv;
    uv1 = vertexUv1;
    uv2 = vertexUv2;
    gl_Position = _ViewProjection * vec4(position, 1.0);
}

// Distance-field text. Each quad paints what lies between two distances from its glyph's edge, so faces, outlines and shadows
// of every colour and size share one material.
//   uv1: the outer and the inner distance, in ems outwards from the edge.
//   uv2: the softness of the outer edge in ems, and the ems in one unit of uv.

const float Spread = 0.25; // GlyphField::Spread

float DistanceAt(vec2 point) {
    return (1.0 - texture(_MainTex, point).r * 255.0 / 128.0) * Spread;
}

float Within(float distance, float edge, float blur) {
    return clamp((edge - distance) / blur + 0.5, 0.0, 1.0);
}

float Coverage(vec2 point, float pixel) {
    float distance = DistanceAt(point);
    // The band goes on under the face for a pixel or two, or the background would show through the seam.
    float hole = Within(distance, uv1.y - 2.0 * pixel, pixel);
    return Within(distance, uv1.x, pixel + uv2.x) * (1.0 - hole);
}

vec4 Shade() {
    vec2 stepX = dFdx(meshUv);
    vec2 stepY = dFdy(meshUv);
    float pixel = max(sqrt((dot(stepX, stepX) + dot(stepY, stepY)) / 2.0) * uv2.y, 0.0001);

    // In small text a pixel is wider than a stroke or a gap: four narrower looks keep both.
    vec2 a = 0.125 * stepX + 0.375 * stepY;
    vec2 b = 0.375 * stepX - 0.125 * stepY;
    float look = pixel * 0.55;
    float coverage = Coverage(meshUv + a, look) + Coverage(meshUv - a, look) + Coverage(meshUv + b, look) + Coverage(meshUv - b, look);
    return vec4(tint.rgb, tint.a * coverage / 4.0);
}

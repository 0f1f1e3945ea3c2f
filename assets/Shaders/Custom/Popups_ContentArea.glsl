// A message box's panel: a tile with its two lower corners rounded, so that they hide behind the bevel.

// All in panel widths.
uniform float _AspectRatio = 1.0; // the panel's height
uniform float _PosX;              // the centre of a corner's arc, from the side
uniform float _PosY;              // and from the bottom
uniform float _Radius;

vec4 Shade() {
    vec2 fromCorner = vec2(min(uv1.x, 1.0 - uv1.x), uv1.y * _AspectRatio);
    vec2 toCentre = vec2(_PosX, _PosY) - fromCorner;
    bool isCutOff = toCentre.x > 0.0 && toCentre.y > 0.0 && length(toCentre) > _Radius;

    // The tile's rows are all alike, so repeating it needs no filtering across the seam.
    vec4 color = Sample(_MainTex, vec2(uv.x, 0.5));
    return vec4(color.rgb, isCutOff ? 0.0 : color.a * _Alpha);
}

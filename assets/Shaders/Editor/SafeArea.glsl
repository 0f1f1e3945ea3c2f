// Reddens the screen outside the safe band, given in fractions of its height from the bottom.

uniform float _YMin = 0.0;
uniform float _YMax = 1.0;

vec4 Shade() {
    float y = ScreenUv().y;
    return vec4(1.0, 0.0, 0.0, y < _YMin || y > _YMax ? 0.4 : 0.0);
}

// The unlit shaders, each a choice of switches. OPAQUE, REPEAT and NO_DEPTH are not compiled in but set how a variant is drawn
// (its blending, textures that repeat, and no depth test), so that variants which differ only in them draw with one program.
#pragma variant AlphaSelfIllum                        TEXTURE
#pragma variant AlphaSelfIllum_LerpRF3F3              TEXTURE TWO_TONE
#pragma variant AlphaSelfIllum_Monochrome             TEXTURE MONOCHROME
#pragma variant AlphaSelfIllum_Monochrome_MultFAlpha  TEXTURE MONOCHROME FADE
#pragma variant AlphaSelfIllum_MultF_MultFAlpha       TEXTURE MULTIPLY FADE
#pragma variant AlphaSelfIllum_MultF3_MultFAlpha      TEXTURE COLOR_RGB FADE
#pragma variant AlphaSelfIllum_MultF4                 TEXTURE COLOR
#pragma variant AlphaSelfIllum_MultFAlpha             TEXTURE FADE
#pragma variant ColorConstant                         COLOR OPAQUE
#pragma variant ColorConstant_MultFAlpha              COLOR FADE
#pragma variant ColorConstant_MultTexAlpha            STENCIL COLOR
#pragma variant ColorConstant_MultTexAlpha_MultFAlpha STENCIL COLOR FADE
#pragma variant Custom/Ball                           TEXTURE COLOR_RGB FADE // the ball, tinted and faded
#pragma variant Custom/ShotIndicator                  TEXTURE FADE NO_DEPTH  // shows even where it reaches into the table
#pragma variant Custom/Tiled                          TEXTURE REPEAT
#pragma variant SelfIllum                             TEXTURE OPAQUE
#pragma variant SelfIllum_Desaturate                  TEXTURE DESATURATE OPAQUE
#pragma variant SelfIllum_MultF                       TEXTURE MULTIPLY OPAQUE
#pragma variant SelfIllum_MultF4_MultF                TEXTURE COLOR MULTIPLY OPAQUE
#pragma variant VertexColored_MultFAlpha              FADE

uniform vec3 _Color1 = vec3(0.0); // where the texture's red is 0
uniform vec3 _Color2 = vec3(1.0); // where it is 1
uniform float _Darken = 1.0;      // a divisor
uniform float _Desaturation = 0.0;
uniform float _Multiplier = 1.0;

vec3 Grey(vec3 color) {
    return vec3(dot(color, vec3(0.299, 0.587, 0.114)));
}

vec4 Shade() {
    vec4 color = vec4(1.0);
#ifdef TEXTURE
    color = Sample(_MainTex, uv);
#endif
#ifdef STENCIL
    color.a = Sample(_MainTex, uv).a;
#endif
#ifdef TWO_TONE
    color.rgb = mix(_Color1, _Color2, color.r);
#endif
#ifdef MONOCHROME
    color.rgb = Grey(color.rgb) / max(_Darken, 0.001);
#endif
#ifdef DESATURATE
    color.rgb = mix(color.rgb, Grey(color.rgb), _Desaturation);
#endif
#ifdef COLOR
    color *= _Color;
#endif
#ifdef COLOR_RGB
    color.rgb *= _Color.rgb;
#endif
#ifdef MULTIPLY
    color.rgb *= _Multiplier;
#endif
#ifdef FADE
    color.a *= _Alpha;
#endif
    return color * tint;
}

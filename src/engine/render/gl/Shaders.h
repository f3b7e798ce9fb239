/*
 * Holds the GLSL for flat coloured or textured triangles, for models posed by bones together with
 * their outlines, and for a pass that blurs the edges in a picture already drawn. In the canvas
 * and model pairs the vertex stage hands values to the fragment stage, so both must be built with
 * the same defines: an input that is read without a matching output stops the program from
 * linking. No source defines MAX_BONES, CELL_SIDE or SMOOTHING_CONTRAST, or sets the float
 * precision that GLSL ES demands of fragment shaders, so these have to come with the text in
 * front.
 */
#pragma once

// The sources of the programs. The back end puts the version line and the #defines of a variant in front.
namespace engine::shaders {

// The locations are fixed here, so a vertex array has to supply position, uv and colour at 0, 1
// and 2. vUv is written in every variant; without PICTURE the fragment stage leaves it unread,
// which GLSL ES allows, so this source needs no #ifdef.
inline constexpr const char* CanvasVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
})";

// Grey comes after the picture, so that the texel and the vertex colour are greyed together. The
// weights add up to 1: white stays white, pure red becomes 0.3 in each channel, and alpha is
// untouched. A white vertex colour shows the picture unchanged.
inline constexpr const char* CanvasFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    result = vColor;
#ifdef PICTURE
    result *= texture(picture, vUv);
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
})";

inline constexpr const char* ModelVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;  // w: gloss
layout(location = 2) in vec4 hull;    // w: outline width / 4
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 second;  // the pattern's colour; a: glow
layout(location = 5) in vec2 uv;
layout(location = 6) in float bone;
uniform mat4 viewProjection;
uniform vec4 bones[3 * MAX_BONES];
uniform vec4 tint;
uniform vec4 paint;  // replaces the shapes' colour as far as its alpha says
uniform vec4 region;
uniform vec3 light;
uniform vec3 outline;  // half the viewport in pixels, and the width in pixels
out vec4 vColor;
#ifndef OUTLINE
out vec4 vNormal;
out vec3 vLight;
#endif
#if defined(PATTERN) || defined(PICTURE)
out vec2 vUv;
out vec3 vSecond;
#endif
#if defined(MUD) || defined(SPECKS)
out vec3 vPlace;
#endif
// A bone may be scaled to nothing.
vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }
void main() {
    int row = 3 * int(bone);
    vec4 x = bones[row], y = bones[row + 1], z = bones[row + 2], local = vec4(position, 1.0);
    gl_Position = viewProjection * vec4(dot(x, local), dot(y, local), dot(z, local), 1.0);
    // Cofactors keep normals upright under squash and stretch.
    mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    float side = dot(x.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0;
    vec3 base = mix(color.rgb, paint.rgb, paint.a) * tint.rgb;
#ifdef OUTLINE
    vec3 outward = Unit(hull.xyz * cofactors) * side;
    vec4 moved = viewProjection * vec4(outward, 0.0);
    vec2 direction = (moved.xy * gl_Position.w - gl_Position.xy * moved.w) * outline.xy;
    gl_Position.xy += direction / max(length(direction), 1e-9) * outline.z * hull.w * 4.0 / outline.xy * gl_Position.w;
    vColor = vec4((base * (base * 0.32 + 0.17) + vec3(0.07, 0.03, 0.06)) * light, color.a * tint.a);
#else
    vColor = vec4(base, color.a * tint.a);
    vNormal.xyz = Unit(normal.xyz * cofactors) * side;
    vLight = mix(light, vec3(1.0), second.a);
    vNormal.w = second.a > 0.5 ? -1.0 : normal.w;
#endif
#if defined(PATTERN) || defined(PICTURE)
    vUv = region.xy + uv * region.zw;
    vSecond = second.rgb * tint.rgb;
#endif
#if defined(MUD) || defined(SPECKS)
    vPlace = position + bone * vec3(0.37, 0.11, 0.23);
#endif
})";

inline constexpr const char* ModelFragment = R"(
uniform sampler2D picture;
uniform sampler2D colours;
uniform vec3 sun;
uniform vec3 glint;
uniform vec4 emission;  // a: 1 for light that is added to what lies behind
uniform vec3 soil;      // mud, stain, specks
uniform vec4 spot;      // centre and radius in pixels, softness
in vec4 vColor;
#ifndef OUTLINE
in vec4 vNormal;
in vec3 vLight;
#endif
#if defined(PATTERN) || defined(PICTURE)
in vec2 vUv;
in vec3 vSecond;
#endif
#if defined(MUD) || defined(SPECKS)
in vec3 vPlace;
// sin(2 pi t), within seven millionths. With the software rasteriser's own sine a frame of a muddy pet takes 7 % more
// instructions, and with the noise read from textures in three places more still.
vec3 Turn(vec3 t) {
    t -= floor(t + 0.5);
    vec3 t2 = t * t;
    return t * ((((32.781376 * t2 - 74.477989) * t2 + 81.366814) * t2 - 41.331215) * t2 + 6.2830558);
}
// p += 0.55 * sin(p.yzx * 1.7 + 1.3), then 0.5 + dot(sin(p), cos(p.zxy * 0.83)) / 3, with the angles in turns.
float Blotches(vec3 p) {
    p += 0.55 * Turn(p.yzx * 0.27056340 + 0.20690142);
    return 0.5 + dot(Turn(p * 0.15915494), Turn(p.zxy * 0.13209860 + 0.25)) / 3.0;
}
#endif
out vec4 result;
void main() {
    vec3 base = vColor.rgb;
    float alpha = vColor.a;
#ifdef PATTERN
    vec2 mask = texture(picture, vUv).rg;
    base = mix(base, vSecond, mask.r) * (0.75 + 0.5 * mask.g);
#endif
#ifdef PICTURE
    vec4 texel = texture(picture, vUv);
    base *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#endif
#ifdef COLOURS
    // Laid under the lines: white takes the colour, and black stays black.
    vec4 colour = texture(colours, vUv);
    base *= 1.0 - colour.a + colour.rgb;
#endif
#ifdef MUD
    float edge = mix(1.0, 0.62, soil.x);
    float mud = smoothstep(edge, edge + 0.04, Blotches(vPlace * 19.0)) * min(soil.x * 1.6, 0.72);
    base = mix(base, vec3(0.52, 0.38, 0.25), max(mud, soil.x * 0.12));
#endif
#ifdef STAIN
    base *= mix(vec3(1.0), vec3(0.93, 0.78, 0.32), soil.y);
#endif
#ifdef SPECKS
    float speckEdge = mix(1.05, 0.62, soil.z);
    base = mix(base, vec3(0.33, 0.5, 0.16), smoothstep(speckEdge, speckEdge + 0.04, Blotches(vPlace * 130.0)));
#endif
#ifdef SPOTLIGHT
    alpha *= smoothstep(spot.z - spot.w, spot.z, distance(gl_FragCoord.xy, spot.xy));
#endif
#ifdef LIT
    vec3 normal = normalize(vNormal.xyz);
    float facing = vNormal.w < 0.0 ? 0.7 : dot(normal, sun);
    vec3 shade = base * mix(vec3(0.8, 0.76, 0.89), base, 0.2);
    base = mix(shade, base, smoothstep(-0.02, 0.42, facing));
    base += (1.0 - base) * (0.16 * smoothstep(0.86, 0.99, facing) +
                            max(vNormal.w, 0.0) * 0.75 * smoothstep(0.96, 0.98, dot(normal, glint)));
    base *= vLight;
#endif
    result = vec4((base + emission.rgb) * alpha, alpha * (1.0 - emission.a));
})";

// Boxes of the picture, given from 0 to 1 across it, as triangles or as the middles of cells of CELL_SIDE pixels.
inline constexpr const char* SmoothingVertex = R"(
layout(location = 0) in vec2 corner;
void main() {
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    gl_PointSize = float(CELL_SIDE);
}
)";

// Blurs each pixel along the edge that it lies on, found from four taps between it and its diagonal neighbours (each
// the mean of four pixels), and as far as the edge runs flat: a stair of long steps gets a long blur. Where the wider
// blur brings in colours from beyond the edge, the narrow one is taken. In flat areas all taps fall on the pixel.
// UNSMOOTHED only copies the pixel, for areas that the back end found flat.
inline constexpr const char* SmoothingFragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;
#ifdef UNSMOOTHED
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }
#else
// Brightness, weighed as SmoothingBrightness does; see-through counts as bright, so that edges against nothing are
// found too.
float Key(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)) + 0.6 * (1.0 - colour.a); }
// From the pixel's own place, so that every box that covers a pixel smooths it alike.
vec4 At(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) * texel, 0.0); }
void main() {
    float nw = Key(At(vec2(-0.5, 0.5))), ne = Key(At(vec2(0.5, 0.5)));
    float sw = Key(At(vec2(-0.5, -0.5))), se = Key(At(vec2(0.5, -0.5)));
    vec4 middle = At(vec2(0.0));
    float m = Key(middle);
    float low = min(m, min(min(nw, ne), min(sw, se))), high = max(m, max(max(nw, ne), max(sw, se)));
    // What the blurs below would give there, with fewer taps.
    if (high - low < SMOOTHING_CONTRAST) {
        result = middle;
        return;
    }
    // Along the edge: across the change from dark to bright, turned by a right angle.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    // Faint edges are left alone, and an edge is followed at most four pixels each way.
    float faint = max((nw + ne + sw + se) * 0.03, 0.008);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + faint), -4.0, 4.0);
    vec4 narrow = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec4 wide = 0.5 * narrow + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float seen = Key(wide);
    result = seen < low || seen > high ? narrow : wide;
}
#endif
)";

}  // namespace engine::shaders

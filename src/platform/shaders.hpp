// The GLSL. Colours are premultiplied; positions and texels are counted in pixels.
#pragma once

#include <string_view>

namespace draskel::shaders {

// Positions are divided by a power of two, and the viewport made to match, so that whole pixels
// stay whole on their way through: Mesa's software renderer copies a row of texels for a row of
// pixels only where the texel's width in pixels comes out as exactly one.
inline constexpr std::string_view quad = R"(
uniform vec2 span;
uniform vec2 texture_size;

layout(location = 0) in vec4 corner;  // position, texel
layout(location = 1) in vec4 quad_tint;
layout(location = 2) in vec4 quad_frame;
layout(location = 3) in vec3 quad_options;  // feather, flash, plane height
layout(location = 4) in mat3 quad_low_shifts;
layout(location = 7) in mat3 quad_high_shifts;

// The style is alike at every corner of a quad. Flat, it would keep Mesa's software renderer from
// drawing an upright quad as a rectangle, and from taking its short cut for all else drawn there.
out vec2 place;  // in texels
out vec2 uv;
out vec4 tint;
out vec4 frame;  // the centres of its first and last texels
out vec3 options;
out mat3 low_shifts;
out mat3 high_shifts;

void main() {
    gl_Position = vec4(corner.xy / span * vec2(2, -2) + vec2(-1, 1), 0, 1);
    place = corner.zw;
    uv = corner.zw / texture_size;
    tint = quad_tint;
    frame = (quad_frame + vec4(0.5, 0.5, -0.5, -0.5)) / texture_size.xyxy;
    options = vec3(quad_options.xy, quad_options.z / texture_size.y);
    low_shifts = quad_low_shifts / 255.0;
    high_shifts = quad_high_shifts / 255.0;
}
)";

// Texel for pixel, through a sampler that takes the nearest texel, and with TINTED times a tint.
// Mesa's software renderer has a short cut for this, many times faster than its usual way: it takes
// it only for a fragment shader that multiplies a texel by a tint, both smooth, from a vertex
// shader that writes nothing else, and it mixes the two up unless the tint comes first. Untinted,
// which is most of what is drawn, it copies rows where nothing is blended, and blends without a
// varying elsewhere.
inline constexpr std::string_view texel_quad = R"(
uniform vec2 span;
uniform vec2 texture_size;

layout(location = 0) in vec4 corner;  // position, texel
#ifdef TINTED
layout(location = 1) in vec4 quad_tint;
out vec4 tint;
#endif
out vec2 uv;

void main() {
    gl_Position = vec4(corner.xy / span * vec2(2, -2) + vec2(-1, 1), 0, 1);
#ifdef TINTED
    tint = quad_tint;
#endif
    uv = corner.zw / texture_size;
}
)";

inline constexpr std::string_view texel = R"(
uniform sampler2D picture;
#ifdef TINTED
in vec4 tint;
#endif
in vec2 uv;
out vec4 colour;

void main() {
    colour = texture(picture, uv);
#ifdef TINTED
    colour *= tint;
#endif
}
)";

// Scaled and turned sprites, the hit flash and, with PALETTE, the palette swap.
inline constexpr std::string_view sprite = R"(
uniform sampler2D picture;
uniform vec2 texture_size;
in vec2 uv;
in vec4 tint;
in vec4 frame;
in vec3 options;
in mat3 low_shifts;
in mat3 high_shifts;
out vec4 colour;

void main() {
    // Filtering must not reach into the neighbouring frames.
    vec2 inside = clamp(uv, frame.xy, frame.zw);
    vec4 texel = texture(picture, inside);
#ifdef PALETTE
    vec2 plane = vec2(0, options.z);
    texel.rgb += low_shifts * texture(picture, inside + plane).rgb;
    texel.rgb += high_shifts * texture(picture, inside + 2.0 * plane).rgb;
    texel.rgb = clamp(texel.rgb, 0.0, texel.a);
#endif
    // The flash lights the fills up and leaves the ink: a creature lit up, not a cut-out.
    if (options.y > 0.0) {
        float light = dot(texel.rgb, vec3(0.3, 0.59, 0.11)) / max(texel.a, 0.004);
        texel.rgb = mix(texel.rgb, texel.aaa, options.y * smoothstep(0.16, 0.24, light));
    }
    vec2 cover = max(1.0 - options.x * abs(uv - inside) * texture_size, 0.0);
    colour = texel * tint * (cover.x * cover.y);
}
)";

// Hot air: a slow swell and quicker ripples rise through the picture, strongest near the ground,
// with the glow of a fire somewhere below.
inline constexpr std::string_view shimmer = R"(
uniform sampler2D picture;
uniform vec2 target_size;
uniform vec2 heat;  // panic from 0 to 1, and the time in turns
in vec2 uv;
in vec4 tint;
out vec4 colour;

// All but a sine, of turns rather than radians, and much cheaper without a graphics card.
vec2 wave(vec2 turns) {
    vec2 ramp = 2.0 * fract(turns) - 1.0;
    return 4.0 * ramp * (1.0 - abs(ramp));
}

void main() {
    float panic = heat.x;
    float low = 1.0 - uv.y;
    vec2 swell = wave(vec2(2.1 * uv.y + 0.4 * uv.x, 2.7 * uv.x) - heat.y * vec2(3, 2));
    vec2 ripple = wave(vec2(11.0 * uv.y, 7.0 * uv.x + 3.0 * uv.y) + 0.3 * swell.yx -
                       heat.y * vec2(11, 7));
    vec2 pixels = vec2(7.0, 3.0) * swell + vec2(3.5, 1.5) * ripple * (0.3 + low);
    vec4 texel = texture(picture, uv + panic * pixels / target_size);

    float glow = panic * low * low * (0.26 + 0.05 * swell.y + 0.03 * ripple.x);
    texel.rgb += glow * vec3(1.0, 0.36, 0.04) * (texel.a - texel.rgb);
    colour = texel * tint;
}
)";

// Enlarges without blur: only the window's pixels that straddle two texels are blended.
inline constexpr std::string_view upscale = R"(
uniform sampler2D picture;
uniform vec2 texture_size;
uniform vec2 zoom;
in vec2 uv;
out vec4 colour;

void main() {
    vec2 texel = uv * texture_size;
    vec2 seam = floor(texel + 0.5);
    colour = texture(picture, (seam + clamp((texel - seam) * zoom, -0.5, 0.5)) / texture_size);
}
)";

}  // namespace draskel::shaders

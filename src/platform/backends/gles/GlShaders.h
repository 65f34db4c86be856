/*
 * Holds the GLSL pairs for lit meshes, effects, interface quads, the sky and the vignette, each as
 * a vertex and a fragment string. The attribute locations are fixed in the sources, so the vertex
 * layouts set up in C++ must use the same numbers and sizes. Uniforms are looked up by name, so
 * renaming one here also means changing the string used for the lookup. The #version line must
 * stay the first thing in each string, which is why it follows the opening parenthesis directly.
 */
#pragma once

// GLSL ES 3.00 sources of the renderer's passes.
namespace platform::gles::shaders {

// Positions pass through world space because the fragment stage lights and fogs there. Normals use
// their own matrix, as uModel would tilt them under uneven scaling.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// The normal is flipped on back faces, so both sides of a surface are lit. Smoothness sets the
// width and the strength of the highlight: 0.5 gives an exponent of 84, and 0 removes the
// highlight. Ambient light runs from 0.65 for normals facing down to 1.1 for those facing up. Fog
// grows with the square of distance times density: a product of 1 gives about 63 percent fog, and
// a density of 0 gives none. Emission is added before the fog, so glowing surfaces fade with
// distance too.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec2 uSurface;  // metallic, smoothness
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // colour, density
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 l = normalize(-uLightDirection);
    vec3 v = normalize(uCameraPosition - vWorld);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, l), 0.0);
    float metallic = uSurface.x;
    float smoothness = uSurface.y;
    vec3 h = normalize(l + v);
    float shininess = mix(8.0, 160.0, smoothness);
    float specular = pow(max(dot(n, h), 0.0), shininess) * smoothness * mix(0.35, 1.2, metallic);
    vec3 base = uColor.rgb;
    vec3 ambient = uAmbient * mix(0.65, 1.1, 0.5 + 0.5 * n.y);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.2;
    // Metal mirrors the sky: the horizon colour below, the upper sky above.
    vec3 mirrored = mix(uFog.rgb, uZenith, smoothstep(-0.2, 0.6, reflect(-v, n).y));
    vec3 lit = base * (1.0 - 0.5 * metallic) * (ambient + uLightColor * diffuse)
             + mix(vec3(1.0), base, metallic) * specular * uLightColor
             + base * mirrored * metallic * 0.6
             + rim * ambient + uEmission;
    float fogDistance = length(uCameraPosition - vWorld) * uFog.a;
    lit = mix(lit, uFog.rgb, 1.0 - exp(-fogDistance * fogDistance));
    fragColor = vec4(lit, uColor.a);
}
)";

// Particles and trails: a colour per vertex; uv.x >= 0 makes a soft round spot.
inline constexpr const char* kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Here d is 0 at the quad's centre and 1 at the middle of a side. The spot is solid up to 0.55 and
// gone at 1, so the corners, at about 1.41, are fully transparent. A negative u skips the falloff
// and keeps the vertex alpha.
inline constexpr const char* kEffectFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    float a = 1.0;
    if (vUv.x >= 0.0) {
        float d = length(vUv - vec2(0.5)) * 2.0;
        a = 1.0 - smoothstep(0.55, 1.0, d);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Interface quads in pixels. aShape: x = mode (0 rect, 1 rounded, 2 circle, 3 picture),
// y = corner radius; aLocal: pixel offset from the rect's centre; aHalf: half the rect's size.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec2 aShape;
layout(location = 6) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vShape;
out vec4 vClip;
out vec2 vPixel;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
    vClip = aClip;
    vPixel = aPosition;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Clipping applies only when the clip's right edge lies beyond its left one, so an all-zero clip
// means none. Modes 1 and 2 turn a distance to the outline, in pixels, into a one-pixel soft edge.
// With half size (50, 20) and radius 8, the point (50, 0) gives q = (8, -12), d = 0 and half the
// alpha. The radius is capped at the shorter half side, which makes a pill shape. Only mode 3 uses
// the texture, so quads of the other modes can be drawn with whatever texture is bound.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec2 vShape;
in vec4 vClip;
in vec2 vPixel;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vClip.z > vClip.x && (vPixel.x < vClip.x || vPixel.y < vClip.y ||
                              vPixel.x > vClip.z || vPixel.y > vClip.w)) discard;
    vec4 c = vColor;
    int mode = int(vShape.x + 0.5);
    if (mode == 1) {
        float r = min(vShape.y, min(vHalf.x, vHalf.y));
        vec2 q = abs(vLocal) - (vHalf - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (mode == 2) {
        vec2 p = vLocal / max(vHalf, vec2(1.0));
        float d = (length(p) - 1.0) * min(vHalf.x, vHalf.y);
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (mode == 3) {
        c *= texture(uTexture, vUv);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// The sky behind everything: the horizon colour below and at the horizon, deepening upwards.
inline constexpr const char* kSkyVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vNdc;
void main() {
    vNdc = aPosition;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// Each pixel is projected back to the far plane, and the direction from the camera to that point
// picks the colour. An upward part of 0.3 is an even mix, 0.6 and above is pure zenith, and 0 or
// below is pure horizon.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    fragColor = vec4(mix(uHorizon, uZenith, smoothstep(0.0, 0.6, dir.y)), 1.0);
}
)";

// Screen positions from -1 to 1 become 0 to 1. Parts of the covering triangle beyond that range
// are cut off before shading.
inline constexpr const char* kVignetteVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// The factor 1.4142 makes r equal 1 in the corners and about 0.71 at the middle of a side.
// Intensity 0.4 with smoothness 0.2 fades in from r = 0.5 to 0.75 and is then scaled by 0.6. The
// added 0.05 keeps the two smoothstep limits apart when smoothness is 0, where the result would be
// undefined.
inline constexpr const char* kVignetteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
uniform vec2 uShape;  // intensity, smoothness
out vec4 fragColor;
void main() {
    float r = length(vUv - vec2(0.5)) * 1.4142;
    float inner = 1.0 - uShape.x;
    float a = smoothstep(inner - uShape.y * 0.5, inner + uShape.y * 0.5 + 0.05, r);
    fragColor = vec4(uColor.rgb, uColor.a * a * clamp(uShape.x * 1.5, 0.0, 1.0));
}
)";

}  // namespace platform::gles::shaders

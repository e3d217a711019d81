#include "engine/render/pipeline/scene_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_hook.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace paxhaven {
namespace {

constexpr int kSamples = 4;
constexpr int kShadowUnit = 14;
constexpr int kLampUnit = 15;
constexpr float kGamma = 2.2F;
/// What a sun of intensity 1 adds to a surface that faces it.
constexpr float kSunScale = 0.85F;
constexpr float kGlowScale = 2;

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

Vector3 Linear(const Color& color) {
    return glm::pow(glm::max(Rgb(color), 0.0F), Vector3(kGamma));
}

/// Somewhat more texels than the picture has pixels across.
int ShadowTexelsFor(Vector2Int size) {
    const int longest = std::max(size.x, size.y);
    return longest > 1400 ? 3072 : longest > 600 ? 2048 : 1024;
}

/// Whether the renderer draws on the processor (llvmpipe, softpipe, SwiftShader, by the name it gives).
bool DrawsOnProcessor(const GLubyte* renderer) {
    const std::string_view name = renderer ? reinterpret_cast<const char*>(renderer) : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
           name.find("SwiftShader") != std::string_view::npos;
}

/// A renderer that draws on the processor shades every sample of a smoothed edge's pixels after their depth test, as it
/// tests the depth of several samples only once they are shaded: there the edges are left unsmoothed, and what is
/// hidden costs nothing.
int SamplesFor(bool onProcessor) {
    return onProcessor ? 1 : kSamples;
}

/// How many of the meshes' batches a renderer that draws on the processor is handed at a time. It draws nothing of
/// what it was given until it is flushed: the darkened corners, which read the opaque meshes' depth, waited for all of
/// them to be drawn from the moment the last was sent, some 50 ms in the airport's first frame. Flushed in pieces, its
/// threads draw the first batches while the next are sent.
constexpr int kBatchesPerFlush = 12;

/// How far from a pixel, at most, lie those that its colour depends on: the depth around it that darkens corners
/// (occlusion.frag's radius, and its half-sized picture), and the reach of the glow's blur down and up its levels.
int SpreadOf(Vector2Int size, bool glows) {
    constexpr int kGlowReach = 128;
    return static_cast<int>(std::ceil(0.05F * static_cast<float>(size.y))) + 8 + (glows ? kGlowReach : 0);
}

/// What need not be drawn of a picture of which `covered` will be hidden: what lies so far inside it that no pixel
/// that shows depends on it.
std::optional<Rect> HoleIn(std::optional<Rect> covered, Vector2Int size, bool glows) {
    if (!covered) return {};
    const Vector2 spread(static_cast<float>(SpreadOf(size, glows)));
    const Vector2 min = covered->Min() + spread, max = covered->Max() - spread;
    if (max.x <= min.x || max.y <= min.y) return {};
    return Rect::FromMinMax(min, max);
}

/// Depth is only as precise as the near plane is far, and paint on the ground lies millimetres above it. Half of the
/// empty space is left for what the hooks draw.
float FarthestNearClip(const DrawList& list, const View& view) {
    if (view.orthographicSize > 0) return view.nearClip;
    const float depthPerDistance = glm::dot(view.RayThrough({0, 0}).direction, view.Forward());
    return std::max(view.nearClip, list.Clearance(view) * depthPerDistance / 2);
}

/// Gives the program in use what frame.glsl declares.
void ShareFrame(GlProgram& program, const Shot& shot, const Lighting& lighting) {
    const Atmosphere& air = lighting.atmosphere;
    const Vector3 toSun = -Normalized(lighting.sun.direction);
    const Vector3 sun = Linear(lighting.sun.color) * std::max(lighting.sun.intensity, 0.0F) * kSunScale;
    const Vector3 ambient = Linear(air.ambient);
    const Vector3 daylight = glm::pow(glm::min(ambient + sun * 0.75F, 1.0F), Vector3(0.65F));
    const bool hazy = air.hazeEnd > air.hazeStart;

    program.Set("uViewProjection", shot.view.ViewProjection());
    program.Set("uEye", shot.view.position);
    program.Set("uTime", shot.time);
    program.Set("uToSun", toSun);
    program.Set("uSun", sun);
    program.Set("uAmbient", ambient);
    program.Set("uHazeColor", Rgb(air.haze) * daylight);
    program.Set("uSkyColor", Rgb(air.sky) * daylight);
    program.Set("uHaze", hazy ? Vector3(air.hazeStart, 1 / (air.hazeEnd - air.hazeStart), air.hazeDensity) : Vector3());
}

}  // namespace

void BindDestination(GlTarget* destination, Vector2Int size) {
    if (destination) return destination->Bind(size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void ScenePainter::Cull(DrawList& list, Shot shot, const Lighting& lighting) {
    shot.view.nearClip = FarthestNearClip(list, shot.view);
    const ViewFootprint footprint(shot.view, list.VisibleHeights(shot.view).value_or(Vector2()));
    DrawBatches batches;
    const int texels = ShadowTexelsFor(shot.size);
    if (const auto area = ShadowMap::AreaOf(list, footprint, lighting.sun, texels))
        ShadowMap::BatchCasters(list, shot.view, footprint, lighting.sun, *area, texels, batches);
    list.BatchVisible(shot.view, batches);
}

void ScenePainter::Paint(DrawList& list, Shot shot, const Lighting& lighting, ShotBuffers& buffers,
                         GlTarget* destination) {
    shot.view.nearClip = FarthestNearClip(list, shot.view);
    const ViewFootprint footprint(shot.view, list.VisibleHeights(shot.view).value_or(Vector2()));
    _shadows.Draw(list, shot.view, footprint, lighting.sun, shot.time, ShadowTexelsFor(shot.size), buffers.casters);
    DrawStatistics::EndStage("shadow map");
    _lamps.Draw(lighting.lamps, footprint);
    DrawStatistics::EndStage("lamp map");

    // The glow travels in the alpha channel, which only an opaque picture can spare.
    const bool opaque = !shot.background || shot.background->a >= 1;
    const float glow = opaque ? ShaderValues::Global().GetFloat("_Emission") * lighting.atmosphere.glow : 0;

    const std::optional<Rect> hole = HoleIn(shot.covered, shot.size, glow > 0);
    const bool onProcessor = DrawsOnProcessor(glGetString(GL_RENDERER));
    const int samples = SamplesFor(onProcessor);
    buffers.samples.Bind(shot.size, samples);
    // A single sample a pixel is the picture as it stands: a copy of it would be a second one of the window's size.
    GlTarget& picture = samples > 1 ? buffers.picture : buffers.samples;
    GlClear(shot.background.value_or(Color::Black()));
    if (hole) GlFillDepth(*hole);
    list.BatchVisible(shot.view, _visible);
    DrawStatistics::EndStage("culling");
    const auto transparent = std::ranges::find_if(_visible.batches, &Material::IsTransparent, &DrawBatch::material);
    DrawMeshes({_visible.batches.begin(), transparent}, shot, lighting, glow > 0, onProcessor);
    DrawStatistics::EndStage("opaque");
    // Only where no opaque mesh is: it lies at the far end of the depth, which is where it was cleared to.
    if (!shot.background) DrawSky(shot, lighting);
    DrawStatistics::EndStage("sky");
    // The darkened corners wait for the meshes' depth, a while where the renderer draws on the processor.
    DrawHook::Run(DrawStage::PrepareWorld, {shot.size, shot.view.ViewProjection(), shot.layers});
    DrawStatistics::EndStage("world hooks ahead");
    _occlusion.Apply(shot.view, lighting.atmosphere.occlusion, buffers.samples, picture, buffers.occlusion, hole);
    DrawStatistics::EndStage("darkened corners");
    DrawMeshes({transparent, _visible.batches.end()}, shot, lighting, glow > 0, onProcessor);
    DrawStatistics::EndStage("transparent");
    DrawHook::Run(DrawStage::World, {shot.size, shot.view.ViewProjection(), shot.layers});
    DrawStatistics::EndStage("world hooks");

    GlState{}.Apply();
    if (&picture != &buffers.samples) buffers.samples.ResolveInto(picture, GlTarget::Channel::Color, hole);
    DrawStatistics::EndStage("resolve");
    if (glow > 0) SpreadGlow(shot.size, buffers, picture);
    DrawStatistics::EndStage("glow");

    BindDestination(destination, shot.size);
    if (!_composite.Use()) return;
    GlState{.blend = !opaque}.Apply();
    (glow > 0 ? buffers.glow.front() : picture).Picture().Bind(1);
    picture.Picture().Bind(0);
    _composite.Set("uPicture", 0);
    _composite.Set("uGlow", 1);
    _composite.Set("uGlowStrength", glow * kGlowScale);
    _quad.DrawAround(shot.size, hole);
    DrawStatistics::EndStage("composite");
}

void ScenePainter::DrawSky(const Shot& shot, const Lighting& lighting) {
    if (!_sky.Use()) return;
    View fromOrigin = shot.view;
    fromOrigin.position = {};
    GlState{.depthTest = true}.Apply();
    ShareFrame(_sky, shot, lighting);
    _sky.Set("uClipToWorld", glm::inverse(fromOrigin.ViewProjection()));
    _sky.Set("_Greyscale", ShaderValues::Global().GetFloat("_Greyscale"));
    _quad->Draw();
}

void ScenePainter::DrawMeshes(std::span<const DrawBatch> batches, const Shot& shot, const Lighting& lighting,
                              bool glows, bool inPieces) {
    const GlProgram* inUse = nullptr;
    int sent = 0;
    for (const DrawBatch& batch : batches) {
        if (inPieces && sent > 0 && sent % kBatchesPerFlush == 0) glFlush();
        ++sent;
        Material& material = *batch.material;
        GlProgram& program = ProgramFor(batch);
        if (&program != inUse) {
            if (!program.Use()) continue;
            inUse = &program;
            ShareFrame(program, shot, lighting);
            _shadows.Share(program, kShadowUnit);
            _lamps.Share(program, kLampUnit);
            program.Set("uGlowInAlpha", glows ? 1.0F : 0.0F);
        }
        GlState state = material.State();
        state.mirrored = batch.mirrored;
        state.Apply();
        program.Set("uBlend", static_cast<int>(material.GetBlend()));
        material.Apply(program, batch.overrides);
        batch.mesh->Draw(program, _visible.InstancesOf(batch));
    }
    glActiveTexture(GL_TEXTURE0);
}

void ScenePainter::SpreadGlow(Vector2Int size, ShotBuffers& buffers, GlTarget& picture) {
    if (!_glow.Use()) return;
    const auto blur = [&](GlTarget& source, int level) {
        const Vector2Int levelSize = glm::max(size / (2 << level), 1);
        buffers.glow[level].Bind(levelSize);
        source.Picture().Bind(0);
        _glow.Set("uPick", &source == &picture ? 1.0F : 0.0F);
        _glow.Set("uStep", 1.0F / Vector2(levelSize));
        _quad->Draw();
    };

    // Down through ever smaller pictures, then back up, adding each to the next larger.
    const int levels = static_cast<int>(buffers.glow.size());
    for (int level = 0; level < levels; ++level) blur(level == 0 ? picture : buffers.glow[level - 1], level);
    GlState{.blend = true}.Apply();
    for (int level = levels - 2; level >= 0; --level) blur(buffers.glow[level + 1], level);
}

/// A surface with neither mottle nor snow cover leaves out the shader's weathering, which a processor that draws each
/// pixel itself would otherwise run whether it is needed or not.
GlProgram& ScenePainter::ProgramFor(const DrawBatch& batch) {
    static const ShaderProperty mottle("_Mottle"), snowCover("_SnowCover");
    const Material& material = *batch.material;
    const bool weathered =
        material.ResolveFloat(mottle, batch.overrides) > 0 || material.ResolveFloat(snowCover, batch.overrides) > 0;
    const auto key = std::pair(material.Shader(), weathered);
    if (const auto known = _meshPrograms.find(key); known != _meshPrograms.end()) return known->second;
    return _meshPrograms
        .try_emplace(key, "engine/shaders/mesh.vert", material.Shader() + ".frag",
                     weathered ? "" : "#define WEATHERED 0\n")
        .first->second;
}

}  // namespace paxhaven

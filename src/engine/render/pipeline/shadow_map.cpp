#include "engine/render/pipeline/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_statistics.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace paxhaven {
namespace {

/// Keeps a surface from shading itself where the soft edge samples its neighbourhood.
constexpr float kDepthOffset = 1.5F;
/// The map holds 16 bits of depth, half the memory of 24 (which a renderer on the processor keeps in 32). The constant
/// part of the offset is counted in steps of the map's depth, so it is taken as the 24 bits' was: the same distance.
constexpr float kDepthStepsOffset = kDepthOffset * 2 / 256;
constexpr float kDepthMargin = 1;

/// How far beside what a view sees a caster may still darken it, in texels of the map: a surface looks its shadow up
/// 2.4 texels off along its normal, and takes nine samples 1.25 texels apart, each between four texels.
constexpr float kReceiverMarginInTexels = 8;
/// As lighting.glsl does.
constexpr float kLookupRiseInTexels = 2.4F;

/// How far beyond where the view may show shadows the triangles that stand still are kept, in texels of the map, so
/// that a camera that moves a little does not send them again.
constexpr float kSlackInTexels = 64;

bool mergesCasters = true;
bool sparesCasters = true;

}  // namespace

std::optional<ShadowMap::Area> ShadowMap::AreaOf(const DrawList& list, const ViewFootprint& footprint,
                                                 const Sunlight& sun, int texels) {
    if (sun.shadowStrength <= 0) return std::nullopt;
    const Matrix4 toSunSpace = glm::mat4_cast(glm::inverse(LookRotation(sun.direction)));
    const auto seen = footprint.BoundsIn(toSunSpace);
    const auto casters = list.CasterBounds(toSunSpace);
    if (!seen || !casters) return std::nullopt;
    const Vector2 min = glm::max(seen->Min(), casters->Min());
    const Vector2 max = glm::min(seen->Max(), casters->Max());
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    const Rect area = SteadySquareAround(Rect::FromMinMax(min, max), texels);
    return Area{glm::orthoLH_NO(area.x, area.Max().x, area.y, area.Max().y, casters->Min().z - kDepthMargin,
                                casters->Max().z + kDepthMargin) *
                    toSunSpace,
                area.width};
}

std::optional<ShadowReceivers> ShadowMap::BatchCasters(DrawList& list, const View& view, const ViewFootprint& footprint,
                                                       const Sunlight& sun, const Area& area, int texels,
                                                       DrawBatches& result) {
    std::optional<ShadowReceivers> receivers;
    if (sparesCasters) {
        // A shadow fades out by the footprint's reach.
        View seen = view;
        seen.farClip = std::max(std::min(footprint.Reach(), view.farClip), view.nearClip * 2);
        const float texel = area.width / static_cast<float>(texels);
        receivers = ShadowReceivers{Frustum(seen.ViewProjection()), footprint.Lowest(), texel * kReceiverMarginInTexels,
                                    texel * kLookupRiseInTexels};
        for (int bits = 0; bits < 8; ++bits)
            receivers->corners[bits] =
                seen.ViewportToWorld({bits & 1, bits >> 1 & 1, bits & 4 ? seen.farClip : seen.nearClip});
    }
    list.BatchShadowCasters(Frustum(area.projection), sun.direction, view, result, receivers,
                            area.width / static_cast<float>(texels));
    return receivers;
}

void ShadowMap::Draw(DrawList& list, const View& view, const ViewFootprint& footprint, const Sunlight& sun, float time,
                     int texels, MergedCasters& merged) {
    Bind(texels);
    _parameters = Vector4(0);
    const std::optional<Area> area = AreaOf(list, footprint, sun, texels);
    if (!area || !_program.Use()) return;

    const Matrix4& projection = area->projection;
    const float texel = 1 / static_cast<float>(texels);
    _worldToMap = Compose(Vector3(0.5F), Quaternion(1, 0, 0, 0), Vector3(0.5F)) * projection;
    _parameters = {sun.shadowStrength, texel, area->width * texel, footprint.Reach()};

    GlState{.depthTest = true, .depthWrite = true, .depthOffset = kDepthOffset}.Apply();
    glPolygonOffset(kDepthOffset, kDepthStepsOffset);
    glClear(GL_DEPTH_BUFFER_BIT);
    _program.Set("uViewProjection", projection);
    _program.Set("uTime", time);
    const std::optional<ShadowReceivers> receivers = BatchCasters(list, view, footprint, sun, *area, texels, _casters);
    const std::size_t trianglesBefore = DrawStatistics::Current().triangles;
    const bool merges = mergesCasters && _mergedProgram.Use();
    if (merges) {
        _mergedProgram.Set("uViewProjection", projection);
        for (const DrawBatch& batch : _casters.batches) {
            if (MergedCasters::Takes(*batch.mesh))
                merged.Add(*batch.mesh, _casters.InstancesOf(batch), !batch.material->State().cullBackFaces);
        }
        DrawStatistics::Current().shadowDrawCalls +=
            merged.Draw(sun.direction, receivers, area->width / static_cast<float>(texels) * kSlackInTexels);
        _program.Use();
    }
    for (const DrawBatch& batch : _casters.batches) {
        if (merges && MergedCasters::Takes(*batch.mesh)) continue;
        batch.material->Apply(_program, batch.overrides);
        batch.mesh->Draw(_program, _casters.InstancesOf(batch));
        ++DrawStatistics::Current().shadowDrawCalls;
    }
    DrawStatistics::Current().shadowTriangles += DrawStatistics::Current().triangles - trianglesBefore;
}

void ShadowMap::SetMergesCasters(bool merges) {
    mergesCasters = merges;
}

void ShadowMap::SetSparesCasters(bool spares) {
    sparesCasters = spares;
}

void ShadowMap::Bind(int texels) {
    const bool fits = _framebuffer.Exists() && texels == _texels;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, texels, texels);
    if (fits) return;

    _texels = texels;
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    // Before the picture, so that the driver makes no room for mipmaps (see GlTexture::Upload).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
}

void ShadowMap::Share(GlProgram& program, int textureUnit) {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, _depth.Name());
    program.Set("uShadowMap", textureUnit);
    program.Set("uShadowMatrix", _worldToMap);
    program.Set("uShadow", _parameters);
}

}  // namespace paxhaven

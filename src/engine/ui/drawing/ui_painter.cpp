// Draws the canvases into the frame: those in the world with each camera, the overlay on top of them, and over it the
// signs of the world that show through everything.

#include <map>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_hook.h"
#include "engine/render/gl/gl_geometry.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/drawing/ui_batch.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text_geometry.h"

namespace paxhaven {
namespace {

using Vertex = UiBatch::Vertex;
using enum GlAttribute::Type;

constexpr GlAttribute kVertexLayout[] = {
    {0, 3, Float, offsetof(Vertex, position)}, {1, 4, UnitByte, offsetof(Vertex, color)},
    {2, 4, Float, offsetof(Vertex, uv)},       {3, 4, Byte, offsetof(Vertex, paint)},
    {4, 4, Float, offsetof(Vertex, shape)},    {5, 1, Float, offsetof(Vertex, shape) + offsetof(UiShape, blur)},
    {6, 4, Float, offsetof(Vertex, clip)},     {7, 2, Float, offsetof(Vertex, maskPoint)},
    {8, 3, Float, offsetof(Vertex, mask)},
};
constexpr std::array<std::string_view, UiBatch::kTextureSlots> kPictureUniforms{
    "uPictures[0]", "uPictures[1]", "uPictures[2]", "uPictures[3]", "uPictures[4]", "uPictures[5]"};
constexpr int kGlyphUnit = UiBatch::kTextureSlots;
constexpr std::string_view kPlainShader = "engine/shaders/ui";
/// Lets a sign lie on a wall or on the ground.
constexpr float kWorldDepthOffset = -2;

class UiPainter {
public:
    void DrawOverlay(const DrawContext& context) {
        _graphics.GatherOverlay();
        Draw(_overlay, context, false);
        DrawOverInterface(context);
    }
    void DrawWorld(const DrawContext& context) {
        _graphics.GatherWorld(context.viewProjection, context.layers);
        Draw(_world, context, true);
    }

private:
    struct Pass {
        UiBatch batch;
        GlGeometry geometry;
    };

    /// The signs in the world that show through the interface, as the camera that fills the screen sees them.
    void DrawOverInterface(const DrawContext& context) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || camera->TargetTexture() || context.size.x <= 0 || context.size.y <= 0) return;
        View view = camera->GetView();
        view.aspect = static_cast<float>(context.size.x) / static_cast<float>(context.size.y);
        _graphics.GatherWorld(view.ViewProjection(), camera->CullingMask(), true);
        Draw(_overInterface, {context.size, view.ViewProjection(), camera->CullingMask()}, true);
    }

    void Draw(Pass& pass, const DrawContext& context, bool inWorld) {
        const bool changed = pass.batch.Update(_graphics.List());
        if (pass.batch.DrawCalls().empty()) return;
        if (changed || !pass.geometry.IsUploaded())
            pass.geometry.Upload(pass.batch.Vertices(), pass.batch.Indices(), kVertexLayout);
        UploadGlyphs();
        for (const UiBatch::DrawCall& call : pass.batch.DrawCalls()) {
            if (!Prepare(call, context)) continue;
            GlState{.blend = true, .depthTest = inWorld && !call.onTop, .depthOffset = inWorld ? kWorldDepthOffset : 0}
                .Apply();
            pass.geometry.Draw(call.firstIndex, call.indexCount);
        }
    }

    void UploadGlyphs() {
        GlyphAtlas& atlas = SharedGlyphAtlas();
        const auto [first, end] = atlas.TakeChangedRows();
        if (!_glyphs.IsUploaded()) {
            _glyphs.Upload(Vector2Int(atlas.Size()), GlTexture::Format::Red, atlas.Pixels().data());
        } else if (end > first) {
            _glyphs.Update({0, first}, {atlas.Size(), end - first},
                           atlas.Pixels().subspan(first * atlas.Size()).data());
        }
    }

    bool Prepare(const UiBatch::DrawCall& call, const DrawContext& context) {
        const Material* material = call.owner ? call.owner->GetMaterial().Get() : nullptr;
        GlProgram& program = ProgramFor(material ? material->Shader() : kPlainShader, call);
        if (!program.Use()) return false;
        program.Set("uCanvasToClip", context.viewProjection);
        program.Set("uFieldSpread", static_cast<float>(GlyphAtlas::kFieldSpread));
        program.Set("uTime", static_cast<float>(Time::UnscaledNow()));
        program.Set("uCovers", material && material->GetBlend() == Blend::Additive ? 0.0F : 1.0F);
        if (material) material->Apply(program, &call.owner->Values(), kGlyphUnit + 1);
        for (int slot = 0; slot < std::ssize(call.textures); ++slot) {
            Texture::BindOrWhite(call.textures[slot], slot);
            program.Set(kPictureUniforms[slot], slot);
        }
        _glyphs.Bind(kGlyphUnit);
        program.Set("uGlyphs", kGlyphUnit);
        return true;
    }

    /// A shader reads only the textures that the draw call has, as a processor that draws has to run every branch
    /// of it for each pixel.
    GlProgram& ProgramFor(std::string_view shader, const UiBatch::DrawCall& call) {
        const std::string key = fmt::format("{} {} {}", shader, call.textureCount, call.masksByPicture);
        if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
        const std::string prologue = fmt::format("#define PICTURE_SLOTS {}\n#define MASK_PICTURES {}\n",
                                                 call.textureCount, call.masksByPicture ? 1 : 0);
        return _programs.try_emplace(key, "engine/shaders/ui.vert", std::string(shader) + ".frag", prologue)
            .first->second;
    }

    ShownGraphics _graphics;
    Pass _overlay, _world, _overInterface;
    GlTexture _glyphs;
    std::map<std::string, GlProgram, std::less<>> _programs;
};

Static<UiPainter> painter;
const DrawHook worldHook(DrawStage::World, [](const DrawContext& context) { painter->DrawWorld(context); });
const DrawHook overlayHook(DrawStage::Overlay, [](const DrawContext& context) { painter->DrawOverlay(context); });

}  // namespace
}  // namespace paxhaven

// Draws the canvases into the frame: those in the world with each camera, the overlay on top of them, and over it the
// signs of the world that show through everything.

#include <map>

#include <GLES3/gl3.h>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_hook.h"
#include "engine/render/gl/gl_geometry.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/graphics.h"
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
/// Of the screen, the least that a graphic must hide to spare the cameras' drawing under it.
constexpr float kLeastCover = 0.1F;

/// The part of a quad of the mesh, made by UiMesh::AddQuad from `first` on, whose pixels it paints opaque, in the
/// graphic's own space.
std::optional<Rect> OpaquePartOf(const UiMesh& mesh, std::size_t first) {
    const std::span corners(mesh.vertices.begin() + static_cast<std::ptrdiff_t>(first), 4);
    const UiVertex& look = corners.front();
    // A picture without its texture is painted plain.
    const auto plain = [&](const UiVertex& vertex) {
        return vertex.paint == UiPaint::Plain ||
               (vertex.paint == UiPaint::Picture && vertex.texture >= mesh.textures.size());
    };
    for (const UiVertex& corner : corners)
        if (corner.color.a < 255 || !plain(corner) || corner.isDecoration ||
            corner.shape.halfSize != look.shape.halfSize || corner.shape.radius != look.shape.radius ||
            corner.shape.stroke > 0 || corner.shape.blur > 0 ||
            corner.position - corner.shapePoint != look.position - look.shapePoint)
            return {};
    Vector2 min = look.position, max = min;
    for (const UiVertex& corner : corners) {
        // Only an upright rectangle: each corner shares its x with one other and its y with another.
        const auto sharing = [&](auto axis) {
            return std::ranges::count_if(corners, [&](const UiVertex& other) { return axis(other) == axis(corner); });
        };
        if (sharing([](const UiVertex& v) { return v.position.x; }) != 2 ||
            sharing([](const UiVertex& v) { return v.position.y; }) != 2)
            return {};
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    if (look.shape.radius >= 0) {
        // The shader cuts the rectangle to its shape, whose corners are rounded.
        const Vector2 center = look.position - look.shapePoint;
        const Vector2 inset = look.shape.halfSize - look.shape.radius;
        min = glm::max(min, center - inset);
        max = glm::min(max, center + inset);
    }
    if (max.x <= min.x || max.y <= min.y) return {};
    return Rect::FromMinMax(min, max);
}

/// A rectangle of the screen that a graphic paints opaque.
struct OpaqueCover {
    Rect rect;
    const Graphic* graphic;
};

/// The largest rectangle of the screen that one graphic of the overlay paints opaque, if it is large enough to count.
std::optional<OpaqueCover> LargestCover(std::span<const ShownGraphic> graphics, Vector2Int screen) {
    constexpr float kEdge = 2;  // of pixels that the shape's smoothing or the snapping to pixels may leave
    std::optional<OpaqueCover> largest;
    const float least = kLeastCover * static_cast<float>(screen.x) * static_cast<float>(screen.y);
    for (const ShownGraphic& shown : graphics) {
        if (!(shown.alpha >= 1) || !shown.overlayScale || shown.mask || shown.graphic->GetMaterial()) continue;
        const Matrix4& toWorld = shown.graphic->GetTransform().LocalToWorld();
        const UiMesh& mesh = shown.graphic->GetMesh();
        if (!IsUpright(toWorld) || mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6)
            continue;
        for (std::size_t first = 0; first < mesh.vertices.size(); first += 4) {
            const auto* quad = &mesh.indices[first / 4 * 6];
            const auto at = static_cast<std::uint32_t>(first);
            if (quad[0] != at || quad[1] != at + 1 || quad[2] != at + 2 || quad[3] != at + 2 || quad[4] != at + 3 ||
                quad[5] != at)
                continue;
            const std::optional<Rect> part = OpaquePartOf(mesh, first);
            if (!part) continue;
            const Rect onScreen = TransformedRect(*part, toWorld);
            const Vector2 min = glm::max(onScreen.Min(), shown.clip.Min()) + kEdge;
            const Vector2 max = glm::min(onScreen.Max(), shown.clip.Max()) - kEdge;
            const Vector2 size = max - min;
            if (size.x <= 0 || size.y <= 0 || size.x * size.y < least) continue;
            if (!largest || size.x * size.y > largest->rect.width * largest->rect.height)
                largest = OpaqueCover{Rect::FromMinMax(min, max), shown.graphic};
        }
    }
    return largest;
}

class UiPainter {
public:
    /// Before the cameras draw: gathers the overlay, and tells what it hides wholly.
    void Cover(const DrawContext& context) {
        _overInterfaceSeen.reset();
        _graphics.GatherOverlay();
        _overlayChanged = _overlay.batch.Update(_graphics.List());
        _overlayGathered = true;
        _cover = LargestCover(_graphics.List(), context.size);
        if (_cover) Graphics::Cover(_cover->rect);
        if (Graphics::IsWorldCovered() && !_overlayChanged && DrawsAsBefore(_overlay) && !GatherOverInterface(context))
            Graphics::NoteInterfaceAsDrawn();
    }
    void DrawOverlay(const DrawContext& context) {
        if (!std::exchange(_overlayGathered, false)) {
            _graphics.GatherOverlay();
            _overlayChanged = _overlay.batch.Update(_graphics.List());
            _cover.reset();
        }
        const std::optional<std::size_t> coverStart =
            _cover ? _overlay.batch.FirstIndexOf(_cover->graphic) : std::nullopt;
        // What lies under the cover is hidden by it: the depth there keeps it from being drawn at all.
        if (coverStart) {
            GlState{.depthWrite = true}.Apply();
            GlFillDepth(_cover->rect);
        }
        Draw(_overlay, context, false, _overlayChanged, coverStart);
        DrawOverInterface(context);
    }
    /// Ahead of DrawWorld for the same camera, while the renderer may still be drawing the meshes: the signs' batch,
    /// whose first making, with their texts' glyphs, is some milliseconds of the airport's first frame.
    void PrepareWorld(const DrawContext& context) {
        _graphics.GatherWorld(context.viewProjection, context.layers);
        _worldChanged = _world.batch.Update(_graphics.List());
        _worldPrepared = context;
    }
    void DrawWorld(const DrawContext& context) {
        const std::optional<DrawContext> prepared = std::exchange(_worldPrepared, {});
        if (!prepared || prepared->viewProjection != context.viewProjection || prepared->layers != context.layers)
            PrepareWorld(context);
        _worldPrepared.reset();
        Draw(_world, context, true, _worldChanged);
    }

private:
    struct Pass {
        UiBatch batch;
        GlGeometry geometry;
    };

    /// The signs in the world that show through the interface, as the camera that fills the screen sees them.
    void DrawOverInterface(const DrawContext& context) {
        const std::optional<DrawContext> seen = std::exchange(_overInterfaceSeen, {});
        const std::optional<DrawContext> sight = seen ? seen : OverInterfaceSight(context);
        if (!sight) return;
        if (!seen) {
            _graphics.GatherWorld(sight->viewProjection, sight->layers, true);
            _overInterfaceChanged = _overInterface.batch.Update(_graphics.List());
        }
        Draw(_overInterface, *sight, true, _overInterfaceChanged);
    }
    std::optional<DrawContext> OverInterfaceSight(const DrawContext& context) const {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || camera->TargetTexture() || context.size.x <= 0 || context.size.y <= 0) return {};
        View view = camera->GetView();
        view.aspect = static_cast<float>(context.size.x) / static_cast<float>(context.size.y);
        return DrawContext{context.size, view.ViewProjection(), camera->CullingMask()};
    }
    /// Gathers the signs over the interface ahead of the overlay's drawing. Whether there are any: their camera may
    /// have moved since they were drawn.
    bool GatherOverInterface(const DrawContext& context) {
        _overInterfaceSeen = OverInterfaceSight(context);
        if (!_overInterfaceSeen) return false;
        _graphics.GatherWorld(_overInterfaceSeen->viewProjection, _overInterfaceSeen->layers, true);
        _overInterfaceChanged = _overInterface.batch.Update(_graphics.List());
        return !_overInterface.batch.DrawCalls().empty();
    }
    /// Whether a pass whose batch is unchanged draws the same pixels as the last time: no material, whose values or
    /// clock may move, and no picture that has changed since.
    static bool DrawsAsBefore(const Pass& pass) {
        return pass.geometry.IsUploaded() && std::ranges::none_of(pass.batch.DrawCalls(), [](const auto& call) {
                   return call.owner || std::ranges::any_of(call.textures, [](const Ref<Texture>& texture) {
                              return texture && texture->ChangedSinceBound();
                          });
               });
    }

    /// `changed` tells whether the pass's batch differs from the one it drew last.
    /// What is drawn before `coverStart`, an index, is tested against the depth.
    void Draw(Pass& pass, const DrawContext& context, bool inWorld, bool changed,
              std::optional<std::size_t> coverStart = {}) {
        if (pass.batch.DrawCalls().empty()) return;
        if (changed || !pass.geometry.IsUploaded())
            pass.geometry.Upload(pass.batch.Vertices(), pass.batch.Indices(), kVertexLayout);
        UploadGlyphs();
        for (const UiBatch::DrawCall& call : pass.batch.DrawCalls()) {
            if (!Prepare(call, context)) continue;
            const GlState state{
                .blend = true, .depthTest = inWorld && !call.onTop, .depthOffset = inWorld ? kWorldDepthOffset : 0};
            const std::size_t end = call.firstIndex + call.indexCount;
            const std::size_t under = coverStart ? std::clamp(*coverStart, call.firstIndex, end) : call.firstIndex;
            if (under > call.firstIndex) {
                GlState{.blend = true, .depthTest = true}.Apply();
                pass.geometry.Draw(call.firstIndex, under - call.firstIndex);
            }
            state.Apply();
            if (end > under) pass.geometry.Draw(under, end - under);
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
    bool _overlayGathered = false, _overlayChanged = false, _overInterfaceChanged = false, _worldChanged = false;
    /// For whom the world's signs were gathered ahead of their drawing.
    std::optional<DrawContext> _worldPrepared;
    /// Set where the signs over the interface were gathered ahead of the drawing.
    std::optional<DrawContext> _overInterfaceSeen;
    std::optional<OpaqueCover> _cover;
    GlTexture _glyphs;
    std::map<std::string, GlProgram, std::less<>> _programs;
};

Static<UiPainter> painter;
const DrawHook coverHook(DrawStage::Covers, [](const DrawContext& context) { painter->Cover(context); });
const DrawHook prepareWorldHook(DrawStage::PrepareWorld,
                                [](const DrawContext& context) { painter->PrepareWorld(context); });
const DrawHook worldHook(DrawStage::World, [](const DrawContext& context) { painter->DrawWorld(context); });
const DrawHook overlayHook(DrawStage::Overlay, [](const DrawContext& context) { painter->DrawOverlay(context); });

}  // namespace
}  // namespace paxhaven

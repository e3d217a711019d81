#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/drawing/shown_graphics.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace paxhaven {

/// Joins the meshes of graphics into one. Clipping, masks and glyphs are all in the vertices, so only a material or
/// too many textures start another draw call. It needs no GL context.
class UiBatch {
public:
    /// The interface's shader has the same two.
    static constexpr std::size_t kTextureSlots = 6;
    static constexpr std::uint8_t kNoSlot = 255;

    struct Vertex {
        Vector3 position;
        Color32 color;
        Vector2 uv, shapePoint;
        UiPaint paint;
        std::uint8_t slot, maskSlot, greyness;
        UiShape shape;
        Vector4 clip;
        /// From the centre of the mask or, with a mask slot, in that texture.
        Vector2 maskPoint;
        /// Half its size, and its radius; that is negative when there is no mask.
        Vector3 mask;
    };

    struct DrawCall {
        std::size_t firstIndex = 0, indexCount = 0;
        std::array<Ref<Texture>, kTextureSlots> textures;
        std::size_t textureCount = 0;
        /// Whether one of the textures is a mask's, which the shader then reads a second time.
        bool masksByPicture = false;
        /// Set when the graphic has a material.
        Ref<Graphic> owner;
        bool onTop = false;
    };

    /// False when nothing differs from the last time; it has then allocated nothing.
    bool Update(std::span<const ShownGraphic> graphics);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawCall> DrawCalls() const { return _calls; }
    /// Where the graphic's indices start, if it is drawn.
    std::optional<std::size_t> FirstIndexOf(const Graphic* graphic) const;

private:
    /// All that a graphic's part of the batch depends on.
    struct Stamp {
        std::uint64_t graphic;
        std::uint32_t meshVersion, transformVersion;
        float alpha, greyness;
        Rect clip;
        std::uint64_t mask = 0;
        std::uint32_t maskVersion = 0;
        MaskShape maskShape;

        bool operator==(const Stamp&) const = default;
    };

    bool Restamp(std::span<const ShownGraphic> graphics);
    void Add(const ShownGraphic& shown, const MaskShape& maskShape);
    DrawCall& CallFor(const ShownGraphic& shown, const UiMesh& mesh, const Ref<Texture>& maskTexture);

    std::vector<Stamp> _stamps;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawCall> _calls;
    std::vector<std::pair<const Graphic*, std::size_t>> _firstIndices;
};

}  // namespace paxhaven

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/gl/gl_handle.h"

namespace paxhaven {

/// One input of a vertex shader, within a vertex or an instance.
struct GlAttribute {
    /// A UnitByte reads as 0..1, a Byte as 0..255.
    enum class Type { Float, UnitByte, Byte };

    unsigned location;
    int components;
    Type type;
    std::size_t offset;
};

/// Indexed triangles on the GPU. Every draw is counted in DrawStatistics.
class GlGeometry {
public:
    /// False before the first upload, and once the context has been replaced.
    bool IsUploaded() const { return _array.Exists(); }

    /// Replaces what was there.
    template <class Vertex>
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                std::span<const GlAttribute> layout) {
        Upload(std::as_bytes(vertices), sizeof(Vertex), indices, layout);
    }
    void Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                std::span<const GlAttribute> layout);

    void Draw() { Draw(0, _indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount);
    /// Draws every triangle once for each record of `stride` bytes in `instances`.
    void DrawInstances(std::span<const std::byte> instances, std::size_t stride, std::span<const GlAttribute> layout);

private:
    GlHandle _array{GlHandle::Kind::VertexArray};
    GlHandle _vertices{GlHandle::Kind::Buffer};
    GlHandle _indices{GlHandle::Kind::Buffer};
    GlHandle _instances{GlHandle::Kind::Buffer};
    std::size_t _indexCount = 0;
};

}  // namespace paxhaven

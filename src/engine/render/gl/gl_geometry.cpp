/*
 * Puts indexed triangles into GL buffers and draws them whole, in part, or once for each instance
 * record. The vertex array ties this together: Upload records the buffers and the vertex layout in
 * it, so that a plain draw need only bind it, and DrawInstances adds its own inputs to the same
 * array. Upload must come first, as it fills the buffers and sets the index count.
 */
#include "engine/render/gl/gl_geometry.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_statistics.h"

namespace paxhaven {
namespace {

void Fill(GLenum target, GlHandle& buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// Each pointer captures the buffer that is bound to GL_ARRAY_BUFFER at that moment, so the right
// one must be bound just before. A divisor of 0 advances an input for each vertex, and 1 for each
// instance.
void Describe(std::span<const GlAttribute> layout, std::size_t stride, GLuint divisor) {
    for (const auto& [location, components, type, offset] : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type == GlAttribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == GlAttribute::Type::UnitByte, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location, divisor);
    }
}

}  // namespace

void GlGeometry::Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                        std::span<const GlAttribute> layout) {
    // What has been replaced once is likely to be replaced again.
    const GLenum usage = IsUploaded() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Bound before the buffers, because the element buffer's binding is part of the array's state:
    // filling the indices first would change whichever array was bound before.
    glBindVertexArray(_array.Name());
    Fill(GL_ARRAY_BUFFER, _vertices, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices), usage);
    Describe(layout, stride, 0);
    _indexCount = indices.size();
}

void GlGeometry::Draw(std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(_array.Name());
    // GL takes the start as an offset in bytes: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    DrawStatistics::Current().CountDraw(indexCount / 3);
}

void GlGeometry::DrawInstances(std::span<const std::byte> instances, std::size_t stride,
                               std::span<const GlAttribute> layout) {
    // The stride must not be 0. Bytes left over after the last whole record add no instance.
    const std::size_t count = instances.size() / stride;
    if (count == 0 || _indexCount == 0) return;
    glBindVertexArray(_array.Name());
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    // Described for each call, as the layout may differ from that of the last one.
    Describe(layout, stride, 1);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(_indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    DrawStatistics::Current().CountDraw(_indexCount / 3 * count);
}

}  // namespace paxhaven

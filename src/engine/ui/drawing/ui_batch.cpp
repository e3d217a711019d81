/*
 * Turns a list of shown graphics into one array of vertices, one of indices and the draw calls
 * that cover them, and does so again only when something differs. Update first has Restamp bring
 * the meshes up to date and compare a stamp per visible graphic with those of the last call. On a
 * difference the output is emptied and refilled by Add, which asks CallFor for a draw call, gives
 * the textures slots in it and writes the transformed vertices. Only the last draw call is ever
 * extended, so the list's order is the drawing order.
 */
#include "engine/ui/drawing/ui_batch.h"

#include "engine/art/sprite.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text_geometry.h"

namespace paxhaven {
namespace {

/// 0 for a graphic that is turned, or scaled other than by its canvas: an animation would flood the glyph atlas.
float PixelsPerUnit(const ShownGraphic& shown) {
    if (!shown.overlayScale || !shown.graphic->SnapsToPixels()) return 0;
    const Matrix4& toWorld = shown.graphic->GetTransform().LocalToWorld();
    // With a canvas scale of 2, an unscaled graphic has 2 in toWorld[0].x and gets 2; one blown up
    // to 1.1 has 2.2 and gets 0.
    return IsUpright(toWorld) && Approximately(toWorld[0].x, shown.overlayScale) ? shown.overlayScale : 0;
}

// Needs at least one vertex; Add returns before calling it for an empty mesh.
bool IsClippedAway(const UiMesh& mesh, const Matrix4& toWorld, const Rect& clip) {
    if (clip == ShownGraphic::kEverywhere) return false;
    Vector2 min = mesh.vertices.front().position, max = min;
    for (const UiVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return !clip.Overlaps(TransformedRect(Rect::FromMinMax(min, max), toWorld));
}

// Gives textureCount when the texture is not there, which is also the next free slot.
std::size_t FindSlot(const UiBatch::DrawCall& call, const Ref<Texture>& texture) {
    const auto used = std::span(call.textures).first(call.textureCount);
    return std::ranges::find(used, texture) - used.begin();
}

// Does not check for room: CallFor has counted the new textures before an existing call is shared.
std::uint8_t TakeSlot(UiBatch::DrawCall& call, const Ref<Texture>& texture) {
    if (!texture) return UiBatch::kNoSlot;
    const std::size_t slot = FindSlot(call, texture);
    if (slot == call.textureCount) call.textures[call.textureCount++] = texture;
    return static_cast<std::uint8_t>(slot);
}

}  // namespace

bool UiBatch::Update(std::span<const ShownGraphic> graphics) {
    // Read ahead of the first pass to compare with afterwards. The second pass adds to `changed`
    // instead of replacing it, since it compares with stamps the first has already renewed.
    const int generation = SharedGlyphAtlas().Generation();
    bool changed = Restamp(graphics);
    // The atlas filled up on the way, which voided the meshes before.
    if (SharedGlyphAtlas().Generation() != generation) changed |= Restamp(graphics);
    if (!changed) return false;

    _vertices.clear();
    _indices.clear();
    _calls.clear();
    _firstIndices.clear();
    // Stamps exist only for graphics with alpha above 0, so this loop must skip the same ones as
    // Restamp. With alphas 1, 0 and 0.5, the third graphic takes the second stamp.
    auto stamp = _stamps.begin();
    for (const ShownGraphic& shown : graphics)
        if (shown.alpha > 0) Add(shown, stamp++->maskShape);
    return true;
}

// Goes through the whole list even after a difference, as each visible mesh must be updated and
// each stamp kept for the next comparison.
bool UiBatch::Restamp(std::span<const ShownGraphic> graphics) {
    bool changed = false;
    std::size_t count = 0;
    for (const ShownGraphic& shown : graphics) {
        if (!(shown.alpha > 0)) continue;
        Graphic& graphic = *shown.graphic;
        const Vector2 origin = graphic.GetTransform().Position();
        // The second argument is the offset from the nearest whole pixel: 10.3 gives 0.3, and 10.7
        // gives -0.3. Add later rounds the origin itself when the graphic snaps.
        graphic.UpdateMesh(PixelsPerUnit(shown), origin - glm::floor(origin + 0.5F));
        Stamp stamp{graphic.InstanceId(), graphic.MeshVersion(), graphic.GetTransform().Version(),
                    shown.alpha,          shown.greyness,        shown.clip};
        if (shown.mask) {
            stamp.mask = shown.mask->InstanceId();
            stamp.maskVersion = shown.mask->GetTransform().Version();
            stamp.maskShape = shown.mask->Shape();
        }
        if (count == _stamps.size()) _stamps.emplace_back();
        changed |= std::exchange(_stamps[count++], stamp) != stamp;
    }
    // A shorter list is a change even if all its stamps match: going from five graphics to three
    // leaves count at 3 and the size at 5.
    changed |= count != _stamps.size();
    _stamps.resize(count);
    return changed;
}

// Empty also for a graphic that Add left out as transparent or clipped away.
std::optional<std::size_t> UiBatch::FirstIndexOf(const Graphic* graphic) const {
    const auto found = std::ranges::find(_firstIndices, graphic, &std::pair<const Graphic*, std::size_t>::first);
    if (found == _firstIndices.end()) return {};
    return found->second;
}

UiBatch::DrawCall& UiBatch::CallFor(const ShownGraphic& shown, const UiMesh& mesh, const Ref<Texture>& maskTexture) {
    const bool hasMaterial = static_cast<bool>(shown.graphic->GetMaterial());
    const bool onTop = shown.root->AlwaysOnTop();
    // A call with an owner is never joined, neither by a plain graphic nor by another with a
    // material.
    if (!hasMaterial && !_calls.empty() && !_calls.back().owner && _calls.back().onTop == onTop) {
        DrawCall& last = _calls.back();
        const auto isNew = [&](const Ref<Texture>& texture) {
            return texture && FindSlot(last, texture) == last.textureCount;
        };
        // With five textures in the call and two in the mesh, one of them shared, 5 + 1 still fits
        // the six slots.
        const std::size_t added = std::ranges::count_if(mesh.textures, isNew) + isNew(maskTexture);
        if (last.textureCount + added <= kTextureSlots) return last;
    }
    // Starts at the present end of the indices, so Add must call this before it appends its own.
    return _calls.emplace_back(
        DrawCall{.firstIndex = _indices.size(), .owner = hasMaterial ? shown.graphic : nullptr, .onTop = onTop});
}

void UiBatch::Add(const ShownGraphic& shown, const MaskShape& maskShape) {
    const UiMesh& mesh = shown.graphic->GetMesh();
    Matrix4 toWorld = shown.graphic->GetTransform().LocalToWorld();
    if (PixelsPerUnit(shown) > 0) toWorld[3] = glm::floor(toWorld[3] + 0.5F);
    const auto isVisible = [](const UiVertex& vertex) { return vertex.color.a > 0; };
    // none_of is also true without vertices, which keeps an empty mesh from IsClippedAway.
    if (std::ranges::none_of(mesh.vertices, isVisible) || IsClippedAway(mesh, toWorld, shown.clip)) return;

    const Ref<Texture> maskTexture = maskShape.sprite ? maskShape.sprite->GetTexture() : Ref<Texture>();
    DrawCall& call = CallFor(shown, mesh, maskTexture);
    call.masksByPicture |= static_cast<bool>(maskTexture);
    std::array<std::uint8_t, UiMesh::kMostTextures> slots;
    // Maps the mesh's own texture numbers to slots of the call: its texture 0 may be slot 3 here.
    for (std::size_t i = 0; i < mesh.textures.size(); ++i) slots[i] = TakeSlot(call, mesh.textures[i]);

    Vertex out{.maskSlot = TakeSlot(call, maskTexture),
               .greyness = Color32::ToByte(shown.greyness),
               .clip = {shown.clip.Min(), shown.clip.Max()},
               .mask = {maskShape.rect.Size() / 2.0F, shown.mask ? maskShape.radius : -1}};
    const Matrix4 worldToMask = shown.mask ? shown.mask->GetTransform().WorldToLocal() : Matrix4(1);
    // Mesh indices count from 0; after 40 earlier vertices, 0, 1, 2 become 40, 41, 42.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _firstIndices.emplace_back(shown.graphic, _indices.size());
    for (const UiVertex& vertex : mesh.vertices) {
        out.position = toWorld[0] * vertex.position.x + toWorld[1] * vertex.position.y + toWorld[3];
        // The overlay is flat, and what stood out of it would be cut off.
        if (shown.overlayScale) out.position.z = 0;
        out.color = vertex.color;
        out.color.a = Color32::ToByte(vertex.color.a / 255.0F * shown.alpha);
        out.uv = vertex.uv;
        out.shapePoint = vertex.shapePoint;
        out.shape = vertex.shape;
        out.slot = vertex.texture < mesh.textures.size() ? slots[vertex.texture] : kNoSlot;
        out.paint = vertex.paint == UiPaint::Picture && out.slot == kNoSlot ? UiPaint::Plain : vertex.paint;
        if (shown.mask) {
            // Measured from the mask's centre. For a sprite it becomes a fraction of the
            // rectangle, then a point in the sprite's part of the texture: -25 in a width of 100
            // gives 0.25.
            out.maskPoint = Vector2(MultiplyPoint(worldToMask, out.position)) - maskShape.rect.Center();
            if (maskTexture)
                out.maskPoint = PointIn(maskShape.sprite->Uv(), out.maskPoint / maskShape.rect.Size() + 0.5F);
        }
        _vertices.push_back(out);
    }
    for (const std::uint32_t index : mesh.indices) _indices.push_back(first + index);
    call.indexCount += mesh.indices.size();
}

}  // namespace paxhaven

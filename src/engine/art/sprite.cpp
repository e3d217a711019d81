/*
 * Finds sprites by address, by text index or from JSON, each being a texture plus the cut of it to
 * show. An address is looked up in the sprite sheets first, and only then as a texture, which
 * becomes a sprite whole. Failed text lookups, failed reads and sprites loaded without a texture
 * fall back on one shared placeholder.
 */
#include "engine/art/sprite.h"

#include "engine/art/sprite_sheet.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/texture.h"

namespace paxhaven {
namespace {

constexpr std::string_view kTextSheet = "A_TextSprites";

Static<std::unordered_map<int, Ref<Sprite>>> textSprites;
Static<Ref<Sprite>> missing;

Ref<Asset> LoadSprite(const std::string& address) {
    if (Ref<Sprite> sprite = SpriteSheet::FindSprite(address)) return sprite;
    const Ref<Texture> texture = Assets::Find<Texture>(address);
    return texture ? Assets::Create<Sprite>(texture->Name(), texture) : nullptr;
}

const AssetLoader spriteLoader(typeid(Sprite), &LoadSprite);

}  // namespace

REFLECT(Sprite, _sameAs);

// The texture must not be null, as its size is read here. It is copied, not moved, because
// arguments are evaluated in no fixed order.
Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, {.rect = Rect::FromMinMax({}, texture->Size())}) {}

Sprite::Sprite(Ref<Texture> texture, const Cut& cut) : _texture(std::move(texture)), _cut(cut) {}

void Sprite::OnLoad() {
    if (_texture) return;
    // Only one step is followed: a target that has no texture itself gives the placeholder.
    const Ref<Sprite> original = _sameAs && _sameAs->_texture ? _sameAs : Missing();
    _texture = original->_texture;
    _cut = original->_cut;
}

Ref<Sprite> Sprite::ForText(int index) {
    // The placeholder is cached too, so a missing index is logged once.
    Ref<Sprite>& sprite = (*textSprites)[index];
    if (!sprite) sprite = SpriteSheet::FindSprite(fmt::format("{}/{}", kTextSheet, index));
    if (!sprite) {
        Log::Error(fmt::format("There is no text sprite {}", index));
        sprite = Missing();
    }
    return sprite;
}

Ref<Sprite> Sprite::Missing() {
    if (!*missing) *missing = Assets::Create<Sprite>("Missing", Assets::Create<Texture>("Missing", Bitmap::Missing()));
    return *missing;
}

void Codec<Ref<Sprite>>::Read(Ref<Sprite>& value, const Json& json, ReadContext& context) {
    if (json::IsNull(json)) {
        value = nullptr;
        return;
    }
    try {
        value = dynamic_cast<Sprite*>(context.Resolve(json, ObjectFilter::Of<Sprite>()));
    } catch (...) {
        // The value stays drawable while the caller still gets the error.
        value = Sprite::Missing();
        throw;
    }
}

void Codec<Ref<Sprite>>::Copy(Ref<Sprite>& to, const Ref<Sprite>& from, const CopyContext& context) {
    Object* copy = context.CopyOf(from.GetObject());
    // Without a copy in this context, both share the original.
    to = copy ? Ref<Sprite>(dynamic_cast<Sprite*>(copy)) : from;
}

Rect Sprite::Uv() const {
    // At least 1, so that an empty texture does not divide by zero. In a texture 256 wide, a cut
    // from 64 to 128 gives 0.25 to 0.5.
    const Vector2 whole = glm::max(_texture->Size(), 1);
    return Rect::FromMinMax(_cut.rect.Min() / whole, _cut.rect.Max() / whole);
}

Vector2 Sprite::Size() const {
    return _cut.rect.Size() / _cut.density;
}

}  // namespace paxhaven

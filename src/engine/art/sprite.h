#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace paxhaven {

class Texture;

/// A picture for the interface: a rectangle of a texture.
///
/// Its address is a name in any sheet ("SP_Icon_Add"), a sheet and a name ("A_UI_Icons/SP_Icon_Add"), or the address
/// of a texture, which it then covers. An asset `{ type: Sprite, _sameAs: address }` gives one a key and labels.
class Sprite final : public Asset {
    REFLECTED(Sprite, Asset);

public:
    /// In pixels of the texture.
    struct Cut {
        /// From the bottom left.
        Rect rect;
        /// What slicing does not stretch: left, bottom, right, top.
        Vector4 border;
        /// From (0, 0) at the bottom left of the rectangle to (1, 1).
        Vector2 pivot{0.5F};
        /// Pixels per unit of the interface.
        float density = 1;
        bool white = false;
    };

    Sprite() = default;
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, const Cut& cut);

    /// The picture of the tag <sprite=index>. An unknown number is logged once and gives Missing.
    static Ref<Sprite> ForText(int index);
    /// A chequerboard, to show where a picture could not be had.
    static Ref<Sprite> Missing();

    const Ref<Texture>& GetTexture() const { return _texture; }
    const Cut& GetCut() const { return _cut; }
    /// Its place in the texture, which runs from (0, 0) at the bottom left to (1, 1).
    Rect Uv() const;
    /// These two are in units of the interface.
    Vector2 Size() const;
    Vector4 Border() const { return _cut.border / _cut.density; }
    /// It has no colour of its own, so in a text it takes the text's.
    bool IsWhite() const { return _cut.white; }

private:
    void OnLoad() override;

    Ref<Sprite> _sameAs;
    Ref<Texture> _texture;
    Cut _cut;
};

/// A sprite named in content is read as any reference, except that one that cannot be found is reported and shows
/// as Missing, so that the fault is seen where it is.
template <>
struct Codec<Ref<Sprite>> {
    static constexpr ValueKind kKind = ValueKind::Reference;
    static constexpr bool kReadsNull = true;

    static void Read(Ref<Sprite>& value, const Json& json, ReadContext& context);
    static void Write(const Ref<Sprite>& value, Json& json, const JsonOptions&) { detail::WriteReference(value, json); }
    static void Copy(Ref<Sprite>& to, const Ref<Sprite>& from, const CopyContext& context);
    static void Check(const Ref<Sprite>& value, ContentCheck& check, bool required) {
        check.Require(value || !required, "a required reference is missing");
    }
};

}  // namespace paxhaven

#pragma once

#include "engine/assets/asset.h"
#include "engine/core/function.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_target.h"

namespace paxhaven {

/// A picture for drawing with: a PNG, JPEG or SVG file of the content, addressed without its ending, or one made at run
/// time.
/// It is sent to the GPU when it is first drawn. There its alpha is premultiplied and v = 0 is its bottom row.
class Texture : public Asset {
    REFLECTED(Texture, Asset);

public:
    Texture() = default;
    explicit Texture(Bitmap bitmap) { SetBitmap(std::move(bitmap)); }

    /// Binds the texture, or plain white if there is none.
    static void BindOrWhite(const Ref<Texture>& texture, int unit);

    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    virtual Vector2Int Size() const { return _decode ? _decodedSize : _bitmap.Size(); }
    const Bitmap& GetBitmap() const;
    void SetBitmap(Bitmap bitmap);
    /// A picture of a known size that is only decoded when it is first drawn or read: most pages of the sprite sheets
    /// are not needed for the first frames.
    void SetBitmapOnFirstUse(Vector2Int size, Function<Bitmap()> decode);
    /// Smooth, with mipmaps and clamped at its edges unless this is called.
    void SetSampling(GlSampling sampling);

    /// Needs a context.
    virtual void Bind(int unit);

private:
    void DecodeIfPending() const;

    mutable Bitmap _bitmap;
    mutable Function<Bitmap()> _decode;
    Vector2Int _decodedSize{};
    GlSampling _sampling{.mipmaps = true};
    GlTexture _uploaded;
    bool _changed = false;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
    REFLECTED(RenderTexture, Texture);

public:
    RenderTexture() = default;
    explicit RenderTexture(Vector2Int size) : _size(size) {}

    Vector2Int Size() const override { return glm::max(_size, 1); }
    /// Transparent until something has been drawn into it.
    void Bind(int unit) override;
    GlTarget& Target() { return _target; }

private:
    Vector2Int _size{512, 512};
    GlTarget _target;
};

}  // namespace paxhaven

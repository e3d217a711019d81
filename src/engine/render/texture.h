#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/function.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_target.h"

namespace paxhaven {

/// A picture for drawing with: a PNG, JPEG or SVG file of the content, addressed without its ending, or one made at run
/// time.
/// It is sent to the GPU when it is first drawn. There its alpha is premultiplied and v = 0 is its bottom row. A
/// picture that can be decoded again (SetBitmapOnFirstUse) then lets go of its pixels, and decodes them again if they
/// are read.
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
    /// Decodes the picture first if it is yet to, or has let go of its pixels.
    const Bitmap& GetBitmap() const;
    void SetBitmap(Bitmap bitmap);
    /// A picture decoded from a file, which `decodeAgain` reads once more when its pixels are read after the upload.
    void SetBitmap(Bitmap bitmap, Function<Bitmap()> decodeAgain);
    /// A picture of a known size that is only decoded when it is first drawn or read: most pages of the sprite sheets
    /// are not needed for the first frames. `decode` may be called again, once the pixels are on the GPU and read.
    /// `file`, where `decode` reads the picture, lets DecodeAhead read it on a worker.
    void SetBitmapOnFirstUse(Vector2Int size, Function<Bitmap()> decode, std::filesystem::path file = {});
    /// For a picture about to be drawn in a window: starts decoding its file on a worker, and making its mipmaps there
    /// where its sampling has them, if it waits for its first use, so that its first frame finds the pixels ready, or
    /// waits for them only as long as they still take.
    void DecodeAhead();
    /// Whether its pixels are decoded and held, rather than waiting to be or on the GPU alone.
    bool HoldsPixels() const { return !_decode || !_bitmap.IsEmpty(); }
    /// Whether its pixels wait to be decoded for their first upload.
    bool AwaitsFirstUse() const { return !HoldsPixels() && !_uploaded.IsUploaded(); }
    /// Smooth, with mipmaps and clamped at its edges unless this is called.
    void SetSampling(GlSampling sampling);

    /// Needs a context.
    virtual void Bind(int unit);
    /// Whether it may draw other pixels than when it was last bound: it has changed since, or was never sent.
    virtual bool ChangedSinceBound() const { return _changed || !_uploaded.IsUploaded(); }

private:
    void DecodeIfPending() const;

    mutable Bitmap _bitmap;
    /// Where the pixels come from again, for a picture that lets go of them once uploaded.
    Function<Bitmap()> _decode;
    mutable Vector2Int _decodedSize{};
    /// Pixels decoded ahead, flipped and premultiplied for the GPU, with their mipmaps where the sampling asked for
    /// them.
    struct Decoded {
        Bitmap bitmap;
        MipmapLevels mipmaps;
    };

    /// Of SetBitmapOnFirstUse, and the pixels being decoded from it.
    std::filesystem::path _file;
    mutable std::future<std::optional<Decoded>> _ahead;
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
    /// A camera may have drawn into it since.
    bool ChangedSinceBound() const override { return true; }
    GlTarget& Target() { return _target; }

private:
    Vector2Int _size{512, 512};
    GlTarget _target;
};

}  // namespace paxhaven

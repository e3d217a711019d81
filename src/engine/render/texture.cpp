#include "engine/render/texture.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/tasks/threads.h"

namespace paxhaven {
namespace {

Static<GlTexture> white;
Static<GlTexture> transparent;

void BindPlain(GlTexture& texture, Color32 color, int unit) {
    const bool uploaded = texture.IsUploaded();
    texture.Bind(unit);
    if (!uploaded) texture.Upload({1, 1}, GlTexture::Format::Rgba, &color);
}

Bitmap ForTheGpu(Bitmap bitmap) {
    bitmap.FlipVertically();
    for (Color32& pixel : bitmap.Pixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

Ref<Asset> LoadPicture(const std::string& address) {
    for (const char* ending : {".png", ".jpg", ".jpeg", ".svg"}) {
        const auto file = ContentFolders::Find(address + ending);
        if (!file) continue;
        const auto decode = [file = *file, name = address + ending] {
            std::optional<Bitmap> bitmap = Bitmap::Load(file);
            if (!bitmap) Log::Error(fmt::format("{} is not a picture", name));
            return bitmap ? std::move(*bitmap) : Bitmap::Missing();
        };
        // Most pictures that content names are not shown in the first frames: a PNG's size is in its header, and its
        // pixels wait until it is drawn or read.
        const std::optional<Vector2Int> size = Bitmap::PngSize(*file);
        const Ref<Texture> texture = Assets::Create<Texture>(address);
        if (size) {
            texture->SetBitmapOnFirstUse(*size, decode, *file);
        } else {
            texture->SetBitmap(decode(), decode);
        }
        return texture;
    }
    return nullptr;
}

const AssetLoader pictureLoader(typeid(Texture), &LoadPicture);

}  // namespace

REFLECT(Texture);
REFLECT(RenderTexture, _size);

void Texture::BindOrWhite(const Ref<Texture>& texture, int unit) {
    if (texture) return texture->Bind(unit);
    BindPlain(*white, Color32::White(), unit);
}

const Bitmap& Texture::GetBitmap() const {
    DecodeIfPending();
    return _bitmap;
}

void Texture::SetBitmap(Bitmap bitmap) {
    _decode = {};
    _file.clear();
    _ahead = {};
    _bitmap = std::move(bitmap);
    _changed = true;
}

void Texture::SetBitmap(Bitmap bitmap, Function<Bitmap()> decodeAgain) {
    _file.clear();
    _ahead = {};
    _decodedSize = bitmap.Size();
    _bitmap = std::move(bitmap);
    _decode = std::move(decodeAgain);
    _changed = true;
}

void Texture::SetBitmapOnFirstUse(Vector2Int size, Function<Bitmap()> decode, std::filesystem::path file) {
    _bitmap = {};
    _decodedSize = size;
    _decode = std::move(decode);
    _file = std::move(file);
    _ahead = {};
    _changed = true;
}

void Texture::DecodeAhead() {
    if (!AwaitsFirstUse() || _file.empty() || _ahead.valid()) return;
    // The worker has the path and nothing else of the texture: a failure is decoded again where it is needed, which
    // logs it.
    _ahead = ThreadPool::Start([file = _file, mipmaps = _sampling.mipmaps]() -> std::optional<Decoded> {
        std::optional<Bitmap> decoded = Bitmap::Load(file);
        if (!decoded) return std::nullopt;
        Decoded ready{ForTheGpu(std::move(*decoded)), {}};
        if (mipmaps)
            ready.mipmaps =
                MipmapsOf(ready.bitmap.Size(), reinterpret_cast<const std::uint8_t*>(ready.bitmap.Pixels().data()));
        return ready;
    });
}

void Texture::DecodeIfPending() const {
    if (!_decode || !_bitmap.IsEmpty()) return;
    // Pixels decoded ahead are ready for the GPU, not for a reader.
    _ahead = {};
    // A copy: the call may replace the texture's own.
    const Function<Bitmap()> decode = _decode;
    _bitmap = decode();
    _decodedSize = _bitmap.Size();
}

void Texture::SetSampling(GlSampling sampling) {
    _sampling = sampling;
    _changed = true;
}

void Texture::Bind(int unit) {
    const bool stale = _changed || !_uploaded.IsUploaded();
    if (stale && _ahead.valid() && _bitmap.IsEmpty()) {
        if (const std::optional<Decoded> ready = _ahead.get()) {
            _changed = false;
            _uploaded.Bind(unit);
            // Where the sampling had none when the decoding started, they are made here.
            const MipmapLevels* mipmaps = ready->mipmaps.empty() ? nullptr : &ready->mipmaps;
            return _uploaded.Upload(ready->bitmap.Size(), GlTexture::Format::Rgba, ready->bitmap.Pixels().data(),
                                    _sampling, mipmaps);
        }
    }
    if (stale) DecodeIfPending();
    if (stale && _bitmap.IsEmpty()) return BindPlain(*transparent, {}, unit);
    _changed = false;
    _uploaded.Bind(unit);
    if (!stale) return;
    if (!_decode)
        return _uploaded.Upload(Size(), GlTexture::Format::Rgba, ForTheGpu(_bitmap).Pixels().data(), _sampling);
    // The GPU holds the pixels, and the file holds them for a reader: the texture keeps no copy of its own.
    const Bitmap uploading = ForTheGpu(std::exchange(_bitmap, {}));
    _uploaded.Upload(uploading.Size(), GlTexture::Format::Rgba, uploading.Pixels().data(), _sampling);
}

void RenderTexture::Bind(int unit) {
    if (!_target.Picture().IsUploaded()) return BindPlain(*transparent, {}, unit);
    _target.Picture().Bind(unit);
}

}  // namespace paxhaven

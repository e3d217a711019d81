#include "engine/render/bitmap.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

namespace paxhaven {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOver(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

std::optional<Bitmap> Adopt(SDL_Surface* decoded) {
    const Surface original(decoded, &SDL_FreeSurface);
    if (!original) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Color32));
    return bitmap;
}

Vector4 Premultiplied(Color32 c) {
    return Vector4(c.r, c.g, c.b, 255) * (c.a / (255.0F * 255.0F));
}

Color32 Straight(Vector4 c) {
    if (c.a <= 0) return {};
    return Color32::From({c.r / c.a, c.g / c.a, c.b / c.a, c.a});
}

/// Resamples every row to `newWidth` with a tent filter and writes it as a column, so two calls do both axes.
std::vector<Vector4> ResampleAndTranspose(const std::vector<Vector4>& source, int width, int height, int newWidth) {
    std::vector<Vector4> result(static_cast<std::size_t>(newWidth) * height);
    const float step = static_cast<float>(width) / static_cast<float>(newWidth);
    const float radius = std::max(step, 1.0F);
    for (int x = 0; x < newWidth; ++x) {
        const float center = (static_cast<float>(x) + 0.5F) * step - 0.5F;
        const int first = std::max(0, CeilToInt(center - radius));
        const int last = std::min(width - 1, FloorToInt(center + radius));
        for (int y = 0; y < height; ++y) {
            Vector4 sum(0);
            float total = 0;
            for (int i = first; i <= last; ++i) {
                const float weight = 1 - std::abs(static_cast<float>(i) - center) / radius;
                sum += source[static_cast<std::size_t>(y) * width + i] * weight;
                total += weight;
            }
            result[static_cast<std::size_t>(x) * height + y] = sum / total;
        }
    }
    return result;
}

template <class Combine>
void Overlay(Bitmap& target, const Bitmap& source, int left, int top, Combine combine) {
    for (int y = std::max(0, top); y < std::min(target.Height(), top + source.Height()); ++y) {
        for (int x = std::max(0, left); x < std::min(target.Width(), left + source.Width()); ++x)
            target.At(x, y) = combine(target.At(x, y), source.At(x - left, y - top));
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = StreamOver(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return Adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return Adopt(IMG_LoadJPG_RW(stream.get()));
    return DecodeSvg(bytes, {0, 0});
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view text, Vector2Int size) {
    const Stream stream = StreamOver(text);
    if (!stream || !IMG_isSVG(stream.get())) return std::nullopt;
    return Adopt(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y));
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return Decode(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::optional<Vector2Int> Bitmap::PngSize(const std::filesystem::path& file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\nIHDR";
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    for (std::size_t index = 0; index < kSignature.size(); ++index) {
        const std::size_t at = index < 8 ? index : index + 4;  // the chunk's length comes between the two
        if (header[at] != static_cast<unsigned char>(kSignature[index])) return std::nullopt;
    }
    const auto bigEndian = [&](std::size_t at) {
        return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
    };
    const Vector2Int size{bigEndian(16), bigEndian(20)};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Bitmap Bitmap::Missing() {
    constexpr int kSide = 32;
    constexpr int kSquare = 8;
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            bitmap.At(x, y) = (x / kSquare + y / kSquare) % 2 ? Color32{40, 0, 40, 255} : Color32{255, 0, 255, 255};
    }
    return bitmap;
}

namespace {

/// What `save(surface, sink)` writes of the picture; it must not keep the surface.
template <class Save>
std::string Encode(const Bitmap& bitmap, const std::vector<Color32>& pixels, Save save) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), bitmap.Width(), bitmap.Height(), 32,
                                           bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (bitmap.IsEmpty() || !surface || save(surface.get(), &sink) != 0)
        throw std::runtime_error(
            fmt::format("Cannot encode a picture of {}x{} pixels", bitmap.Width(), bitmap.Height()));
    return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

std::string Bitmap::EncodePng() const {
    return Encode(*this, _pixels,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpg(int quality) const {
    return Encode(*this, _pixels, [quality](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, 0, quality);
    });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    WriteBytes(file, EncodePng());
}

void Bitmap::Save(const std::filesystem::path& file) const {
    constexpr int kPhotoQuality = 85;
    const std::string ending = file.extension().string();
    WriteBytes(file, ending == ".jpg" || ending == ".jpeg" ? EncodeJpg(kPhotoQuality) : EncodePng());
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty() || result.IsEmpty()) return result;
    std::vector<Vector4> pixels(_pixels.size());
    std::ranges::transform(_pixels, pixels.begin(), Premultiplied);
    pixels = ResampleAndTranspose(ResampleAndTranspose(pixels, _width, _height, width), _height, width, height);
    std::ranges::transform(pixels, result._pixels.begin(), Straight);
    return result;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap result(width, height);
    result.Paste(*this, -x, -y);
    return result;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    Overlay(*this, source, x, y, [](Color32, Color32 over) { return over; });
}

void Bitmap::Blend(const Bitmap& source, int x, int y) {
    Overlay(*this, source, x, y, [](Color32 under, Color32 over) {
        const Vector4 top = Premultiplied(over);
        return Straight(top + Premultiplied(under) * (1 - top.a));
    });
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace paxhaven

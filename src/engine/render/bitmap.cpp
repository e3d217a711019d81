/*
 * Turns PNG, JPEG and SVG bytes into rows of straight-alpha RGBA pixels and back, and resizes,
 * crops, overlays and flips them in memory. Decoding wraps the bytes in an SDL stream, lets
 * SDL_image make a surface, and passes that through Adopt, which copies the pixels out. Bytes from
 * outside first go through header parsers written here, so a picture's size is known before a
 * decoder allocates for it. Encoding runs the other way: a surface borrows the pixels and the
 * saver writes to a string, which is complete before a file is opened. Failed decoding gives
 * nothing, while failed encoding or writing throws.
 */
#include "engine/render/bitmap.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/tasks/threads.h"

namespace paxhaven {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives null for zero
// bytes, which the callers test for.
Stream StreamOver(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

// Takes ownership of `decoded`, which may be null when the decoder failed, and frees it on every
// path.
std::optional<Bitmap> Adopt(SDL_Surface* decoded) {
    const Surface original(decoded, &SDL_FreeSurface);
    if (!original) {
        // The decoder's error is kept in storage of the thread's own, which a worker's end never frees; nothing
        // reads it, as the caller reports the failure itself.
        if (!MainThread::IsCurrent()) SDL_TLSCleanup();
        return std::nullopt;
    }
    // A picture with an alpha channel is decoded to these bytes already: a sheet's page is not copied once more.
    const bool ready = decoded->format->format == SDL_PIXELFORMAT_RGBA32;
    // Stays null when no conversion is needed, so `rgba` below points at whichever surface holds
    // the right bytes. Both live until the function returns, after the copy.
    const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0),
                            &SDL_FreeSurface);
    const SDL_Surface* rgba = ready ? decoded : converted.get();
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Copied row by row because a surface's pitch may exceed the width times four, while the
    // bitmap's rows are packed without gaps.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Color32));
    return bitmap;
}

// The signature (8 bytes), the chunk's length (4) and name (4), then width (4) and height (4):
// enough to know the size.
constexpr std::size_t kPngHeaderLength = 24;

// Checks no bounds: the caller makes sure that `at + length` lies within the bytes. The cast to
// unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher ones. The
// bytes 00 00 01 2C give 300.
unsigned BigEndian(std::string_view bytes, std::size_t at, int length) {
    unsigned value = 0;
    for (int index = 0; index < length; ++index) value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

/// The signature, then the first chunk's length and its name, which must be the header's.
bool IsPng(std::string_view bytes) {
    return bytes.size() >= kPngHeaderLength && bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.substr(12, 4) == "IHDR";
}

std::optional<Vector2Int> PngHeaderSize(std::string_view bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    const unsigned width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
    // The format allows up to 2^31 - 1 on each side.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return Vector2Int{static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the markers from the start of the image as the decoder does, to the frame's header, which comes before any
/// scan and holds the size: the decoder refuses a second one.
std::optional<Vector2Int> JpegHeaderSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // `at` starts after the two-byte start marker. From here on it stands at a marker, at stray
    // bytes, or, once a marker is read, at its segment's length.
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            ++at;  // stray bytes between markers, which the decoder skips too
            continue;
        }
        while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at++]);
        // These markers carry no length, so the bytes after them must not be read as one.
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) continue;
        // The end of the image, or a scan, before any frame's header: there is no picture.
        if (marker == 0xD9 || marker == 0xDA || marker == 0xD8 || marker == 0x00) return std::nullopt;
        if (at + 2 > bytes.size()) return std::nullopt;
        const unsigned length = BigEndian(bytes, at, 2);
        // The length counts its own two bytes, so a smaller value cannot be valid.
        if (length < 2) return std::nullopt;
        // The markers C0 to CF open a frame, except C4, C8 and CC, which share the range but hold
        // no picture size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
            // After the length (2 bytes) and the sample precision (1) comes the height, then the
            // width: the opposite order to PNG.
            const unsigned height = BigEndian(bytes, at + 3, 2), width = BigEndian(bytes, at + 5, 2);
            if (width == 0 || height == 0) return std::nullopt;
            return Vector2Int{static_cast<int>(width), static_cast<int>(height)};
        }
        // Since the length includes itself and `at` stands on it, this lands just past the
        // segment, where the next marker is due.
        at += length;
    }
    return std::nullopt;
}

/// The size that the root of an SVG gives in plain pixels; nothing when it gives none, or gives it otherwise.
std::optional<Vector2Int> SvgSize(std::string_view text) {
    const std::size_t root = text.find("<svg");
    if (root == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', root);
    // The cap bounds the text that the regular expressions must search.
    if (end == std::string_view::npos || end - root > 4096) return std::nullopt;
    const std::string tag(text.substr(root, end - root));
    const auto side = [&tag](const char* name) -> std::optional<int> {
        // The name must follow white space, so "stroke-width" is not taken for "width". The
        // doubled braces are fmt's escape for single ones. `640`, `640.0` and `640px` all give
        // 640; `12.5`, `50%` and `10em` do not match. Six digits at most keep std::stoi within an
        // int.
        const std::regex pattern(fmt::format(R"((^|\s){}\s*=\s*["']\s*([0-9]{{1,6}})(\.0*)?\s*(px)?\s*["'])", name));
        std::smatch found;
        if (!std::regex_search(tag, found, pattern)) return std::nullopt;
        const int value = std::stoi(found[2].str());
        return value > 0 ? std::optional(value) : std::nullopt;
    };
    const auto width = side("width"), height = side("height");
    if (!width || !height) return std::nullopt;
    return Vector2Int{*width, *height};
}

// Scales to 0..1 and multiplies the colour by alpha in one step: red 200 with alpha 51 gives 200 *
// 51 / 65025 = 0.157, and alpha 255 * 51 / 65025 = 0.2.
Vector4 Premultiplied(Color32 c) {
    return Vector4(c.r, c.g, c.b, 255) * (c.a / (255.0F * 255.0F));
}

// Undoes Premultiplied: 0.157 / 0.2 is 0.784, or 200 of 255. Zero alpha has no colour to recover
// and would divide by zero.
Color32 Straight(Vector4 c) {
    if (c.a <= 0) return {};
    return Color32::From({c.r / c.a, c.g / c.a, c.b / c.a, c.a});
}

/// Resamples every row to `newWidth` with a tent filter and writes it as a column, so two calls do both axes.
std::vector<Vector4> ResampleAndTranspose(const std::vector<Vector4>& source, int width, int height, int newWidth) {
    std::vector<Vector4> result(static_cast<std::size_t>(newWidth) * height);
    const float step = static_cast<float>(width) / static_cast<float>(newWidth);
    // Shrinking widens the tent to cover all the source pixels that fall into a new one; enlarging
    // keeps it at one pixel, which is linear interpolation.
    const float radius = std::max(step, 1.0F);
    for (int x = 0; x < newWidth; ++x) {
        // Pixel centres lie at half coordinates. From 4 pixels to 2, step and radius are 2, so x =
        // 0 has its centre at 0.5 and takes pixels 0, 1 and 2 with weights 0.75, 0.75 and 0.25.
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
            // Dividing by the weights' sum keeps the brightness even, also at the borders, where
            // part of the tent is cut off. The result is `height` wide and `newWidth` high.
            result[static_cast<std::size_t>(x) * height + y] = sum / total;
        }
    }
    return result;
}

// Visits only the overlap of both pictures, so `left` and `top` may be negative or beyond the
// target. `combine` gets the target's pixel first, then the source's.
template <class Combine>
void Overlay(Bitmap& target, const Bitmap& source, int left, int top, Combine combine) {
    for (int y = std::max(0, top); y < std::min(target.Height(), top + source.Height()); ++y) {
        for (int x = std::max(0, left); x < std::min(target.Width(), left + source.Width()); ++x)
            target.At(x, y) = combine(target.At(x, y), source.At(x - left, y - top));
    }
}

}  // namespace

// Negative sides become 0. The pixel count uses the members, which are declared, and so
// initialized, before `_pixels`.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = StreamOver(bytes);
    if (!stream) return std::nullopt;
    // The IMG_is tests put the stream back where it was, so the loader starts at the first byte.
    // The loaders do not close it; `stream` does.
    if (IMG_isPNG(stream.get())) return Adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return Adopt(IMG_LoadJPG_RW(stream.get()));
    // Zero on both sides sets no limit, so the SVG is drawn at its own size. Bytes of any other
    // kind fail the SVG test there.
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
    // The temporary string lives until Decode has returned, and the bitmap keeps its own copy of
    // the pixels.
    return Decode(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::optional<Bitmap> Bitmap::DecodeOutside(std::string_view bytes, int largestSide) {
    // Bytes that open as a PNG or JPEG are never drawn as an SVG, even if they contain such text.
    const bool other = !IsPng(bytes) && !bytes.starts_with("\xFF\xD8");
    if (const Stream svg = StreamOver(bytes); svg && other && IMG_isSVG(svg.get())) {
        // Drawn at its own size, or one that fits the square when it gives none that can be read beforehand.
        const std::optional<Vector2Int> own = SvgSize(bytes);
        if (own && (own->x > largestSide || own->y > largestSide)) return std::nullopt;
        return DecodeSvg(bytes, own.value_or(Vector2Int{largestSide, largestSide}));
    }
    const std::optional<Vector2Int> size = HeaderSize(bytes);
    // Tested before any decoder runs: a header of 4096 by 16 is refused at a limit of 2048,
    // however few bytes the file has.
    if (!size || size->x > largestSide || size->y > largestSide) return std::nullopt;
    const Stream stream = StreamOver(bytes);
    if (!stream) return std::nullopt;
    // The decoder is the one that the header was read for, whatever else the bytes might pass for.
    return Adopt(IsPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

bool Bitmap::OpensAsPng(std::string_view bytes) {
    return IsPng(bytes);
}

std::optional<Vector2Int> Bitmap::HeaderSize(std::string_view bytes) {
    if (IsPng(bytes)) return PngHeaderSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return JpegHeaderSize(bytes);
    return SvgSize(bytes);
}

std::optional<Vector2Int> Bitmap::PngSize(const std::filesystem::path& file) {
    std::array<char, kPngHeaderLength> header{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than the header fails the read and gives nothing.
    if (!in.read(header.data(), header.size())) return std::nullopt;
    return PngHeaderSize({header.data(), header.size()});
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
    // The surface borrows the pixels without copying or owning them; the const_cast is there
    // because SDL takes a mutable pointer.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), bitmap.Width(), bitmap.Height(), 32,
                                           bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // SDL wants a plain function pointer, so the lambda captures nothing and finds the string
    // through `data1`. It returns the count of items, not bytes, as SDL expects.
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
    // Flushing here makes a late failure, such as a full disk, show in the stream's state before
    // the test; the destructor would swallow it.
    out << bytes << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

std::string Bitmap::EncodePng() const {
    // The 0 tells SDL_image not to close the sink, which lives on Encode's stack and has no close
    // function.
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
    // The picture is encoded before WriteBytes opens the file, so a failed encoding leaves an
    // existing file untouched. The ending's case counts: ".JPG" gets a PNG.
    WriteBytes(file, ending == ".jpg" || ending == ".jpeg" ? EncodeJpg(kPhotoQuality) : EncodePng());
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    // An empty source gives a transparent picture of the size asked for; the filter needs at least
    // one pixel to weigh.
    if (IsEmpty() || result.IsEmpty()) return result;
    std::vector<Vector4> pixels(_pixels.size());
    std::ranges::transform(_pixels, pixels.begin(), Premultiplied);
    // The inner call yields the new width with rows and columns swapped, hence `_height` as the
    // outer call's width. The second swap restores the orientation.
    pixels = ResampleAndTranspose(ResampleAndTranspose(pixels, _width, _height, width), _height, width, height);
    std::ranges::transform(pixels, result._pixels.begin(), Straight);
    return result;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap result(width, height);
    // Pasting at the negated corner shifts the wanted part to the origin: for a crop at (10, 5),
    // source pixel (10, 5) lands on (0, 0). Overlay clips the rest.
    result.Paste(*this, -x, -y);
    return result;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    Overlay(*this, source, x, y, [](Color32, Color32 over) { return over; });
}

void Bitmap::Blend(const Bitmap& source, int x, int y) {
    Overlay(*this, source, x, y, [](Color32 under, Color32 over) {
        const Vector4 top = Premultiplied(over);
        // In premultiplied form the lower colour simply adds what the upper one lets through: an
        // opaque upper pixel replaces it, a fully transparent one leaves it.
        return Straight(top + Premultiplied(under) * (1 - top.a));
    });
}

void Bitmap::FlipVertically() {
    // A picture of zero width can still have a height, and At would then index an empty vector.
    if (IsEmpty()) return;
    // Swaps each row of the upper half with its mirror; the middle row of an odd height stays put.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace paxhaven

#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace paxhaven {

/// A picture in memory. Row 0 is the top one.
class Bitmap {
public:
    /// The longest side of a picture from outside the game. The largest that the game downloads is the globe's clouds,
    /// 2048 by 1024, and every device can make a texture of 2048 by 2048; a larger one could take gigabytes to decode.
    static constexpr int LargestOutsideSide = 2048;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Reads the bytes of a PNG, JPEG or SVG file. Nothing if they are none of these.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Draws an SVG as large as fits `size`, keeping its proportions. A zero side is unlimited.
    static std::optional<Bitmap> DecodeSvg(std::string_view text, Vector2Int size);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    /// Reads a PNG or JPEG that came from outside the game, as a download, only when its header gives no side longer
    /// than `largestSide`: nothing for a larger picture, which is not decoded at all, and for any other bytes. An SVG
    /// is drawn at the size its root gives in pixels, refused when that is larger, and drawn as large as fits a square
    /// of that side when its root gives none.
    static std::optional<Bitmap> DecodeOutside(std::string_view bytes, int largestSide = LargestOutsideSide);
    /// The size that the header of a PNG or JPEG gives, or the root of an SVG in pixels, read without decoding it;
    /// nothing for any other bytes.
    static std::optional<Vector2Int> HeaderSize(std::string_view bytes);
    /// Whether the bytes open with a PNG's signature and its header chunk, which is what makes them a PNG here; other
    /// bytes that only start like one are read as whatever else they are.
    static bool OpensAsPng(std::string_view bytes);
    /// The size that a PNG file's header gives, without decoding it; nothing for any other file.
    static std::optional<Vector2Int> PngSize(const std::filesystem::path& file);
    /// The magenta chequerboard that stands in for a picture that could not be read.
    static Bitmap Missing();

    std::string EncodePng() const;
    /// Makes the folder if need be. Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    /// Opaque, at that quality from 1 to 100: for photographs, which PNG stores several times larger.
    std::string EncodeJpg(int quality) const;
    /// The picture's format follows the file's ending: ".jpg" or ".jpeg" writes a JPEG of quality 85, any other a PNG.
    void Save(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2Int Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }
    /// Unchecked.
    Color32& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Color32& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    /// Filters smoothly, up or down. Transparent pixels do not darken their neighbours.
    Bitmap Resized(int width, int height) const;
    /// What lies outside this picture is transparent.
    Bitmap Cropped(int x, int y, int width, int height) const;
    /// Replaces pixels with those of `source`, whose top left corner goes to (x, y). Clips.
    void Paste(const Bitmap& source, int x, int y);
    /// Like Paste, but lays `source` over what is there.
    void Blend(const Bitmap& source, int x, int y);
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace paxhaven

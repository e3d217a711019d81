// A picture as the content bucket serves it: offers, news, liveries, airlines and the frames of a video.

#include "engine/render/bitmap.h"
#include "fuzz.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::optional<Vector2Int> header = Bitmap::HeaderSize(bytes);
    const std::optional<Bitmap> picture = Bitmap::DecodeOutside(bytes);
    if (!picture) return 0;
    // Only what the header promised is decoded, and never more than the game shows. An SVG is drawn to fit the size
    // that its root gives, or as large as fits when it gives none.
    // Bytes that only start like a PNG, with no header chunk where a PNG has it, may still be an SVG.
    const bool drawn = !Bitmap::OpensAsPng(bytes) && !bytes.starts_with("\xFF\xD8");
    const bool asPromised = !header ? drawn
                            : drawn ? picture->Width() <= header->x && picture->Height() <= header->y
                                    : picture->Size() == *header;
    if (!asPromised || picture->Width() > Bitmap::LargestOutsideSide ||
        picture->Height() > Bitmap::LargestOutsideSide) {
        std::fputs("a picture decoded at another size than its header's, or too large\n", stderr);
        std::abort();
    }
    return 0;
}

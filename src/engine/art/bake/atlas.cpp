/*
 * Packs pictures into pages row by row. Pack first lays out all the cells, tallest picture first,
 * and tracks how much of each page is used; only then are the pages made at that size and the
 * pictures pasted in.
 */
#include "engine/art/bake/atlas.h"

#include <algorithm>
#include <numeric>

namespace paxhaven {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMargin = 4;

// The picture with a margin on both sides, rounded up to a multiple of the margin: 10 pixels
// become 18, then 20.
Vector2Int CellOf(const Bitmap& picture) {
    return (picture.Size() + 3 * kMargin - 1) / kMargin * kMargin;
}

void PasteWithMargin(Bitmap& page, const Bitmap& picture, Vector2Int corner) {
    const Vector2Int end = CellOf(picture) - kMargin;
    for (int y = -kMargin; y < end.y; ++y) {
        for (int x = -kMargin; x < end.x; ++x) {
            page.At(corner.x + x, corner.y + y) =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
        }
    }
}

}  // namespace

Atlas Atlas::Pack(std::span<const Bitmap> pictures) {
    std::vector<size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return pictures[i].Height(); });

    Atlas atlas{.places = std::vector<Place>(pictures.size())};
    std::vector<Vector2Int> used;
    Vector2Int cursor;
    for (const size_t i : tallestFirst) {
        const Vector2Int cell = CellOf(pictures[i]);
        // A new row starts below everything used so far, which is the foot of the row's first and
        // tallest cell.
        if (!used.empty() && cursor.x + cell.x > kPageSide) cursor = {0, used.back().y};
        // A picture larger than a page is still placed: its page grows beyond kPageSide.
        if (used.empty() || cursor.y + cell.y > kPageSide) cursor = used.emplace_back();
        atlas.places[i] = {static_cast<int>(used.size()) - 1, cursor + kMargin};
        used.back() = glm::max(used.back(), cursor + cell);
        cursor.x += cell.x;
    }
    for (const Vector2Int& size : used) atlas.pages.emplace_back(size.x, size.y);
    for (size_t i = 0; i < pictures.size(); ++i)
        PasteWithMargin(atlas.pages[atlas.places[i].page], pictures[i], atlas.places[i].corner);
    return atlas;
}

}  // namespace paxhaven

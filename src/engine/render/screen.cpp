#include "engine/render/screen.h"

namespace paxhaven {
namespace {

// The display outlives a restart of the game, so this is no Static.
struct Display {
    Vector2Int size = Screen::kDefaultSize;
    float dpi = Screen::kDefaultDpi;
    std::optional<Rect> safeArea;
} display;

}  // namespace

Vector2Int Screen::Size() {
    return display.size;
}

float Screen::Dpi() {
    return display.dpi;
}

Rect Screen::SafeArea() {
    return display.safeArea.value_or(Rect::FromMinMax({}, display.size));
}

void Screen::SetSize(Vector2Int size) {
    display.size = glm::max(size, 1);
}

void Screen::SetDpi(float dpi) {
    display.dpi = dpi;
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    display.safeArea = area;
}

void Screen::RestoreDefaults() {
    display = {};
}

}  // namespace paxhaven

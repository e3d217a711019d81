#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

/// Keeps its bottom edge above the on-screen keyboard.
class KeyboardResponsiveRectTransform final : public UiBehaviour {
    REFLECTED(KeyboardResponsiveRectTransform, UiBehaviour);

    void Update() override;

    /// Set while the edge is raised.
    std::optional<Vector2> _originalOffsetMin;
};

}  // namespace paxhaven

#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace paxhaven {

class Canvas;
class Graphic;
class Mask;
class SceneObject;

/// A graphic, with what the canvases, groups and masks above it do to it.
struct ShownGraphic {
    static constexpr Rect kEverywhere{-1e6F, -1e6F, 2e6F, 2e6F};

    Graphic* graphic = nullptr;
    const Canvas* root = nullptr;
    /// The pixels to a unit of its canvas; 0 in the world.
    float overlayScale = 0;
    float alpha = 1;
    float greyness = 0;
    bool takesPointer = true;
    /// On the screen, what all its masks leave.
    Rect clip = kEverywhere;
    /// The innermost mask that is more than an upright rectangle on the screen.
    const Mask* mask = nullptr;

    // From back to front.
    int sortingOrder = 0;
    float nearness = 0;
    int layer = 0;
    int sequence = 0;
};

/// Lists what the canvases show, from back to front. The list is good until the scene changes.
class ShownGraphics {
public:
    void GatherOverlay();
    /// The canvases in the world that show over the interface, or all the others.
    void GatherWorld(const Matrix4& viewProjection, LayerMask layers, bool overInterface = false);

    const std::vector<ShownGraphic>& List() const { return _list; }

private:
    struct Inherited {
        ShownGraphic shown;
        bool canvasRaycasts = true;
        bool groupsBlock = true;
    };

    void Visit(const SceneObject& object, Inherited state);
    void Sort();

    std::vector<ShownGraphic> _list;
    int _layerCount = 0;
};

/// Whether a transform only moves and scales evenly, so that what it places stands square on the screen.
bool IsUpright(const Matrix4& matrix);

}  // namespace paxhaven

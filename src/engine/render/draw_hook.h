#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace paxhaven {

enum class DrawStage {
    /// Once for each frame, before the cameras: the overlay tells what of the screen it will hide (Graphics::Cover).
    Covers,
    /// Once for each camera, once its opaque meshes are sent and before anything reads their depth. Nothing is drawn
    /// here: what the World stage will draw for the same camera is made ready, while a renderer that draws on the
    /// processor is still drawing the meshes.
    PrepareWorld,
    /// Once for each camera, after its meshes. The depth buffer holds what is opaque.
    World,
    /// Once for each frame, over every camera's picture. The stencil buffer is cleared.
    Overlay,
};

struct DrawContext {
    /// Of the surface that is bound, in pixels.
    Vector2Int size;
    /// From the world to clip space. In the overlay the world is Screen's pixels, from the bottom left.
    Matrix4 viewProjection{1};
    /// Those that the camera sees.
    LayerMask layers = LayerMask::All();
};

/// A namespace-scope object through which another module draws into the frame.
///
/// On entry blending is on, for premultiplied alpha; culling, scissor, stencil and depth writes are off; the depth
/// test is on in the World stage only. The callback may leave any of these changed.
class DrawHook {
public:
    using Callback = std::function<void(const DrawContext&)>;

    DrawHook(DrawStage stage, Callback callback);

    static void Run(DrawStage stage, const DrawContext& context);
};

}  // namespace paxhaven

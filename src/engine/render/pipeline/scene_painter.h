#pragma once

#include <map>
#include <string>

#include "engine/render/lighting.h"
#include "engine/render/pipeline/lamp_map.h"
#include "engine/render/pipeline/occlusion.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/scene/layer.h"

namespace paxhaven {

/// How one camera's picture is to be made.
struct Shot {
    View view;
    Vector2Int size;
    LayerMask layers = LayerMask::All();
    /// Nothing for the sky.
    std::optional<Color> background;
    /// Seconds, for whatever moves in a shader.
    float time = 0;
    /// In the picture's pixels from the bottom left, what something opaque will cover: the picture is left out well
    /// inside it, and what shows of it stays as it would be.
    std::optional<Rect> covered;
};

/// The surfaces on which a camera's picture is built up. Each camera keeps its own, as their sizes differ.
struct ShotBuffers {
    GlTarget samples;
    /// What `samples` resolves into where it holds several samples a pixel; otherwise it is the picture itself, and
    /// this is never made.
    GlTarget picture;
    /// Half the picture's size.
    GlTarget occlusion{GlTarget::ColorOnly{}};
    /// Each half the size of the one before.
    std::array<GlTarget, 4> glow{GlTarget(GlTarget::ColorOnly{}), GlTarget(GlTarget::ColorOnly{}),
                                 GlTarget(GlTarget::ColorOnly{}), GlTarget(GlTarget::ColorOnly{})};
    /// The shadow casters of the frame before, much of which stands still.
    MergedCasters casters;
};

/// Turns a draw list into a picture: shadows, lamplight, sky, meshes, smoothed edges and the glow of lights.
class ScenePainter {
public:
    /// Lays the picture over what `destination` holds; null is the window. Leaves it bound.
    void Paint(DrawList& list, Shot shot, const Lighting& lighting, ShotBuffers& buffers, GlTarget* destination);
    /// Culls what Paint would draw, shadows included, and draws nothing: the stand-ins of the meshes it would draw
    /// are asked for (Mesh::LevelSoonFor). Needs no context.
    static void Cull(DrawList& list, Shot shot, const Lighting& lighting);

private:
    void DrawSky(const Shot& shot, const Lighting& lighting);
    /// `inPieces` flushes them a few batches at a time, for a renderer that draws on the processor.
    void DrawMeshes(std::span<const DrawBatch> batches, const Shot& shot, const Lighting& lighting, bool glows,
                    bool inPieces);
    void SpreadGlow(Vector2Int size, ShotBuffers& buffers, GlTarget& picture);
    GlProgram& ProgramFor(const DrawBatch& batch);

    ShadowMap _shadows;
    LampMap _lamps;
    Occlusion _occlusion;
    DrawBatches _visible;
    ScreenQuad _quad;
    GlProgram _sky{"engine/shaders/screen.vert", "engine/shaders/sky.frag"};
    GlProgram _glow{"engine/shaders/screen.vert", "engine/shaders/glow.frag"};
    GlProgram _composite{"engine/shaders/screen.vert", "engine/shaders/composite.frag"};
    /// By shader, and whether the surface can be weathered.
    std::map<std::pair<std::string, bool>, GlProgram> _meshPrograms;
};

/// Binds a target, or the window for null.
void BindDestination(GlTarget* destination, Vector2Int size);

}  // namespace paxhaven

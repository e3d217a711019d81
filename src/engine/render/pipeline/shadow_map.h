#pragma once

#include <optional>

#include "engine/render/gl/gl_program.h"
#include "engine/render/lighting.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/merged_casters.h"
#include "engine/render/pipeline/view_footprint.h"

namespace paxhaven {

/// The depth of the world as the sun sees it, over what a camera sees.
class ShadowMap {
public:
    /// Leaves its own surface bound.
    /// `view` is the camera's, whose footprint is covered. `merged` keeps what the camera's casters were in the frame
    /// before.
    void Draw(DrawList& list, const View& view, const ViewFootprint& footprint, const Sunlight& sun, float time,
              int texels, MergedCasters& merged);
    /// Where the sun's picture lies: from the sun into its clip space, and how wide it is in the world.
    struct Area {
        Matrix4 projection;
        float width = 0;
    };
    /// Over what the view sees and what casts a shadow there; nothing where no shadow falls.
    static std::optional<Area> AreaOf(const DrawList& list, const ViewFootprint& footprint, const Sunlight& sun,
                                      int texels);
    /// What casts a shadow into the area that the view may show, each at the level that its shadow needs. Gives where
    /// the view may show shadows, unless every caster in the area is to be drawn.
    static std::optional<ShadowReceivers> BatchCasters(DrawList& list, const View& view, const ViewFootprint& footprint,
                                                       const Sunlight& sun, const Area& area, int texels,
                                                       DrawBatches& result);
    /// Gives the program in use what lighting.glsl needs.
    void Share(GlProgram& program, int textureUnit);
    /// Off, every mesh's casters are drawn by themselves, as instances, as a reference for the merged ones. On by
    /// default.
    static void SetMergesCasters(bool merges);
    /// Off, every caster in the sun's picture is drawn, whether the view may show its shadow or not, as a reference for
    /// the casters left out. On by default.
    static void SetSparesCasters(bool spares);

private:
    void Bind(int texels);

    GlProgram _program{"engine/shaders/mesh.vert", "engine/shaders/shadow.frag"};
    GlProgram _mergedProgram{"engine/shaders/caster.vert", "engine/shaders/shadow.frag"};
    GlHandle _framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle _depth{GlHandle::Kind::Texture};
    int _texels = 0;
    DrawBatches _casters;
    Matrix4 _worldToMap{1};
    Vector4 _parameters;
};

}  // namespace paxhaven

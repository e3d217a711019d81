#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluder.h"
#include "engine/render/pipeline/draw_list.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

constexpr Vector3 kSunOverhead(0, -1, 0);

/// A unit cube, which stands in at two distances for simpler ones.
class Levels : public EngineTest {
protected:
    Levels() {
        _near->SetSimpler(_afar, 0.12F);
        _afar->SetSimpler(_further, 0.04F);
    }

    void Add(Vector3 at, Vector3 size = Vector3(1), Mesh* mesh = nullptr) {
        _list.Add(mesh ? *mesh : *_near, *_material, _values, Compose(at, Quaternion(1, 0, 0, 0), size), true);
    }
    /// The one mesh that is drawn, or null for none.
    const Mesh* Seen(const View& view) {
        _list.BatchVisible(view, _batches);
        return _batches.batches.size() == 1 ? _batches.batches.front().mesh : nullptr;
    }
    const Mesh* Shaded(const View& view, Vector3 sun = kSunOverhead) {
        _list.BatchShadowCasters(Frustum(view.ViewProjection()), sun, view, _batches);
        return _batches.batches.size() == 1 ? _batches.batches.front().mesh : nullptr;
    }

    Ref<Mesh> _near = Assets::Create<Mesh>("near", MeshData::Cube());
    Ref<Mesh> _afar = Assets::Create<Mesh>("afar", MeshData::Cube());
    Ref<Mesh> _further = Assets::Create<Mesh>("further", MeshData::Quad());
    Ref<Material> _material = Assets::Load<Material>("engine/materials/lit");
    ShaderValues _values;
    DrawList _list;
    DrawBatches _batches;
};

TEST_F(Levels, ASmallerLookingThingIsDrawnSimplerAndItsShadowSimplerStill) {
    // Seen along +Z with a field of 60 degrees, the cube's sphere fills 1.5 / depth of the height.
    const struct {
        float depth;
        Mesh* seen;
        Mesh* shaded;
    } cases[] = {
        {2, _near.Get(), _near.Get()},     {5, _near.Get(), _afar.Get()},        {10, _near.Get(), _further.Get()},
        {16, _afar.Get(), _further.Get()}, {60, _further.Get(), _further.Get()}, {0.5F, _near.Get(), _near.Get()},
    };
    const View view{.fieldOfView = 60, .nearClip = 0.1F, .aspect = 1};
    for (const auto& [depth, seen, shaded] : cases) {
        _list.Clear();
        Add({0, 0, depth});
        EXPECT_EQ(Seen(view), seen) << depth;
        EXPECT_EQ(Shaded(view), shaded) << depth;
    }

    // The same share of an orthographic view, whatever the distance; and a larger thing stays detailed for longer.
    const View flat{.position = {0, 0, -500}, .orthographicSize = 10, .aspect = 1};
    _list.Clear();
    Add({0, 0, 0});
    EXPECT_EQ(Seen(flat), _afar.Get());
    _list.Clear();
    Add({0, 0, 0}, Vector3(3));
    EXPECT_EQ(Seen(flat), _near.Get());
}

TEST_F(Levels, AShadowIsNoFinerThanTheTexelsOfItsMap) {
    // The cube's radius is 0.87: four texels of 0.01 are 0.046 of it, below which its stand-ins stray by less.
    const struct {
        float depth, texel;
        Mesh* shaded;
    } cases[] = {
        {2, 0, _near.Get()},        {2, 0.001F, _near.Get()},     {2, 0.01F, _afar.Get()},
        {2, 0.05F, _further.Get()}, {16, 0.001F, _further.Get()},  // finer texels never make it more detailed
    };
    const View view{.fieldOfView = 60, .nearClip = 0.1F, .aspect = 1};
    for (const auto& [depth, texel, shaded] : cases) {
        _list.Clear();
        Add({0, 0, depth});
        _list.BatchShadowCasters(Frustum(view.ViewProjection()), kSunOverhead, view, _batches, {}, texel);
        ASSERT_EQ(_batches.batches.size(), 1U);
        EXPECT_EQ(_batches.batches.front().mesh, shaded) << depth << " with texels " << texel;
    }
}

TEST_F(Levels, GroundTheEyeIsOverLooksAsLargeAsFromWhereItComesNearest) {
    // A ground 100 across, whose stand-in, as a tile's, is drawn while it looks smaller than 3 view heights.
    _near->SetSimpler(_afar, 3);
    const Vector3 ground(100, 1, 100);
    const struct {
        Vector3 eye;
        Mesh* seen;
    } cases[] = {
        {{0, 60, -20}, _afar.Get()},    // its middle nearer than its edge, but the ground well below
        {{0, 15, -20}, _near.Get()},    // low over it
        {{0, 0.2F, -20}, _near.Get()},  // in it
    };
    for (const auto& [eye, seen] : cases) {
        const View view{.position = eye, .rotation = FromEuler({60, 0, 0}), .fieldOfView = 60, .aspect = 1};
        _list.Clear();
        Add({0, 0, 0}, ground);
        EXPECT_EQ(Seen(view), seen) << eye.y;
    }
    // A thing of an ordinary stand-in is drawn in full while the eye is that near.
    _near->SetSimpler(_afar, 0.12F);
    const View over{.position = {0, 60, -20}, .rotation = FromEuler({60, 0, 0}), .fieldOfView = 60, .aspect = 1};
    _list.Clear();
    Add({0, 0, 0}, ground);
    EXPECT_EQ(Seen(over), _near.Get());
}

TEST_F(Levels, ATileIsAsDetailedAsItsNearestThingsLook) {
    // A ground 100 across well ahead of the eye: its middle looks 1.2 view heights large, its near edge 2.1.
    _near->SetSimpler(_afar, 1.6F);
    const View view{.position = {0, 30, -100}, .rotation = FromEuler({20, 0, 0}), .fieldOfView = 60, .aspect = 1};
    for (const bool spread : {false, true}) {
        _near->SetSpread(spread);
        _list.Clear();
        Add({0, 0, 0}, Vector3(100, 1, 100));
        EXPECT_EQ(Seen(view), spread ? _near.Get() : _afar.Get()) << spread;
    }
    // Far enough off, its near edge looks small too.
    const View far{.position = {0, 30, -400}, .rotation = FromEuler({5, 0, 0}), .fieldOfView = 60, .aspect = 1};
    _list.Clear();
    Add({0, 0, 0}, Vector3(100, 1, 100));
    EXPECT_EQ(Seen(far), _afar.Get());

    // Nor is it plainer than at its middle, off to the side of the view, where its nearest point is further away than
    // its middle is in front: it looks 0.5 there, and 0.35 where it comes nearest.
    _near->SetSimpler(_afar, 0.4F);
    const View wide{.fieldOfView = 60, .aspect = 2};
    _list.Clear();
    Add({80, 0, 60}, Vector3(20));
    EXPECT_EQ(Seen(wide), _near.Get());
}

TEST_F(Levels, WhatLiesWhollyBeneathAnOccluderIsNeitherSeenNorCastsAShadow) {
    const Ref<Occluder> roof = SceneObject::Create("Roof")->AddComponent<Occluder>();
    roof->GetTransform().SetPosition({0, 6, 0});
    roof->SetSize({20, 20});
    const Vector3 slanting = Normalized(Vector3(1, -1, 0));
    // Looking down from above, or in along X from high up and far away.
    const View above{.position = {0, 40, 0}, .rotation = FromEuler({90, 0, 0}), .orthographicSize = 30, .aspect = 1};
    const View aside{.position = {-60, 60, 0}, .rotation = FromEuler({45, 90, 0}), .fieldOfView = 30, .aspect = 1};
    const struct {
        Vector3 at;
        Vector3 sun;
        bool casts, seenFromAside;
    } cases[] = {
        {{0, 0.5F, 0}, kSunOverhead, false, false},
        {{9.8F, 0.5F, 0}, kSunOverhead, true, false},   // half in the open
        {{0, 5.8F, 0}, kSunOverhead, true, true},       // up to the roof
        {{8, 0.5F, 0}, slanting, false, false},         // its shadow falls under the roof, further in
        {{-8, 0.5F, 0}, slanting, true, true},          // the sun and the eye reach under the edge
        {{0, 0.5F, 0}, Vector3(0, 1, 0), true, false},  // no sun from below
    };
    for (const auto& [at, sun, casts, seenFromAside] : cases) {
        _list.Clear();
        Renderer::SubmitAll(_list, above, LayerMask::All());
        Add(at);
        EXPECT_EQ(Shaded(above, sun) != nullptr, casts) << at.x << ", " << at.y << " in a sun along " << sun.x;
        EXPECT_EQ(Seen(aside) != nullptr, seenFromAside) << at.x << ", " << at.y;
        EXPECT_EQ(Seen(above) != nullptr, at.y > 5 || std::abs(at.x) > 9) << at.x << ", " << at.y;
    }

    // Once the roof is hidden, everything is seen and casts its shadow again.
    roof->GetSceneObject().SetActive(false);
    _list.Clear();
    Renderer::SubmitAll(_list, above, LayerMask::All());
    Add({0, 0.5F, 0});
    EXPECT_NE(Shaded(above), nullptr);
    EXPECT_NE(Seen(above), nullptr);
}

TEST_F(Levels, ACasterWhoseShadowFallsOutOfViewIsLeftOut) {
    // Straight down from 40 high, the view sees the ground out to 23 on either side; the sun's picture covers far more.
    const View down{.position = {0, 40, 0}, .rotation = FromEuler({90, 0, 0}), .fieldOfView = 60, .aspect = 1};
    const View sun{.position = {0, 100, 0}, .rotation = FromEuler({90, 0, 0}), .orthographicSize = 200, .aspect = 1};
    const ShadowReceivers receivers{Frustum(down.ViewProjection()), 0, 0.5F, 0};
    const Vector3 slanting = Normalized(Vector3(1, -1, 0));
    const struct {
        Vector3 at, size, sun;
        bool casts;
    } cases[] = {
        {{0, 0.5F, 0}, Vector3(1), slanting, true},
        {{-40, 0.5F, 0}, Vector3(1), slanting, false},    // its shadow falls beside the view
        {{-40, 25, 0}, {1, 50, 1}, slanting, true},       // a tower out of view whose long shadow reaches into it
        {{-40, 25, 0}, {1, 50, 1}, kSunOverhead, false},  // the same at noon
        {{-24, 0.5F, 0}, {1, 1, 1}, slanting, true},      // beside the view, its shadow falls in
        {{26, 0.5F, 0}, {1, 1, 1}, slanting, false},      // and on the other side, its shadow falls further out
        {{24, 0.5F, 0}, {1, 1, 1}, kSunOverhead, true},   // within the soft edge of a shadow's lookup
        {{-32, -10, 0}, {1, 1, 1}, slanting, false},      // lower than anything in view
    };
    for (const auto& [at, size, light, casts] : cases) {
        _list.Clear();
        Add(at, size);
        _list.BatchShadowCasters(Frustum(sun.ViewProjection()), light, down, _batches, receivers);
        EXPECT_EQ(_batches.batches.size(), casts ? 1U : 0U) << at.x << ", " << at.y << " in a sun along " << light.x;
        // Without the receivers, every one of them is in the sun's picture.
        _list.BatchShadowCasters(Frustum(sun.ViewProjection()), light, down, _batches);
        EXPECT_EQ(_batches.batches.size(), 1U) << at.x << ", " << at.y;
    }
    // With no soft edge, the one just beside the view is left out.
    _list.Clear();
    Add({24, 0.5F, 0});
    _list.BatchShadowCasters(Frustum(sun.ViewProjection()), kSunOverhead, down, _batches,
                             ShadowReceivers{Frustum(down.ViewProjection()), 0, 0, 0});
    EXPECT_TRUE(_batches.batches.empty());
}

TEST_F(Levels, AnOccludingBoxHidesWhatLiesWhollyBehindIt) {
    // A wall 4 high across X = 5, from Z = -10 to 10, and a slab 2 thick at X = 30, from a height of 6.
    const Ref<Occluder> wall = SceneObject::Create("Wall")->AddComponent<Occluder>();
    wall->GetTransform().SetPosition({5.2F, 0, 0});
    wall->SetSize({0.4F, 20});
    wall->SetHeight(4);
    const Ref<Occluder> slab = SceneObject::Create("Slab")->AddComponent<Occluder>();
    slab->GetTransform().SetPosition({30, 6, 0});
    slab->SetSize({10, 10});
    slab->SetHeight(2);
    const View front{.position = {-20, 3, 0}, .rotation = FromEuler({0, 90, 0}), .fieldOfView = 60, .aspect = 1};
    const View low{.position = {-20, -1, 0}, .rotation = FromEuler({0, 90, 0}), .fieldOfView = 60, .aspect = 1};
    const Vector3 glancing = Normalized(Vector3(1, -0.3F, 0));
    const struct {
        Vector3 at;
        bool seen, casts;
    } cases[] = {
        {{20, 0.5F, 0}, false, true},  // behind it, and further than its shadow
        {{7, 0.5F, 0}, false, false},  // in its shadow too
        {{-2, 0.5F, 0}, true, true},   // in front
        {{10, 4.6F, 0}, true, true},   // above its top
        {{10, 0.5F, 13}, true, true},  // past its end
        {{30, 7, 0}, true, false},     // inside the slab: no shadow, and seen from below its base
        {{30, 7, 7}, true, true},      // beside the slab
    };
    for (const auto& [at, seen, casts] : cases) {
        _list.Clear();
        Renderer::SubmitAll(_list, front, LayerMask::All());
        Add(at);
        EXPECT_EQ(Seen(front) != nullptr, seen) << at.x << ", " << at.y << ", " << at.z;
        EXPECT_EQ(Shaded(front, glancing) != nullptr, casts) << at.x << ", " << at.y << ", " << at.z;
        // From below its base, where the faces that look down may be left out, it hides nothing.
        EXPECT_NE(Seen(low), nullptr) << at.x << ", " << at.y << ", " << at.z;
    }
}

/// Gives a mesh the stand-in `afar` below a share of 0.12 in its second step, and counts its steps.
class CountingMaker final : public LevelMaker {
public:
    CountingMaker(Ref<Mesh> mesh, Ref<Mesh> afar) : _mesh(std::move(mesh)), _afar(std::move(afar)) {}

    int steps = 0, made = 0;

private:
    bool Step() override {
        if (++steps < 2) return false;
        ++made;
        _mesh->SetSimpler(_afar, 0.12F);
        return true;
    }

    Ref<Mesh> _mesh, _afar;
};

TEST_F(Levels, StandInsMadeLaterAreMadeOnceAfterAViewFirstNeedsThemAndTheMeshIsDrawnUntilThen) {
    const View view{.fieldOfView = 60, .nearClip = 0.1F, .aspect = 1};
    const Ref<Mesh> lazy = Assets::Create<Mesh>("lazy", MeshData::Cube());
    const auto maker = std::make_shared<CountingMaker>(lazy, _afar);
    lazy->SetSimplerLater(maker, 0.2F);
    const auto seenAt = [&](float depth) {
        _list.Clear();
        Add({0, 0, depth}, Vector3(1), lazy.Get());
        return Seen(view);
    };

    // Close by, nothing is asked for, whatever time the frame spares.
    EXPECT_EQ(seenAt(5), lazy.Get());
    Mesh::MakeWaitingLevels(1);
    EXPECT_EQ(maker->made, 0);
    // Small, the mesh itself is drawn and its shadow too, until a frame has made the stand-in, once.
    EXPECT_EQ(seenAt(30), lazy.Get());
    EXPECT_EQ(Shaded(view), lazy.Get());
    EXPECT_EQ(seenAt(30), lazy.Get());
    EXPECT_EQ(maker->made, 0);
    Mesh::MakeWaitingLevels(1);
    Mesh::MakeWaitingLevels(1);
    EXPECT_EQ(maker->made, 1);
    EXPECT_EQ(seenAt(30), _afar.Get());
    EXPECT_EQ(seenAt(5), lazy.Get());
    EXPECT_EQ(maker->made, 1);
}

TEST_F(Levels, AFrameMakesStandInsInTheOrderAskedForWithinItsTimeAndAPictureMakesThemAtOnce) {
    const View view{.fieldOfView = 60, .nearClip = 0.1F, .aspect = 1};
    std::vector<Ref<Mesh>> meshes;
    std::vector<std::shared_ptr<CountingMaker>> makers;
    for (int i = 0; i < 3; ++i) {
        meshes.push_back(Assets::Create<Mesh>(fmt::format("lazy{}", i), MeshData::Cube()));
        makers.push_back(std::make_shared<CountingMaker>(meshes.back(), _afar));
        meshes.back()->SetSimplerLater(makers.back(), 0.2F);
    }
    _list.Clear();
    Add({0, 0, 30}, Vector3(1), meshes[1].Get());
    Add({2, 0, 30}, Vector3(1), meshes[0].Get());
    _list.BatchVisible(view, _batches);
    // A frame with no time to spare still takes a step.
    Mesh::MakeWaitingLevels(0);
    EXPECT_EQ(makers[1]->steps, 1);
    EXPECT_EQ(makers[0]->steps, 0);
    Mesh::MakeWaitingLevels(0);
    EXPECT_EQ(makers[1]->made, 1);
    EXPECT_EQ(makers[0]->steps, 0);
    _list.BatchVisible(view, _batches);
    Mesh::MakeWaitingLevels(0);
    Mesh::MakeWaitingLevels(0);
    EXPECT_EQ(makers[0]->made, 1);
    // One that a view needed half made is finished when a picture needs it.
    _list.Clear();
    Add({0, 0, 30}, Vector3(1), meshes[2].Get());
    _list.BatchVisible(view, _batches);
    Mesh::MakeWaitingLevels(0);
    EXPECT_EQ(makers[2]->steps, 1);
    {
        const Mesh::MakeLevelsAtOnce picture;
        EXPECT_EQ(Seen(view), _afar.Get());
    }
    EXPECT_EQ(makers[2]->steps, 2);
    EXPECT_EQ(makers[1]->steps, 2);
    Mesh::MakeWaitingLevels(1);
    EXPECT_EQ(makers[2]->made, 1);

    // Asked for directly, or while a picture is taken, they are made there and then.
    const Ref<Mesh> asked = Assets::Create<Mesh>("asked", MeshData::Cube());
    const auto askedMaker = std::make_shared<CountingMaker>(asked, _afar);
    asked->SetSimplerLater(askedMaker, 0.2F);
    EXPECT_EQ(&asked->LevelFor(0.1F), _afar.Get());
    EXPECT_EQ(askedMaker->made, 1);
    const Ref<Mesh> lazy = Assets::Create<Mesh>("lazy", MeshData::Cube());
    const auto maker = std::make_shared<CountingMaker>(lazy, _afar);
    lazy->SetSimplerLater(maker, 0.2F);
    const Mesh::MakeLevelsAtOnce picture;
    _list.Clear();
    Add({0, 0, 30}, Vector3(1), lazy.Get());
    EXPECT_EQ(Seen(view), _afar.Get());
    EXPECT_EQ(maker->made, 1);
}

TEST_F(Levels, AViewMadeReadyAheadHasTheStandInsItNeedsAndLeavesNoneForTheFrames) {
    const View view{.fieldOfView = 60, .nearClip = 0.1F};
    const struct {
        Vector3 at;
        bool needed;
    } cases[] = {
        {{0, 0, 30}, true},   {{0, 0, 7}, true},  // only its shadow is drawn small enough
        {{0, 0, 1}, true},                        // its shadow is a few of the map's texels across
        {{0, 0, -30}, false}, {{200, 0, 30}, false},
    };
    std::vector<std::shared_ptr<CountingMaker>> makers;
    std::vector<Ref<Mesh>> meshes;
    for (const auto& [at, needed] : cases) {
        meshes.push_back(Assets::Create<Mesh>(fmt::format("lazy{}", makers.size()), MeshData::Cube()));
        makers.push_back(std::make_shared<CountingMaker>(meshes.back(), _afar));
        meshes.back()->SetSimplerLater(makers.back(), 0.2F);
        const Ref<MeshRenderer> renderer = SceneObject::Create("Lazy")->AddComponent<MeshRenderer>();
        renderer->SetMesh(meshes.back());
        renderer->GetTransform().SetPosition(at);
    }

    Graphics::MakeLevelsFor(view, LayerMask::All());
    Mesh::MakeWaitingLevels(1);
    for (std::size_t i = 0; i < makers.size(); ++i) {
        EXPECT_EQ(makers[i]->made, cases[i].needed ? 1 : 0) << i;
        EXPECT_EQ(makers[i]->steps, cases[i].needed ? 2 : 0) << i;
    }
    // The first frame that draws the view draws the stand-in already.
    _list.Clear();
    Renderer::SubmitAll(_list, view, LayerMask::All());
    _list.BatchVisible(view, _batches);
    EXPECT_TRUE(
        std::ranges::any_of(_batches.batches, [&](const DrawBatch& batch) { return batch.mesh == _afar.Get(); }));
    EXPECT_FALSE(
        std::ranges::any_of(_batches.batches, [&](const DrawBatch& batch) { return batch.mesh == meshes[0].Get(); }));
}

TEST_F(Levels, AMeshCannotStandInForItself) {
    EXPECT_THROW(_further->SetSimpler(_near, 0.01F), std::invalid_argument);
    EXPECT_EQ(&_near->LevelFor(0), _further.Get());
}

}  // namespace
}  // namespace paxhaven

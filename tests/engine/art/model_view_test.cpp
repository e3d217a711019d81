#include "engine/art/model_view.h"

#include "engine/art/figure.h"
#include "engine/art/model_cache.h"
#include "engine/art/recipe/recipe_book.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Models : public EngineTest {
protected:
    Models() {
        // The jib is a named part at the top of the mast, turned by 90 degrees, so its hook at z =
        // 3 ends up at x = 3. The cabin can be switched off and is the only glass.
        WriteContent("crane.model.yaml", R"(
params: { height: 4, cabin: true }
parts:
  - { box: [1, height, 1] }
  - { if: cabin, box: 1, color: 'alpha(glass, 0.5)' }
  - name: Jib
    at: [0, height, 0]
    rotate: 90
    parts: [{ box: [1, 1, 6] }, { anchor: Hook, at: [0, 0, 3] }]
)");
    }

    Ref<ModelView> Spawn(const std::string& name, std::string_view prefab) {
        // The prefab has to be on disk before Load looks for it by name.
        WriteContent(name + ".prefab.yaml", prefab);
        return Instantiate(Assets::Load<ModelView>(name));
    }
};

TEST_F(Models, AnAuthoredChildTakesThePlaceOfItsPartAndFollowsAChangeOfParameters) {
    const Ref<ModelView> view = Spawn("site", R"(
components: { ModelView: { _model: crane, _with: { height: 7 } } }
children: [{ name: Jib, children: [{ name: Hook, children: [{ name: Load }] }] }]
)");
    // The load hangs on authored children that carry the names of the recipe's Jib and Hook. It
    // gets to (3, 7, 0) only if these take over the places of the parts, with the height of 7 from
    // the prefab.
    const Ref<SceneObject> load = view->GetSceneObject().Find("Jib/Hook/Load");
    EXPECT_LT(glm::distance(load->GetTransform().Position(), Vector3(3, 7, 0)), 1e-4F);
    // The load is the prefab's own object, and the recipe has no part of that name.
    EXPECT_FALSE(view->FindPart("Jib/Hook/Load"));
    // The body's solid, its glass cabin and the jib, in that order, which makes index 1 the glass.
    ASSERT_EQ(view->Renderers().size(), 3U);
    const Ref<MeshRenderer> glass = view->Renderers()[1];
    EXPECT_TRUE(glass->GetMaterial()->IsTransparent());

    view->SetParameters({{"height", "2"}, {"cabin", "false"}});
    EXPECT_LT(glm::distance(load->GetTransform().Position(), Vector3(3, 2, 0)), 1e-4F);
    // The renderer outlives the change and is left without a mesh once the cabin is gone.
    EXPECT_FALSE(glass->GetMesh());
}

TEST_F(Models, CopiesAndEqualRequestsShareTheirMeshesAndAPresetYieldsToItsNeighbours) {
    WriteContent("tall.preset.yaml", "{ height: 9, cabin: false }");
    const Ref<ModelView> view = Spawn("site", "components: { ModelView: { _model: crane, _with: { preset: tall } } }");
    const Ref<ModelView> copy = Instantiate(view);
    // One jib, not two: a copy must take over the child that was copied with it and not add
    // another.
    EXPECT_EQ(copy->GetSceneObject().ChildCount(), 1);
    EXPECT_EQ(copy->Renderers().at(1)->GetMesh(), view->Renderers().at(1)->GetMesh());
    // The jib's box is 1 high and sits on the mast, so the top is the height plus 1: 10 for the
    // preset's 9, and 4 for the 3 given below.
    EXPECT_FLOAT_EQ(view->GetModel()->GetBounds().Max().y, 10);

    // Only the height is replaced. The cabin stays off as the preset had it, although the recipe's
    // default is on, and so there is no glass.
    const Ref<Model> lower = view->GetModel()->With({{"height", "3"}});
    EXPECT_FLOAT_EQ(lower->GetBounds().Max().y, 4);
    EXPECT_FALSE(lower->Parts().front().glass);
}

TEST_F(Models, StillCopiesBecomeOneBody) {
    WriteContent("yard.model.yaml", "parts: [{ use: crane, still: true, repeat: { count: 3, step: [0, 9] } }]");
    const Ref<Model> yard = Assets::Load<Model>("yard");
    // Without still, each crane would bring its own jib as a separate part; here three cranes with
    // their jibs merge into the body.
    EXPECT_EQ(yard->Parts().size(), 1U);
    // The copies are set 9 apart along z, so the width is that of one crane, whose turned jib of
    // length 6 reaches 3 to the side.
    EXPECT_NEAR(yard->GetBounds().Max().x, 3, 1e-4F);
}

TEST_F(Models, AModelThatNothingShowsLetsGoOfItsMeshesAndBuildsThemAgainWhenAskedWhileAShownOneKeepsThem) {
    WriteContent("hut.model.yaml", "parts: [{ box: [4, 3, 4] }, { box: [5, 1, 5], at: [0, 3, 0] }]");
    const Ref<ModelView> crane = Spawn("site", "components: { ModelView: { _model: crane } }");
    const Ref<ModelView> hut = Spawn("shed", "components: { ModelView: { _model: hut } }");
    const Ref<Mesh> craneMesh = crane->Renderers().at(0)->GetMesh();
    const Ref<Mesh> hutMesh = hut->Renderers().at(0)->GetMesh();
    // Noted now, because the mesh will be gone when the count is compared with the rebuilt one.
    const std::size_t hutIndices = hutMesh->Data().indices.size();
    crane->GetModel()->BuildFarLevels();
    // May be empty, as the crane has little to simplify; what matters is that it is the same
    // afterwards.
    const Ref<Mesh> craneLevel = craneMesh->MadeSimpler();

    // Both models are on show, so nothing may be let go yet.
    EXPECT_EQ(Model::LetGoOfUnshown(), 0);
    DestroyImmediate(&hut->GetSceneObject());
    EXPECT_EQ(Model::LetGoOfUnshown(), 1);
    // The Ref held here does not keep the mesh alive; it turns empty when the model lets go.
    EXPECT_FALSE(hutMesh);
    ASSERT_TRUE(craneMesh);
    EXPECT_EQ(craneMesh->MadeSimpler(), craneLevel);
    EXPECT_EQ(craneMesh->MadeSimpler().Get() != nullptr, craneLevel.Get() != nullptr);

    // Showing the model again is enough to have its meshes built anew, with as many indices and
    // the same bounds as before.
    const Ref<ModelView> again = Spawn("shed", "components: { ModelView: { _model: hut } }");
    const Ref<Mesh> rebuilt = again->Renderers().at(0)->GetMesh();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->Data().indices.size(), hutIndices);
    EXPECT_FLOAT_EQ(again->GetModel()->GetBounds().Max().y, 4);
    EXPECT_EQ(Model::LetGoOfUnshown(), 0);
}

TEST_F(Models, AFaultyRecipeIsLoggedOnceAndShowsAMarker) {
    // The misspelt name is no parameter of the crane. The copy below has the same fault but must
    // not log it a second time.
    const Ref<ModelView> view = Spawn("site", "components: { ModelView: { _model: crane, _with: { hieght: 7 } } }");
    Instantiate(view);
    EXPECT_EQ(TakeErrors().size(), 1U);
    // The marker is a mesh, so a faulty model is visible in the scene and not just missing.
    EXPECT_TRUE(view->Renderers().at(0)->GetMesh());
}

TEST_F(Models, ACrowdWearsManyColoursOnFewMeshes) {
    std::set<Mesh*> meshes;
    std::set<std::string> outfits;
    for (int person = 0; person < 200; ++person) {
        const Ref<Figure> figure = SceneObject::Create("Passenger")->AddComponent<Figure>();
        figure->SetPerson(person);
        // Every second person carries luggage, so figures with and without it are both among the
        // meshes counted.
        figure->SetHasLuggage(person % 2 == 0);
        const Ref<MeshRenderer> renderer = figure->GetComponent<MeshRenderer>();
        meshes.insert(renderer->GetMesh().Get());
        // The colours are read from the renderer's own values, which is how figures on one mesh
        // can differ; the two are joined to count pairs.
        outfits.insert(renderer->Values().GetColor("_Paint1").ToHex() + renderer->Values().GetColor("_Paint2").ToHex());
    }
    EXPECT_EQ(meshes.size(), 12U);
    EXPECT_GT(outfits.size(), 50U);
}

TEST_F(Models, FromAfarACrowdIsFewerMeshesOfAFractionOfTheTriangles) {
    std::set<Mesh*> near, farthest;
    for (int person = 0; person < 60; ++person) {
        const Ref<Figure> figure = SceneObject::Create("Passenger")->AddComponent<Figure>();
        figure->SetPerson(person);
        figure->SetHasLuggage(person % 2 == 0);
        Mesh& mesh = *figure->GetComponent<MeshRenderer>()->GetMesh();
        near.insert(&mesh);
        // A figure that fills the view is drawn with the full mesh itself, not with a copy.
        EXPECT_EQ(&mesh.LevelFor(1), &mesh);
        std::size_t triangles = mesh.Data().TriangleCount();
        // Each level must have strictly fewer triangles than the one before, or switching to it
        // would gain nothing.
        for (const Mesh* level = mesh.Simpler().Get(); level; level = level->Simpler().Get()) {
            EXPECT_LT(level->Data().TriangleCount(), triangles);
            triangles = level->Data().TriangleCount();
        }
        // A share of 0 asks for the last level, which may have at most a third of the triangles.
        Mesh& far = mesh.LevelFor(0);
        farthest.insert(&far);
        EXPECT_LE(far.Data().TriangleCount() * 3, mesh.Data().TriangleCount());
    }
    EXPECT_EQ(near.size(), 12U);
    // Different figures must end up on the same mesh from afar: 12 up close become 6 or fewer.
    EXPECT_LE(farthest.size(), 6U);
}

TEST_F(Models, WideSceneryIsTilesThatHoldAllItsTrianglesAndSimplifyByThemselves) {
    WriteContent("orchard.model.yaml", R"(
parts:
  - { rect: 2000, color: grass }
  - { cylinder: [1, 4], sides: 12, repeat: { count: 40, step: [25, 0], centered: true }, color: bark }
  - { box: [4, 1, 4], bevel: 0.2, at: [0, 30], repeat: { count: 40, step: [25, 0], centered: true }, color: 'alpha(glass, 0.5)' }
)");
    // Built straight from the recipe, without a Model or tiles, to have a triangle count to
    // compare with.
    const Geometry built = RecipeBook().Build("orchard").front().geometry;
    // Built from the recipe, then loaded from the model cache by the next start.
    const std::filesystem::path entries = TempFolder() / "model-cache";
    ModelCache::SetFolder(entries);
    // The first round builds and fills the cache and the second loads from it; both must pass the
    // same checks.
    for (int start = 0; start < 2; ++start) {
        if (start > 0) {
            Restart();
            ModelCache::SetFolder(entries);
        }
        const Model::Part& body = Assets::Load<Model>("orchard")->Parts().front();
        for (const Ref<Mesh>& whole : {body.solid, body.glass}) {
            ASSERT_TRUE(whole);
            ASSERT_GE(whole->Tiles().size(), 4U);
            // The whole has no simpler level, as each tile chooses its own.
            EXPECT_FALSE(whole->Simpler());
            // The tiles hold the triangles; the whole keeps no copy of them, only bounds that take in every tile.
            EXPECT_TRUE(whole->Data().IsEmpty()) << start;
            std::size_t triangles = 0;
            for (const Ref<Mesh>& tile : whole->Tiles()) {
                triangles += tile->Data().TriangleCount();
                EXPECT_TRUE(tile->Tiles().empty());
                // If the lesser of the two corners is the whole's, the tile does not reach beyond
                // it; the next line does the same for the upper corner.
                EXPECT_EQ(glm::min(tile->GetBounds().Min(), whole->GetBounds().Min()), whole->GetBounds().Min());
                EXPECT_EQ(glm::max(tile->GetBounds().Max(), whole->GetBounds().Max()), whole->GetBounds().Max());
            }
            // The sum shows that no triangle was lost or doubled where the ground was cut into
            // tiles.
            EXPECT_EQ(triangles, built.ToMesh(whole == body.glass).TriangleCount()) << start;
        }
    }
    const Model::Part& body = Assets::Load<Model>("orchard")->Parts().front();
    // A tile of trees 240 m across that fills half the view is simplified, as each tree in it looks small; one that
    // fills the view many times over is not.
    Mesh& tile = **std::ranges::max_element(body.solid->Tiles(), {},
                                            [](const Ref<Mesh>& each) { return each->Data().TriangleCount(); });
    EXPECT_LT(tile.LevelFor(0.5F).Data().TriangleCount(), tile.Data().TriangleCount());
    EXPECT_EQ(&tile.LevelFor(20), &tile);
}

TEST_F(Models, ALargeModelWhoseSimplerShapeStraysLittleDrawsItSoonerThanOneThatLosesAPart) {
    constexpr std::string_view kHall = R"(
parts:
  - { box: [40, 6, 20] }
  - { cylinder: [0.3, 1], sides: 24, at: [0, 6, 0], repeat: { count: 40, step: [1, 0], centered: true } }
)";
    WriteContent("hall.model.yaml", kHall);
    // The sign exists only while far is below 1, so the hangar's simpler shape loses a whole part
    // where the hall's merely gets coarser.
    WriteContent("hangar.model.yaml", std::string(kHall) + "  - { if: far < 1, box: [30, 3, 0.2], at: [0, 2, 10] }\n");
    const auto triangles = [](Mesh& mesh, float share) { return mesh.LevelFor(share).Data().TriangleCount(); };
    Mesh& hall = *Assets::Load<Model>("hall")->Parts().front().solid;
    Mesh& hangar = *Assets::Load<Model>("hangar")->Parts().front().solid;
    // Where it fills half the view, the hall's vents with fewer sides are not seen; the hangar's missing sign would be.
    EXPECT_LT(triangles(hall, 0.5F), triangles(hall, 2));
    // At half the view the hangar must still be drawn in full; it gives way only when it is much
    // smaller, at 0.1.
    EXPECT_EQ(triangles(hangar, 0.5F), triangles(hangar, 2));
    EXPECT_LT(triangles(hangar, 0.1F), triangles(hangar, 2));
    // Up close both are whole, and neither grows as it looks smaller.
    for (Mesh* mesh : {&hall, &hangar}) {
        EXPECT_EQ(&mesh->LevelFor(5), mesh);
        // Goes from 2 down to about 0.001 in steps of a fifth and compares neighbouring shares, so
        // a level with more triangles than the one before it would show up anywhere on the way.
        for (float share = 2; share > 0.001F; share *= 0.8F)
            EXPECT_LE(triangles(*mesh, share * 0.8F), triangles(*mesh, share)) << share;
    }
}

TEST_F(Models, TheStandInsOfAModelAreBuiltTogetherWhenAViewFirstNeedsOneAndAreTheSameAsAskedForAtOnce) {
    WriteContent("orchard.model.yaml", R"(
params: { trees: 40 }
parts:
  - { rect: 2000, color: grass }
  - { cylinder: [1, 4], sides: 12, repeat: { count: trees, step: [25, 0], centered: true }, color: bark }
  - name: Gate
    at: [0, 0, 30]
    parts: [{ cylinder: [0.5, 3], sides: 24 }]
)");
    const Ref<Model> orchard = Assets::Load<Model>("orchard");
    const std::vector<Model::Part>& parts = orchard->Parts();
    // Asks for the 40 trees that are the default anyway, so both models have the same shape and
    // can be compared tile by tile.
    const std::vector<Model::Part>& copy = orchard->With({{"trees", "40"}})->Parts();
    ASSERT_EQ(parts.size(), 2U);
    ASSERT_EQ(copy.size(), 2U);
    const std::vector<Ref<Mesh>>& tiles = parts.front().solid->Tiles();
    ASSERT_GE(tiles.size(), 4U);
    Mesh& gate = *parts.back().solid;

    // Asked for by a view, a tile is drawn up close until a frame has built the model from afar.
    Mesh& tile = *tiles.front();
    // The first request only registers the need and returns the tile itself, so drawing does not
    // wait for the levels.
    EXPECT_EQ(&tile.LevelSoonFor(0.01F), &tile);
    // Takes the place of the frame that builds what was asked for.
    Mesh::MakeWaitingLevels(1);
    Mesh& farTile = tile.LevelSoonFor(0.01F);
    EXPECT_LT(farTile.Data().TriangleCount(), tile.Data().TriangleCount());
    // That built the other tiles' and the moving part's at the same time.
    EXPECT_LT(gate.LevelSoonFor(0.01F).Data().TriangleCount(), gate.Data().TriangleCount());
    for (const Ref<Mesh>& each : tiles) {
        Mesh& drawn = each->LevelSoonFor(0.01F);
        // Once built, both ways of asking must lead to the very same mesh.
        EXPECT_EQ(&drawn, &each->LevelFor(0.01F));
    }

    // The same recipe whose levels are asked for outright, with no frame between, gives the same stand-ins.
    const std::vector<Ref<Mesh>>& copyTiles = copy.front().solid->Tiles();
    ASSERT_EQ(copyTiles.size(), tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // One share from afar, one in between and one up close, so that the choice of level is
        // compared as well as its shape.
        for (const float share : {0.01F, 0.3F, 3.0F}) {
            EXPECT_EQ(copyTiles[i]->LevelFor(share).Data().TriangleCount(),
                      tiles[i]->LevelSoonFor(share).Data().TriangleCount())
                << i << " at " << share;
        }
    }
    EXPECT_EQ(copy.back().solid->LevelFor(0.01F).Data().TriangleCount(),
              gate.LevelSoonFor(0.01F).Data().TriangleCount());
}

TEST_F(Models, AModelThatSimplifiesLittleKeepsOneMesh) {
    const Ref<Model> crane = Assets::Load<Model>("crane");
    for (const Model::Part& part : crane->Parts()) {
        // The crane consists of plain boxes, which leave no triangles to save, so a second level
        // would only cost memory.
        if (part.solid) EXPECT_FALSE(part.solid->Simpler()) << part.name;
    }
}

}  // namespace
}  // namespace paxhaven

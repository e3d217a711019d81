/*
 * Builds models, starts the engine again on the same cache folder and checks that what comes back
 * equals what was built. Entries are told apart as kept or rewritten by their file dates, which
 * BuildAll sets back so that a later write stands out. The tests then change a recipe, damage
 * entry files or put a folder in front, and check that the models concerned are built again with
 * the right meshes while others are left alone. Most follow one order: build, alter, StartAgain,
 * load, compare.
 */
#include "engine/art/model_cache.h"

#include <functional>

#include "engine/art/model.h"
#include "engine/assets/assets.h"
#include "engine/io/content_folders.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

/// Everything a model is drawn with: each part's meshes and their stand-ins from afar.
std::vector<MeshData> MeshesOf(const std::string& recipe) {
    std::vector<MeshData> meshes;
    for (const Model::Part& part : Assets::Load<Model>(recipe)->Parts()) {
        for (const Ref<Mesh>& mesh : {part.solid, part.glass}) {
            // A part may lack its solid or its glass mesh.
            if (!mesh) continue;
            meshes.push_back(mesh->Data());
            for (const float share : {0.1F, 0.03F, 0.01F}) meshes.push_back(mesh->LevelFor(share).Data());
        }
    }
    return meshes;
}

// Compares vertices and indices exactly and in order, with no tolerance: a loaded mesh must be the
// built one and not merely look like it.
bool Same(const std::vector<MeshData>& one, const std::vector<MeshData>& other) {
    return std::ranges::equal(one, other, [](const MeshData& a, const MeshData& b) {
        return a.vertices == b.vertices && a.indices == b.indices;
    });
}

class ModelCacheTest : public EngineTest {
protected:
    ModelCacheTest() {
        // The mast is used by the crane and the shed stands by itself, so a change to the mast
        // must reach one model and spare the other.
        WriteContent("mast.model.yaml",
                     "params: { height: 3 }\nparts: [{ cylinder: [0.4, height], sides: 24, bevel: 0.05 }]\n");
        WriteContent("crane.model.yaml", R"(
params: { height: 6 }
parts:
  - { use: mast, with: { height: height } }
  - name: Jib
    at: [0, height, 0]
    parts: [{ box: [1, 1, 8], bevel: 0.1 }, { box: [0.6, 0.6, 0.6], color: 'alpha(glass, 0.5)' }]
)");
        WriteContent("shed.model.yaml", "parts: [{ box: [6, 3, 4], bevel: 0.2 }, { cylinder: [0.3, 4], sides: 24 }]\n");
        ModelCache::SetFolder(Entries());
    }

    /// Quits and starts again on the same cache.
    void StartAgain() {
        // The folder is named again after the restart, so that the new run finds the entries that
        // the last one left there.
        Restart();
        ModelCache::SetFolder(Entries());
    }

    fs::path Entries() const { return TempFolder() / "model-cache"; }

    /// Builds the models with their stand-ins, and dates every entry back an hour, so that one written again shows.
    std::map<std::string, std::vector<MeshData>> BuildAll() {
        std::map<std::string, std::vector<MeshData>> meshes;
        // Loading comes before the dating, since it is loading that writes the entries.
        for (const std::string recipe : {"crane", "shed"}) meshes[recipe] = MeshesOf(recipe);
        for (const auto& entry : fs::directory_iterator(Entries()))
            fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
        return meshes;
    }

    /// The names of the entries written in the last hour.
    std::set<std::string> Rewritten() const {
        // The limit of half an hour lies between the two cases: entries dated back by BuildAll are
        // an hour old, and those written since are moments old.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Entries()))
            if (entry.last_write_time() > fs::file_time_type::clock::now() - std::chrono::minutes(30))
                names.insert(entry.path().filename().string());
        return names;
    }

    /// The model's two entries: up close and from afar.
    std::set<std::string> EntriesOf(const std::string& recipe) const {
        // Both entries of a model share a stem and differ in extension, so finding one names the
        // other.
        const std::string stem = fs::path(FindEntry(recipe, "model")).stem().string();
        return {stem + ".model", stem + ".far"};
    }

    // Searches the contents, because the file names do not have to reveal the recipe. An entry
    // also names the recipes that its model uses, so asking for the mast would find the crane's
    // entry. Gives an empty string if nothing matches.
    std::string FindEntry(const std::string& recipe, std::string_view kind) const {
        for (const auto& entry : fs::directory_iterator(Entries())) {
            const std::string bytes = ReadFile(entry.path());
            if (entry.path().extension() == fmt::format(".{}", kind) &&
                bytes.find(recipe + ".model.yaml") != std::string::npos)
                return entry.path().string();
        }
        return {};
    }
};

TEST_F(ModelCacheTest, AStartLoadsWhatWasBuiltAndAChangedRecipeRebuildsOnlyTheModelsMadeOfIt) {
    const auto built = BuildAll();
    // Two models with two entries each; the mast, never loaded by itself, has none.
    ASSERT_EQ(std::distance(fs::directory_iterator(Entries()), {}), 4);

    StartAgain();
    for (const auto& [recipe, meshes] : built) EXPECT_TRUE(Same(MeshesOf(recipe), meshes)) << recipe;
    // Checked after the meshes were loaded, as a rebuild would have happened then.
    EXPECT_TRUE(Rewritten().empty());

    // The crane is made of the mast: a taller mast rebuilds the crane, up close and from afar, and not the shed.
    WriteContent("mast.model.yaml",
                 "params: { height: 3 }\nparts: [{ cylinder: [0.4, height + 2], sides: 24, bevel: 0.05 }]\n");
    StartAgain();
    // The crane hands its height of 6 to the mast, which now adds 2. The top is therefore at 8,
    // above the jib that still sits at 6.
    EXPECT_FLOAT_EQ(Assets::Load<Model>("crane")->GetBounds().Max().y, 8);
    EXPECT_TRUE(Same(MeshesOf("shed"), built.at("shed")));
    EXPECT_FALSE(Same(MeshesOf("crane"), built.at("crane")));
    EXPECT_EQ(Rewritten(), EntriesOf("crane"));
}

TEST_F(ModelCacheTest, AMeshLoadedIsCopiedOutOfItsEntryWhenFirstReadWithTheBoxThatItWasBuiltWith) {
    const auto built = BuildAll();
    // Collects the meshes in the order of the parts, solid before glass, so that lists from two
    // runs can be compared by index.
    const auto meshes = [] {
        std::vector<Ref<Mesh>> all;
        for (const Model::Part& part : Assets::Load<Model>("crane")->Parts())
            for (const Ref<Mesh>& mesh : {part.solid, part.glass})
                if (mesh) all.push_back(mesh);
        return all;
    };
    // Kept as plain vectors, so that the comparison does not depend on meshes of the run that
    // StartAgain ends.
    std::vector<std::pair<Vector3, Vector3>> boxes;
    for (const Ref<Mesh>& mesh : meshes()) boxes.emplace_back(mesh->GetBounds().Min(), mesh->GetBounds().Max());
    // The mast is one solid mesh, and the jib has a solid and a glass one.
    ASSERT_EQ(boxes.size(), 3U);

    StartAgain();
    const std::vector<Ref<Mesh>> loaded = meshes();
    ASSERT_EQ(loaded.size(), boxes.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // The bounds are read while the vertices still wait in the entry, so they must come from
        // what was stored and not from going through the mesh.
        EXPECT_TRUE(loaded[i]->IsReadLater()) << i;
        EXPECT_EQ(loaded[i]->GetBounds().Min(), boxes[i].first) << i;
        EXPECT_EQ(loaded[i]->GetBounds().Max(), boxes[i].second) << i;
    }
    // Replaced meanwhile, as another build of the game would write it, the entry still gives what was checked.
    WriteFileAtomically(FindEntry("crane", "model"), "paxhaven model\n");
    EXPECT_TRUE(Same(MeshesOf("crane"), built.at("crane")));
    // MeshesOf has called Data on them just before, and that first reading makes the copy.
    for (const Ref<Mesh>& mesh : loaded) EXPECT_FALSE(mesh->IsReadLater());
}

TEST_F(ModelCacheTest, AModelOfManySmallThingsLoadedIsSimplifiedWhereTheyLookSmallAsWhenItWasBuilt) {
    std::string bushes = "detail: 2\nparts:\n";
    // Sets the bushes 5 apart in x, with z going round 0, 3 and 6; bush 4 stands at (20, 0, 3).
    // The doubled braces are how fmt writes a single one.
    for (int bush = 0; bush < 8; ++bush)
        bushes += fmt::format("  - {{ cylinder: [0.8, 1.5], sides: 48, bevel: 0.1, at: [{}, 0, {}] }}\n", 5 * bush,
                              3 * (bush % 3));
    WriteContent("bushes.model.yaml", bushes);
    // Where each level of the body is drawn in place of the one before.
    const auto shares = [] {
        std::vector<float> below;
        const Ref<Mesh>& body = Assets::Load<Model>("bushes")->Parts().front().solid;
        // Goes down the chain of levels and notes for each the share below which the next one
        // takes over; the last level has no successor and adds nothing.
        for (const Mesh* level = body.Get(); level && level->Simpler(); level = level->Simpler().Get())
            below.push_back(level->SimplerBelow());
        return below;
    };
    const std::vector<float> built = shares();
    // Without at least one level, two empty lists would be equal and the comparison below would
    // show nothing.
    ASSERT_FALSE(built.empty());
    StartAgain();
    EXPECT_EQ(shares(), built);
}

TEST_F(ModelCacheTest, AnEntryFromAfarHoldsOnlyTheLevelsThatAreDrawnAsStandIns) {
    WriteContent("crate.model.yaml", "parts: [{ box: 1 }]\n");
    BuildAll();
    // BuildAll covers only the crane and the shed, so the crate has to be built here before its
    // entry from afar can be loaded.
    MeshesOf("crate");
    // Of each part, solid and glass, how many levels are stored, and how many stand-ins the mesh has.
    const auto stored = [](const std::string& recipe) {
        std::vector<std::size_t> counts;
        const BuiltFarLevels levels = ModelCache::LoadFar(recipe, {}).value();
        for (const auto& part : levels.parts)
            for (const auto& side : part)
                counts.push_back(std::ranges::count_if(side, [](const MeshData& level) { return !level.IsEmpty(); }));
        return counts;
    };
    const auto standIns = [](const std::string& recipe) {
        std::vector<std::size_t> counts;
        for (const Model::Part& part : Assets::Load<Model>(recipe)->Parts()) {
            for (const Ref<Mesh>& mesh : {part.solid, part.glass}) {
                std::size_t count = 0;
                // A missing mesh counts as 0 and is not skipped, which keeps this list in step
                // with the one from the entry, where each part has two sides.
                for (const Mesh* level = mesh ? mesh->MadeSimpler().Get() : nullptr; level;
                     level = level->MadeSimpler().Get())
                    ++count;
                counts.push_back(count);
            }
        }
        return counts;
    };
    // A plain box is the same from afar; the shed's bevel and round post are simpler, but its third level is its
    // second again.
    EXPECT_EQ(stored("crate"), std::vector<std::size_t>({0, 0}));
    EXPECT_EQ(stored("shed"), standIns("shed"));
    EXPECT_EQ(stored("crane"), standIns("crane"));
    EXPECT_GT(standIns("shed").front(), 0U);
    EXPECT_LT(standIns("shed").front(), 3U);
}

TEST_F(ModelCacheTest, AnEntryThatIsDamagedCutShortOrFromAnotherBuildIsBuiltAgain) {
    const std::map<std::string, std::function<void(std::string&)>> damages = {
        {"a byte of a mesh", [](std::string& bytes) { bytes[bytes.size() - 100] ^= 0x40; }},
        {"the last byte", [](std::string& bytes) { bytes.back() ^= 0x01; }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"another build", [](std::string& bytes) { bytes[bytes.find('\n') + 13] ^= 0x01; }},
        {"a recipe's fingerprint",
         [](std::string& bytes) {
             // The file's name, where it was found, then the fingerprint's length and the fingerprint.
             const std::size_t found = bytes.find("mast.model.yaml", bytes.find("mast.model.yaml") + 1);
             bytes[found + std::string_view("mast.model.yaml").size() + 9] ^= 0x01;
         }},
        {"a recipe found elsewhere", [](std::string& bytes) { bytes[bytes.find("/content/mast.model.yaml")] = '.'; }},
    };
    const auto built = BuildAll();
    for (const auto& [damage, apply] : damages) {
        for (const std::string kind : {"model", "far"}) {
            // The entry is looked up before it is changed, because FindEntry goes by the contents
            // that the damage may destroy.
            const fs::path entry = FindEntry("crane", kind);
            ASSERT_FALSE(entry.empty());
            std::string bytes = ReadFile(entry);
            apply(bytes);
            WriteFileAtomically(entry, bytes);
        }
        StartAgain();
        EXPECT_TRUE(Same(MeshesOf("crane"), built.at("crane"))) << damage;
        EXPECT_TRUE(Same(MeshesOf("shed"), built.at("shed"))) << damage;
        // The shed's entries must keep their old date: damage to one model does not cost another
        // its cache.
        EXPECT_EQ(Rewritten(), EntriesOf("crane")) << damage;
        // Dates the rewritten entries back, so that the next damage starts from whole entries that
        // count as old.
        BuildAll();
    }
}

TEST_F(ModelCacheTest, AByteDamagedAnywhereInAMeshOfManyPagesHasTheModelBuiltAgain) {
    // Its meshes are read and checked a piece at a time.
    std::string posts = "parts:\n";
    for (int post = 0; post < 12; ++post)
        posts += fmt::format("  - {{ cylinder: [0.5, 6], sides: 96, bevel: 0.05, at: [{}, 0, 0] }}\n", 2 * post);
    WriteContent("tower.model.yaml", posts);
    const std::vector<MeshData> built = MeshesOf("tower");
    const fs::path entry = FindEntry("tower", "model");
    // Makes sure that the entry is large enough to be read in several pieces; a smaller one would
    // leave that path untested.
    ASSERT_GT(fs::file_size(entry), 128U * 1024);
    StartAgain();
    EXPECT_TRUE(Same(MeshesOf("tower"), built));
    // Shares of the file's length, from near its start to almost its last byte.
    for (const double at : {0.05, 0.3, 0.55, 0.8, 0.999}) {
        // Reads the entry that the previous round wrote anew, so just one byte is wrong at a time.
        std::string bytes = ReadFile(entry);
        bytes[static_cast<std::size_t>(at * static_cast<double>(bytes.size()))] ^= 0x10;
        WriteFileAtomically(entry, bytes);
        StartAgain();
        EXPECT_TRUE(Same(MeshesOf("tower"), built)) << at;
        // The right meshes alone could come from a rebuild that left the bad file in place; this
        // shows that the file was replaced as well.
        EXPECT_NE(ReadFile(entry), bytes) << at;
    }
}

TEST_F(ModelCacheTest, ARecipeFoundInAFolderPutInFrontSinceIsBuiltAgainInTheSameRun) {
    BuildAll();
    ASSERT_TRUE(ModelCache::Load("crane", {}));
    // Where the files were found is kept for the run, and looked for again once the folders change.
    const fs::path front = TempFolder() / "front";
    // The copy has the same text, so the only difference is where the recipe is found.
    WriteFileAtomically(front / "mast.model.yaml", ReadFile(TempFolder() / "content" / "mast.model.yaml"));
    ContentFolders::AddOverlay(front);
    EXPECT_FALSE(ModelCache::Load("crane", {}));
    EXPECT_FALSE(ModelCache::LoadFar("crane", {}));
    // The shed does not use the mast, so its entry stays valid although the folders changed.
    EXPECT_TRUE(ModelCache::Load("shed", {}));
}

}  // namespace
}  // namespace paxhaven

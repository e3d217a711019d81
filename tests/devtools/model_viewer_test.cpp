/*
 * Checks how the model viewer finds art on disk and how it shows a chosen picture. The tree tests
 * write small files under a temporary folder, read them into nested folders and filter that tree
 * by a search text. The scene tests build a viewer from prefab text and work through the single
 * ModelViewerObjectHolder, whose choice of picture the texture panel follows. Files in the tree
 * are told apart by their names, so the tests give them all the same contents.
 */
#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "devtools/model_viewer/model_viewer_scene.h"
#include "devtools/model_viewer/model_viewer_tree.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class ModelViewerTree : public EngineTest {
protected:
    // The parents are made first, since opening a file does not create them. The stream is a
    // temporary that closes at the end of its statement, so the contents are written before the
    // tree is read.
    void Touch(const std::filesystem::path& relative) {
        const std::filesystem::path file = TempFolder() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "shapes: []\n";
    }

    const ModelViewerFolder* Find(const ModelViewerFolders& folders, std::string_view name) {
        // Only this one level is searched. The pointer belongs to the list passed in, so the list
        // must outlive it; null means no such folder.
        for (const Ptr<ModelViewerFolder>& folder : folders)
            if (folder->Name() == name) return folder.get();
        return nullptr;
    }

    // The second path is the base that addresses are counted from, which is why they begin with
    // art/.
    ModelViewerFolders Read() { return ModelViewerLoader::GetFoldersTreeList(TempFolder() / "art", TempFolder()); }
};

TEST_F(ModelViewerTree, ListsTheFoldersThatHoldRecipesOrOtherFolders) {
    Touch("art/vehicles/Tail.MODEL.yaml");
    Touch("art/vehicles/wing.model.yaml");
    Touch("art/vehicles/Decal.PNG");
    Touch("art/vehicles/notes.txt");
    Touch("art/signs/advert.svg");
    Touch("art/signs/photo.jpg");
    Touch("art/notes/readme.txt");
    // holder has a folder inside and is kept, but that folder is empty and is itself left out.
    std::filesystem::create_directories(TempFolder() / "art/holder/empty");
    Touch("art/aircraft/parts/engine.model.yaml");
    Touch("art/top.model.yaml");

    const ModelViewerFolders folders = Read();
    EXPECT_FALSE(Find(folders, "notes"));
    const ModelViewerFolder* holder = Find(folders, "holder");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->SubFolders.empty());

    const ModelViewerFolder* vehicles = Find(folders, "vehicles");
    ASSERT_TRUE(vehicles);
    std::vector<std::string> names;
    for (const ModelViewerFile& file : vehicles->Files) names.push_back(file.Name());
    // The order of a directory listing is not fixed, so the names are sorted; capitals come before
    // small letters.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Decal.PNG", "Tail.MODEL.yaml", "wing.model.yaml"}));
    for (const ModelViewerFile& file : vehicles->Files) {
        // Only the extension in lower case makes a picture.
        EXPECT_FALSE(file.IsTexture()) << file.Name();
        if (file.Name() == "wing.model.yaml") EXPECT_EQ(file.ModelAddress(), "art/vehicles/wing");
    }

    // The game's other pictures are pictures too, each addressed without its ending.
    const ModelViewerFolder* signs = Find(folders, "signs");
    ASSERT_TRUE(signs);
    ASSERT_EQ(signs->Files.size(), 2U);
    for (const ModelViewerFile& file : signs->Files) {
        EXPECT_TRUE(file.IsTexture()) << file.Name();
        EXPECT_EQ(file.TextureAddress(), "art/signs/" + file.Name().substr(0, file.Name().rfind('.')));
    }

    const ModelViewerFolder* aircraft = Find(folders, "aircraft");
    ASSERT_TRUE(aircraft);
    ASSERT_EQ(aircraft->SubFolders.size(), 1U);
    EXPECT_EQ(aircraft->SubFolders[0]->Files.at(0).FilePath(), "art/aircraft/parts/engine.model.yaml");
}

TEST_F(ModelViewerTree, AMissingRootIsLoggedAndGivesNothing) {
    EXPECT_TRUE(ModelViewerLoader::GetFoldersTreeList(TempFolder() / "nowhere", TempFolder()).empty());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(ModelViewerTree, ASearchKeepsTheWayToMatchingFilesAndFoldersNamedLikeIt) {
    Touch("art/aircraft/parts/Wing_left.model.yaml");
    Touch("art/aircraft/parts/engine.model.yaml");
    Touch("art/aircraft/body.model.yaml");
    Touch("art/wings/flap.model.yaml");
    Touch("art/vehicles/truck.model.yaml");
    ModelViewerFolders folders = Read();

    // The search ignores case: WING finds Wing_left and wings. vehicles has neither a matching
    // name nor a matching file and drops out, so two folders are left.
    const ModelViewerFolders found = ModelViewerLoader::Filter(folders, "WING");
    ASSERT_EQ(found.size(), 2U);
    const ModelViewerFolder* aircraft = Find(found, "aircraft");
    ASSERT_TRUE(aircraft);
    EXPECT_TRUE(aircraft->IsExpanded);
    // body.model.yaml does not match, so the folder is here for its subfolder parts alone, and
    // both are expanded to show the file found.
    EXPECT_TRUE(aircraft->Files.empty());
    ASSERT_EQ(aircraft->SubFolders.size(), 1U);
    EXPECT_TRUE(aircraft->SubFolders[0]->IsExpanded);
    ASSERT_EQ(aircraft->SubFolders[0]->Files.size(), 1U);
    EXPECT_EQ(aircraft->SubFolders[0]->Files[0].Name(), "Wing_left.model.yaml");
    // Matched by its name alone: folded, and empty.
    const ModelViewerFolder* wings = Find(found, "wings");
    ASSERT_TRUE(wings);
    EXPECT_FALSE(wings->IsExpanded);
    EXPECT_TRUE(wings->Files.empty());

    // The tree searched is left as it was, and an empty search gives it back whole.
    EXPECT_EQ(ModelViewerLoader::Filter(folders, "").size(), folders.size());
    // parts still holds both files, one of which the result left out, so filtering must not remove
    // anything from the tree it is given.
    EXPECT_EQ(Find(folders, "aircraft")->SubFolders.at(0)->Files.size(), 2U);
}

class ModelViewerScene : public EngineTest {
protected:
    /// The viewer's holder of what is shown, with its texture panel, once or twice.
    Ref<SceneObject> Viewer(int holders) {
        // This text is put in as an argument, so its braces are single, while those in the format
        // string around it are doubled. One object, $picture, fills three of the fields.
        constexpr std::string_view holder =
            "{ _info: $info, _textureInfo: $picture, _camera: $pivot, _view: $camera, _files: $picture, _card: "
            "$picture }";
        std::string text = "children:\n";
        // The count goes down with each name: 1 gives First alone, 2 gives both in this order.
        for (const char* name : {"First", "Second"})
            if (holders-- > 0)
                text +=
                    fmt::format("  - {{ name: {}, components: {{ ModelViewerObjectHolder: {} }} }}\n", name, holder);
        text += R"(
  - { name: Pivot, id: pivot, components: { ModelViewerOrbitCamera: { targetCamera: $camera } } }
  - { name: Camera, id: camera, components: { Camera: {} } }
  - { use: ui/kit/label, id: info }
  - name: Picture
    id: picture
    components:
      CanvasGroup: {}
      ModelViewerTextureInfoUI: { _rawImage: $image, _imageInfoText: $pictureText, _canvasGroup: $self }
    children:
      - { name: Image, id: image, components: { RawImage: {} } }
      - { use: ui/kit/label, id: pictureText, name: PictureText }
)";
        WriteContent("viewer.prefab.yaml", text);
        const Ref<SceneObject> viewer = Instantiate(Assets::Load<SceneObject>("viewer"));
        RunFrames();
        return viewer;
    }
};

// The viewer's holder of what is shown is one for the scene: a second one, as in a viewer opened twice, takes its
// scene object away with it, so that it shows nothing of its own.
TEST_F(ModelViewerScene, ASecondObjectHolderRemovesItsSceneObject) {
    const Ref<SceneObject> viewer = Viewer(2);
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"[Tolvar.Singleton]: Multiple instances of ModelViewerObjectHolder!\n"});
    std::vector<std::string> names;
    for (const SceneObject* child : viewer->Children()) names.push_back(child->Name());
    EXPECT_EQ(std::ranges::count(names, "First"), 1);
    EXPECT_EQ(std::ranges::count(names, "Second"), 0);
    ASSERT_TRUE(ModelViewerObjectHolder::Instance());
    // The holder that comes first in the prefab stays the instance.
    EXPECT_EQ(ModelViewerObjectHolder::Instance()->GetSceneObject().Name(), "First");
}

// The panel starts transparent, shows a chosen picture with its name and size, and shows nothing once a picture
// that cannot be read has taken the board away.
TEST_F(ModelViewerScene, TheTexturePanelShowsThePictureOnTheBoard) {
    const Ref<SceneObject> viewer = Viewer(1);
    const Ref<ModelViewerTextureInfoUI> panel = viewer->GetComponentInChildren<ModelViewerTextureInfoUI>();
    const Ref<Text> text = viewer->Find("Picture/PictureText")->GetComponent<Text>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsShown());

    const Ref<ModelViewerObjectHolder> holder = ModelViewerObjectHolder::Instance();
    // The name comes first, then the path. The text shown is the path without its ending, with the
    // size on the next line.
    holder->TrySetTexture({"advert_beach.svg", "airport/decoration/advert_beach.svg"});
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(text->GetText(), "airport/decoration/advert_beach\n256x120");

    // Nothing can be read at this path, so one error is logged and the board is emptied; without
    // that the panel would go on showing the earlier picture.
    holder->TrySetTexture({"nowhere.png", "airport/decoration/nowhere.png"});
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_FALSE(panel->IsShown()) << "the last picture, no longer on the board";
}

}  // namespace
}  // namespace paxhaven

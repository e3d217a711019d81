// The model viewer: the game's model recipes and pictures in a tree with a search, and the chosen model built up close
// and at each of its levels from afar, side by side, or the chosen picture on a board with its size, under a camera
// that turns, zooms and pans with the mouse.

#include <algorithm>

#include <fmt/format.h>
#include "devtools/model_viewer/model_viewer_scene.h"
#include "devtools/model_viewer/model_viewer_tree.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/content_folders.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

namespace {

constexpr Color kHighlight{1, 0.92156863F, 0.015686275F, 1}, kNormal{1, 1, 1, 1};

/// Shows the indentation of an item of the tree: one copy of the block for each level.
void Indent(const Ref<SceneObject>& block, const Ref<Transform>& layout, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> copy = Instantiate(block, layout);
        // Each copy goes to the front of the row, so the blocks push the icon and the name to the
        // right. A count of 2 puts two blocks before them, and 0 leaves the row at the edge.
        copy->SetAsFirstSibling();
        copy->SetActive(true);
    }
}

}  // namespace

class ModelViewerFolderItemUI final : public Behaviour {
    REFLECTED(ModelViewerFolderItemUI, Behaviour);

public:
    // Meant to be called once for each new row: the indentation blocks are added to those already
    // there, so a second call would push the row further in.
    void InitItem(const std::string& name, int indentation, const Ref<Sprite>& sprite, Vector3 arrowRotation) {
        _folderName->SetText(name);
        _folderImage->SetSprite(sprite);
        _arrowRt->SetLocalEulerAngles(arrowRotation);
        Indent(_indent, _layoutTransform, indentation);
    }
    Ref<Button> GetButton() const { return _button; }
    void SetTextColor(Color color) const { _folderName->SetColor(color); }

private:
    Ref<SceneObject> _indent;
    Ref<Transform> _arrowRt;
    Ref<Image> _folderImage;
    Ref<Text> _folderName;
    Ref<Transform> _layoutTransform;
    Ref<Button> _button;
};
REFLECT(ModelViewerFolderItemUI, _indent, _arrowRt, _folderImage, _folderName, _layoutTransform, _button);

class ModelViewerFileItemUI final : public Behaviour {
    REFLECTED(ModelViewerFileItemUI, Behaviour);

public:
    void InitItem(const std::string& name, int indentation, const Ref<Sprite>& sprite, bool isTexture) {
        _fileName->SetText(name);
        _fileImage->SetSprite(sprite);
        // Remembered on the row so that Choose can tell models from pictures without the file, and
        // recolour just the rows of one kind.
        _isTexture = isTexture;
        Indent(_indent, _layoutTransform, indentation);
    }
    Ref<Button> GetButton() const { return _button; }
    void SetTextColor(Color color) const { _fileName->SetColor(color); }
    bool IsTexture() const { return _isTexture; }

private:
    Ref<SceneObject> _indent;
    Ref<Image> _fileImage;
    Ref<Text> _fileName;
    Ref<Transform> _layoutTransform;
    Ref<Button> _button;
    bool _isTexture = false;
};
REFLECT(ModelViewerFileItemUI, _indent, _fileImage, _fileName, _layoutTransform, _button);

/// The tree of the game's model recipes, with its search and its refresh.
class ModelViewerListUI final : public Behaviour {
    REFLECTED(ModelViewerListUI, Behaviour);

    void OnStart() override {
        RefreshFilesAndFolders();
        // The text is lowered before the search, so the filter receives lower case however it was
        // typed.
        _searchInputField->OnValueChangedAsObservable()
            .Subscribe([this](const std::string& text) { Search(ToLowerAscii(text)); })
            .AddTo(this);
        _refresh->OnClick().Subscribe([this] { RefreshFilesAndFolders(); }).AddTo(this);
    }

    // Reads the folders from disk again and replaces the tree with new folder objects. Which
    // folders were open is stored in those objects, so the previous state isn't carried over.
    void RefreshFilesAndFolders() {
        _folders.clear();
        const std::filesystem::path content = ContentFolders::Source();
        for (const std::string& root : _roots) {
            for (Ptr<ModelViewerFolder>& folder : ModelViewerLoader::GetFoldersTreeList(content / root, content))
                _folders.push_back(std::move(folder));
        }
        // Copies the pointers, not the folders: both lists share the same objects until a search
        // replaces this one, so opening a folder in one opens it in the other.
        _filteredFolders = _folders;
        Populate();
    }

    /// Waits for the typing to pause before it filters.
    void Search(std::string text) {
        // Assigning the new subscription drops the timer still running. Keys pressed at 0, 0.1 and
        // 0.2 seconds lead to one filtering, at about 0.45. Unscaled time keeps the search working
        // while game time is stopped.
        _searchRoutine = Timer(TimeSpan::FromSeconds(0.25), TimeBase::Unscaled).Subscribe([this, text] {
            _filteredFolders = text.empty() ? _folders : ModelViewerLoader::Filter(_folders, text);
            Populate();
        });
    }

    // Rebuilds all rows from _filteredFolders instead of adjusting those that changed. Every child
    // of _content is destroyed, so the row templates have to be kept elsewhere.
    void Populate() {
        _flatList.clear();
        // Works on a copy of the child list, because destroying a child at once changes the list
        // that would otherwise be walked.
        for (SceneObject* child : std::vector(_content->GetSceneObject().Children())) DestroyImmediate(child);
        for (const Ptr<ModelViewerFolder>& folder : _filteredFolders) CreateFolderItems(folder, 0);
    }

    // Adds the folder's row, then its files, then its subfolders, so rows are created in the order
    // they are shown. An open folder with two files and one closed subfolder gives four rows: the
    // folder and its files at the same indentation, the subfolder one deeper.
    void CreateFolderItems(const Ptr<ModelViewerFolder>& folder, int indentation) {
        const Ref<ModelViewerFolderItemUI> item = Instantiate(_folderItem, _content);
        item->GetSceneObject().SetActive(true);
        item->InitItem(folder->Name(), indentation, folder->IsExpanded ? _openFolder : _closedFolder,
                       folder->IsExpanded ? Vector3(0, 0, -90) : Vector3(0, 0, 0));
        item->GetButton()
            ->OnClick()
            .Subscribe([this, folder] {
                // The state is kept on the folder, not on the row, because the row is about to be
                // replaced; the new one reads its icon and arrow from it.
                folder->IsExpanded = !folder->IsExpanded;
                // Not now: the click is still being handled by the item that this destroys.
                _populateRoutine = NextFrame().Subscribe([this] { Populate(); });
            })
            .AddTo(item.Get());
        // Nothing below a closed folder gets a row, so a large tree costs only what is open.
        if (!folder->IsExpanded) return;
        for (const ModelViewerFile& file : folder->Files) CreateFileItem(file, indentation);
        for (const Ptr<ModelViewerFolder>& sub : folder->SubFolders) CreateFolderItems(sub, indentation + 1);
    }

    void CreateFileItem(const ModelViewerFile& file, int indentation) {
        const bool texture = file.IsTexture();
        const Ref<ModelViewerFileItemUI> item = Instantiate(_fileItem, _content);
        item->GetSceneObject().SetActive(true);
        item->InitItem(file.Name(), indentation, texture ? _texture : _model, texture);
        // Rows are made anew whenever a folder is opened or closed, so the highlight is restored
        // here from the two name labels.
        if (file.Name() == _currentTextureName->GetText() || file.Name() == _currentObjectName->GetText())
            item->SetTextColor(kHighlight);
        _flatList.push_back(item);
        item->GetButton()->OnClick().Subscribe([this, item, file] { Choose(item, file); }).AddTo(item.Get());
    }

    // A model and a picture are chosen independently. Choosing a picture replaces the picture's
    // name and leaves the model's; choosing a model also clears the picture's name.
    void Choose(const Ref<ModelViewerFileItemUI>& chosen, const ModelViewerFile& file) {
        if (chosen->IsTexture()) {
            _currentTextureName->SetText(file.Name());
            // The holder may be absent; the labels and the highlight still change then, but
            // nothing is displayed.
            if (const Ref<ModelViewerObjectHolder> holder = ModelViewerObjectHolder::Instance())
                holder->TrySetTexture(file);
        } else {
            _currentObjectName->SetText(file.Name());
            _currentTextureName->SetText({});
            if (const Ref<ModelViewerObjectHolder> holder = ModelViewerObjectHolder::Instance())
                holder->TryInstantiateObject(file);
        }
        for (const Ref<ModelViewerFileItemUI>& item : _flatList)
            if (item && item->IsTexture() == chosen->IsTexture())
                item->SetTextColor(item == chosen ? kHighlight : kNormal);
    }

    Ref<ModelViewerFolderItemUI> _folderItem;
    Ref<ModelViewerFileItemUI> _fileItem;
    Ref<Transform> _content;
    Ref<InputField> _searchInputField;
    Ref<Sprite> _closedFolder, _openFolder, _texture, _model;
    // More than display: CreateFileItem reads these texts back to find the chosen rows, so
    // changing how a name is written here would lose the highlight.
    Ref<Text> _currentObjectName, _currentTextureName;
    Ref<Button> _refresh;
    /// The folders of the content that are read, in order.
    std::vector<std::string> _roots;

    // The first holds everything that was read, the second what is shown. Each search filters the
    // first, so deleting letters brings folders back.
    ModelViewerFolders _folders, _filteredFolders;
    // The file rows now on screen, without the folder rows, which take no highlight.
    std::vector<Ref<ModelViewerFileItemUI>> _flatList;
    // Two separate slots, so that opening a folder doesn't cancel a search still waiting for its
    // timer.
    Subscription _searchRoutine, _populateRoutine;
};
REFLECT(ModelViewerListUI, _folderItem, _fileItem, _content, _searchInputField, _closedFolder, _openFolder, _texture,
        _model, _currentObjectName, _currentTextureName, _refresh, _roots);

}  // namespace paxhaven

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/pages/lumeo_json.h"

namespace paxhaven {

class AspectRatioFitter;
class Button;
class Image;
class ImageTextureContainer;
class ModelHolder;
class RectTransform;
class Text;

namespace lumeo {

// What the views of a page read. Each item's model is built once, from its record.

struct IModelId {
    std::string Id;
};

/// Each part without a value leaves the template's.
struct ITransform {
    std::optional<Vector2> LocalPosition, SizeDelta, VerticalLocalAnchors, HorizontalLocalAnchors, Pivot;
};

struct IText {
    int HorizontalAlignment = TextJsonField::kCentre;
    int VerticalAlignment = TextJsonField::kMiddle;
    LocalizedString Text;
};

struct IImage {
    std::optional<paxhaven::Color> Color;
    std::string Url;
    bool PreserveAspect = false;
    ImageDrawType Type = ImageDrawType::Simple;
    /// W, X, Y, Z: the sprite's border.
    Vector4 Border{0};
    paxhaven::AspectMode AspectMode = paxhaven::AspectMode::None;
};

struct IAction {
    std::string Url;
    std::string Deeplink;
    bool Close = false;
};

struct TextBoxModel final : ViewModel, IModelId, ITransform, IText {};
struct ImageModel final : ViewModel, IModelId, ITransform, IImage {};
/// Its picture's address and its action's are apart, in IImage and IAction.
struct ButtonModel final : ViewModel, IModelId, ITransform, IImage, IText, IAction {};
struct EmptyModel final : ViewModel, IModelId, ITransform {};

namespace ModelUtils {
/// The model of the item's kind; null for another kind.
Ptr<ViewModel> ToModel(const UIItemJsonField& item);
/// An HTML colour; none for a text that is none or unreadable.
std::optional<Color> ToColor(const std::optional<std::string>& text);
}  // namespace ModelUtils

}  // namespace lumeo

/// What the host of a page does when a button closes it.
class IScreenClose {
public:
    virtual ~IScreenClose() = default;
    virtual void Close() = 0;
};

class ActionButton;

/// What the host of pages that turn on their own says a tap on a button was meant for: right after a turn the page
/// that came in is under the pointer while the player still sees the one it left.
class ITapIntent {
public:
    virtual ~ITapIntent() = default;
    /// The action the player meant by tapping that button, or none for the button's own.
    virtual const lumeo::IAction* ActionMeantFor(const ActionButton& button) const = 0;
};

/// What the host of a page does with a button's deep link.
class IDeepLinkingTargetResolver {
public:
    virtual ~IDeepLinkingTargetResolver() = default;
    virtual void Redirect(const std::string& deeplink) = 0;
};

struct UiItemWithType {
    REFLECTED(UiItemWithType);

    lumeo::UIItemTypeJsonField Type = lumeo::UIItemTypeJsonField::TextBox;
    Ref<ModelHolder> Template;
};

/// The template of each kind of item.
class UiItemLibrary final : public Asset {
    REFLECTED(UiItemLibrary, Asset);

public:
    Ref<ModelHolder> TemplateOf(lumeo::UIItemTypeJsonField type) const;

private:
    std::vector<UiItemWithType> _items;
    mutable std::optional<std::map<lumeo::UIItemTypeJsonField, Ref<ModelHolder>>> _byType;
};

/// Builds a page's tree under its own object, one object per item.
class Instantiator final : public Behaviour {
    REFLECTED(Instantiator, Behaviour);

public:
    /// The object of the root, or null when nothing could be made. An earlier build stays.
    Ref<SceneObject> ConstructScreen(const lumeo::UIItemJsonField& root);

private:
    void InstantiateFromContentItem(const lumeo::UIItemJsonField& item, Transform& parent);

    Ref<UiItemLibrary> _library;
    Ref<SceneObject> _currentRoot;
};

/// Places its rectangle as the model says.
class RectTransformView final : public Behaviour {
    REFLECTED(RectTransformView, Behaviour);

public:
    using RequiredTransform = RectTransform;

private:
    void OnEnable() override;
};

class TextView final : public Behaviour {
    REFLECTED(TextView, Behaviour);

    void OnEnable() override;
};

/// Loads the model's picture, with its colour, border and proportions.
class ImageView final : public Behaviour {
    REFLECTED(ImageView, Behaviour);

public:
    /// Its picture is asked for and has neither shown nor failed yet.
    bool PictureOnItsWay() const { return _pictureOnItsWay; }

private:
    void OnCreate() override;
    void Load(const lumeo::IImage& model);
    void ApplyAspectMode(AspectMode mode);
    void UpdateAspectRatio();

    Ref<Image> _image;
    Ref<ImageTextureContainer> _container;
    bool _pictureOnItsWay = false;
};

/// Closes the page, opens an address or follows a deep link.
class ActionButton final : public Behaviour {
    REFLECTED(ActionButton, Behaviour);

public:
    /// The primary look, or the secondary one for a button that only closes the pages beside another button.
    void WearItsLook();
    /// The action of the page's item this button shows, none before its model came.
    const Ptr<lumeo::IAction>& Action() const { return _action; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Act(const lumeo::IAction& action);

    Ptr<lumeo::IAction> _action;
    IScreenClose* _closer = nullptr;
    Ref<Component> _closerComponent;
};

}  // namespace paxhaven

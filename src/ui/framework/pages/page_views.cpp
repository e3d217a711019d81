/*
 * Turns a tree of page items into scene objects and applies each item's model to them. ModelUtils
 * converts an item to a view model made of parts for placement, text, image and action;
 * Instantiator copies the template for the item's type, hands it that model and goes on to the
 * children beneath it. The views each subscribe to one part and apply it to the engine components.
 * Buttons search their parents for what can close the screen or follow a link, so they depend on
 * where they hang in the scene.
 */
#include "ui/framework/pages/page_views.h"

#include <algorithm>

#include "datastores/images/image_loader.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/texture_containers.h"
#include "datastores/images/textures_storage.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/pages/lumeo_parser.h"

namespace paxhaven {

using namespace lumeo;

REFLECT(UiItemWithType, Type, Template);
REFLECT(UiItemLibrary, _items);
REFLECT(Instantiator, _library);
REFLECT(RectTransformView);
REFLECT(TextView);
REFLECT(ImageView);
REFLECT(ActionButton);

namespace {

std::optional<Vector2> VectorOf(const std::optional<Position>& position) {
    return position ? std::optional(position->ToVector()) : std::nullopt;
}

// Whatever the document leaves out stays unset here, and RectTransformView then keeps the
// template's own value. The two anchor axes come together: LocalAnchors gives both or neither.
ITransform TransformOf(const UIItemJsonField& item) {
    ITransform transform;
    if (!item.Transform) return transform;
    const TransformJsonField& placement = *item.Transform;
    transform.LocalPosition = VectorOf(placement.LocalPosition);
    if (placement.SizeDelta) transform.SizeDelta = placement.SizeDelta->ToVector();
    if (placement.LocalAnchors) {
        transform.HorizontalLocalAnchors = placement.LocalAnchors->HorizontalAnchor();
        transform.VerticalLocalAnchors = placement.LocalAnchors->VerticalAnchor();
    }
    transform.Pivot = VectorOf(placement.Pivot);
    return transform;
}

IText TextOf(const UIItemJsonField& item) {
    IText text;
    if (!item.Text) return text;
    text.HorizontalAlignment = item.Text->SafeHorizontalAlignment();
    text.VerticalAlignment = item.Text->SafeVerticalAlignment();
    text.Text = item.Text->ToLocalizedString();
    return text;
}

IImage ImageOf(const UIItemJsonField& item) {
    IImage image;
    if (!item.Image) return image;
    image.Color = ModelUtils::ToColor(item.Image->Color);
    image.Url = item.Image->Url.value_or("");
    image.PreserveAspect = item.Image->PreserveAspect;
    image.Type = item.Image->Type;
    if (item.Image->Border) image.Border = item.Image->Border->ToVector();
    image.AspectMode = item.Image->AspectMode;
    return image;
}

// The item's ActionType is not copied: Act goes by which of Close, Url and Deeplink are set.
IAction ActionOf(const UIItemJsonField& item) {
    IAction action;
    if (!item.Action) return action;
    action.Url = item.Action->Url.value_or("");
    action.Deeplink = item.Action->Deeplink.value_or("");
    action.Close = item.Action->Close;
    return action;
}

// Sets what the item types have in common, the id and the placement, then lets `fill` add the
// parts of its own. Each cast picks one base of the model, so assigning a part leaves the others
// as they were. A Model must therefore derive from both IModelId and ITransform.
template <class Model>
Ptr<ViewModel> Build(const UIItemJsonField& item, void (*fill)(Model&, const UIItemJsonField&)) {
    auto model = Make<Model>();
    static_cast<IModelId&>(*model).Id = item.Id.value_or("");
    static_cast<ITransform&>(*model) = TransformOf(item);
    fill(*model, item);
    return model;
}

/// The text component's flags as the fractions of Text::SetAlignment, (0, 1) at the top left.
float HorizontalFraction(int flags) {
    // The centre flags are tested first and win over the others: 2 gives 0.5, 4 gives 1, and 6,
    // which holds both, gives 0.5. Left, justified and flush all fall through to 0.
    if (flags & (2 | 32)) return 0.5F;
    if (flags & 4) return 1;
    return 0;
}

float VerticalFraction(int flags) {
    if (flags & (512 | 4096)) return 0.5F;
    if (flags & (256 | 8192)) return 1;
    return 0;
}

}  // namespace

Ptr<ViewModel> lumeo::ModelUtils::ToModel(const UIItemJsonField& item) {
    switch (item.Type) {
        case UIItemTypeJsonField::TextBox:
            return Build<TextBoxModel>(item, [](TextBoxModel& model, const UIItemJsonField& source) {
                static_cast<IText&>(model) = TextOf(source);
            });
        case UIItemTypeJsonField::Image:
            return Build<ImageModel>(item, [](ImageModel& model, const UIItemJsonField& source) {
                static_cast<IImage&>(model) = ImageOf(source);
            });
        case UIItemTypeJsonField::Button:
            return Build<ButtonModel>(item, [](ButtonModel& model, const UIItemJsonField& source) {
                static_cast<IImage&>(model) = ImageOf(source);
                static_cast<IText&>(model) = TextOf(source);
                static_cast<IAction&>(model) = ActionOf(source);
            });
        case UIItemTypeJsonField::Empty: return Build<EmptyModel>(item, [](EmptyModel&, const UIItemJsonField&) {});
    }
    return nullptr;
}

std::optional<Color> lumeo::ModelUtils::ToColor(const std::optional<std::string>& text) {
    return ParseHtmlColor(text.value_or(""));
}

// The lookup is built on the first call and kept, so later changes to `_items` are not seen. Where
// a type is listed twice, emplace keeps the first template.
Ref<ModelHolder> UiItemLibrary::TemplateOf(UIItemTypeJsonField type) const {
    if (!_byType) {
        _byType.emplace();
        for (const UiItemWithType& item : _items) _byType->emplace(item.Type, item.Template);
    }
    const auto found = _byType->find(type);
    return found == _byType->end() ? nullptr : found->second;
}

Ref<SceneObject> Instantiator::ConstructScreen(const UIItemJsonField& root) {
    // Cleared so that the first object made in this call becomes the root; otherwise a second page
    // would return the first one's root. It stays null, and so does the result, when the root item
    // has no template.
    _currentRoot = nullptr;
    InstantiateFromContentItem(root, GetTransform());
    // A button's look depends on the buttons beside it, which are all there only now.
    if (_currentRoot) {
        for (const Ref<ActionButton>& button : _currentRoot->GetComponentsInChildren<ActionButton>(Inactive::Include))
            button->WearItsLook();
    }
    return _currentRoot;
}

// Parents are made before their children, which need the parent's transform to hang under. An item
// without a template is logged and dropped with everything below it; its siblings are still made.
void Instantiator::InstantiateFromContentItem(const UIItemJsonField& item, Transform& parent) {
    const Ref<ModelHolder> original = _library ? _library->TemplateOf(item.Type) : nullptr;
    if (!original) {
        return WriteLogs::Instantiation(fmt::format("Template not found {}!", ToString(item.Type)),
                                        LumeoLogLevel::Error, this);
    }
    const Ref<ModelHolder> made = paxhaven::Instantiate(original, &parent);
    if (!_currentRoot) _currentRoot = &made->GetSceneObject();
    made->SetModel(ModelUtils::ToModel(item));
    made->GetSceneObject().SetName(item.Name.value_or(""));
    for (const Ptr<UIItemJsonField>& child : item.Children) InstantiateFromContentItem(*child, made->GetTransform());
}

void RectTransformView::OnEnable() {
    GetModelObservableNotNull<ITransform>(this)
        .Subscribe([this](const Ptr<ITransform>& model) {
            RectTransform* rect = RectTransform::Of(this);
            // Each axis is held as (minimum, maximum), while the rectangle wants its corners, so
            // the pairs are regrouped below. Horizontal (0.1, 0.9) with vertical (0, 1) becomes
            // AnchorMin (0.1, 0) and AnchorMax (0.9, 1). An unset axis is read back from the
            // rectangle and written unchanged.
            const Vector2 horizontal =
                model->HorizontalLocalAnchors.value_or(Vector2(rect->AnchorMin().x, rect->AnchorMax().x));
            const Vector2 vertical =
                model->VerticalLocalAnchors.value_or(Vector2(rect->AnchorMin().y, rect->AnchorMax().y));
            rect->SetAnchorMin({horizontal.x, vertical.x});
            rect->SetAnchorMax({horizontal.y, vertical.y});
            if (model->SizeDelta) rect->SetSizeDelta(*model->SizeDelta);
            if (model->LocalPosition) rect->SetAnchoredPosition(*model->LocalPosition);
            if (model->Pivot) rect->SetPivot(*model->Pivot);
        })
        .AddToOnDisable(this);
}

void TextView::OnEnable() {
    GetModelObservableNotNull<IText>(this)
        .Subscribe([this](const Ptr<IText>& model) {
            const Ref<Text> text = GetComponent<Text>();
            text->SetText(model->Text.ToString());
            text->SetAlignment(
                {HorizontalFraction(model->HorizontalAlignment), VerticalFraction(model->VerticalAlignment)});
        })
        .AddToOnDisable(this);
}

// These subscriptions are made once and tied to the component, not dropped on disable as the other
// views' are, so disabling the view does not by itself cut off a load.
void ImageView::OnCreate() {
    _image = GetComponent<Image>();
    _container = ToTextureContainer(_image);
    const Observable<Ptr<IImage>> models = GetModelObservableNotNull<IImage>(this);
    models.Where([](const Ptr<IImage>& model) { return model->Color.has_value(); })
        .Subscribe([this](const Ptr<IImage>& model) { _image->SetColor(*model->Color); })
        .AddTo(this);
    models.Where([](const Ptr<IImage>& model) { return !IsBlank(model->Url); })
        .Subscribe([this](const Ptr<IImage>& model) { Load(*model); })
        .AddTo(this);
    // Pairwise gives nothing for the first model, whose mode is applied by Load. From the second
    // on, the mode is applied here when it differs from the one before.
    models.Pairwise()
        .Where([](const auto& pair) { return pair.first->AspectMode != pair.second->AspectMode; })
        .Subscribe([this](const auto& pair) { ApplyAspectMode(pair.second->AspectMode); })
        .AddTo(this);
}

void ImageView::Load(const IImage& model) {
    _image->SetPreserveAspect(model.PreserveAspect);
    _image->SetTiled(model.Type == ImageDrawType::Tiled);
    ApplyAspectMode(model.AspectMode);
    // The border is the sprite's: left, bottom, right, top.
    _container->WithBorder(model.Border);
    // Raised before the request starts: an answer that came during Subscribe would lower it at
    // once, and raising it afterwards would leave it stuck.
    _pictureOnItsWay = true;
    // A picture that has to be downloaded shows as soon as its answer is decoded.
    const auto expecting = std::make_shared<Subscription>(TexturesStorage::Instance().ExpectPicture(model.Url));
    // A failed lookup is turned into an empty result, so ApplyInto still gets a value to work
    // with; errors further on are swallowed by CatchIgnore. Finally ends the expectation however
    // the chain stops, by completion, error or disposal.
    ApplyInto(ImageStorage::Instance().LoadImageInfo(model.Url).Catch(
                  [](const Error&) { return Observable<std::optional<SavedImageInfo>>::Return(std::nullopt); }),
              _container)
        .Finally([expecting] { expecting->Dispose(); })
        .DoOnTerminate([this] { _pictureOnItsWay = false; })
        .CatchIgnore()
        .Subscribe([this](bool) {
            _pictureOnItsWay = false;
            // The ratio comes from the sprite shown, so it can be worked out only after the new
            // picture has been applied.
            UpdateAspectRatio();
        })
        .AddTo(this);
}

void ImageView::ApplyAspectMode(AspectMode mode) {
    Ref<AspectRatioFitter> fitter = GetComponent<AspectRatioFitter>();
    // An image that never asks for a mode gets no fitter. Where one exists already, None must
    // still be passed on to switch it off.
    if (mode == AspectMode::None && !fitter) return;
    if (!fitter) fitter = GetSceneObject().AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(mode);
    UpdateAspectRatio();
}

void ImageView::UpdateAspectRatio() {
    const Ref<AspectRatioFitter> fitter = GetComponent<AspectRatioFitter>();
    const Ref<Sprite>& sprite = _image->ShownSprite();
    if (!fitter || !sprite) return;
    const Rect& cut = sprite->GetCut().rect;
    // A flat cut would divide by zero, so it takes the upper limit of the range below. Otherwise
    // 512 by 256 gives 2, and 1 by 4000 is raised from 0.00025 to 0.001.
    if (cut.height <= 0) return fitter->SetAspectRatio(1000);
    fitter->SetAspectRatio(std::clamp(cut.width / cut.height, 0.001F, 1000.0F));
}

// Looks up the closer once, among the button's parents, so the button must already hang under its
// screen. The Ref is kept beside the raw pointer because Act tests the Ref before it calls through
// the pointer.
void ActionButton::OnCreate() {
    for (Ref<Component> candidate : GetComponentsInParent<Component>()) {
        if (auto* closer = dynamic_cast<IScreenClose*>(candidate.Get())) {
            _closer = closer;
            _closerComponent = candidate;
            break;
        }
    }
}

void ActionButton::OnEnable() {
    GetModelObservableNotNull<IAction>(this)
        .Subscribe([this](const Ptr<IAction>& action) {
            _action = action;
            WearItsLook();
        })
        .AddToOnDisable(this);
    // Each click is paired with the latest action, so a tap before the first model has arrived
    // does nothing.
    GetComponent<Button>()
        ->OnClick()
        .WithLatestFrom(GetModelObservableNotNull<IAction>(this))
        .Subscribe([this](const auto& click) { Act(*click.second); })
        .AddToOnDisable(this);
}

void ActionButton::WearItsLook() {
    if (!_action) return;
    // Beside another button, one that only closes the pages is the way out, not the page's action: it wears the
    // secondary look, a card with a primary label, as the other windows' second buttons do.
    const SceneObject* page = GetSceneObject().Parent();
    // The search starts from the parent and so counts this button too: 1 means it stands alone, 2
    // that it has company. Inactive buttons count as well.
    const bool besideAnother = page && page->GetComponentsInChildren<ActionButton>(Inactive::Include).size() > 1;
    const bool onlyCloses = besideAnother && _action->Close && IsBlank(_action->Url) && IsBlank(_action->Deeplink);
    if (const Ref<Image> face = GetComponent<Image>()) {
        face->SetColor(Theme::GetColor(onlyCloses ? "card" : "primary"));
        face->SetBorder(onlyCloses ? 2 : 0);
        face->SetBorderColor(Theme::GetColor("line"));
    }
    for (const Ref<Text>& label : GetSceneObject().GetComponentsInChildren<Text>(Inactive::Include))
        label->SetColor(Theme::GetColor(onlyCloses ? "primary" : "white"));
}

// One walk over the parents finds both helpers: the first resolver, and the first tap intent that
// gives an action for this button, which then replaces the tapped one. Disabled behaviours are
// passed over. Closing comes first, then at most one of address and link.
void ActionButton::Act(const IAction& tapped) {
    IDeepLinkingTargetResolver* resolver = nullptr;
    const IAction* meant = nullptr;
    for (const Ref<Component>& candidate : GetComponentsInParent<Component>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(candidate.Get());
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (const auto* intent = dynamic_cast<const ITapIntent*>(candidate.Get()); intent && !meant) {
            meant = intent->ActionMeantFor(*this);
        }
        if (!resolver) resolver = dynamic_cast<IDeepLinkingTargetResolver*>(candidate.Get());
    }
    // The page's own action is copied: acting may close the pages that hold it.
    const IAction action = meant ? *meant : tapped;
    // Closing does not end the method, and a missing closer is only logged: the address or link is
    // still followed.
    if (action.Close) {
        if (_closerComponent) {
            _closer->Close();
        } else {
            WriteLogs::Instantiation("Couldn't find a component handling the close action inheriting(IScreenClose)!",
                                     LumeoLogLevel::Error, this);
        }
    }
    // An address wins over a link: once Url is not blank the method returns, whether the address
    // was opened or refused, and Deeplink is not looked at.
    if (!IsBlank(action.Url)) {
        // A page comes from the server: its button may take the player to a web page, never to a file or another app.
        if (!action.Url.starts_with("https://") && !action.Url.starts_with("http://")) {
            return WriteLogs::Instantiation(
                fmt::format("Not opening \"{}\": a page opens web addresses only.", action.Url), LumeoLogLevel::Warning,
                this);
        }
        return Browser::OpenUrl(action.Url);
    }
    if (IsBlank(action.Deeplink)) return;
    if (resolver) return resolver->Redirect(action.Deeplink);
    WriteLogs::Instantiation(
        "Couldn't find a component handling the deep linking action inheriting(IDeepLinkingTargetResolver)!",
        LumeoLogLevel::Error, this);
}

}  // namespace paxhaven

/*
 * Puts single values of a model onto the user interface: a text, a colour, a sprite, a loaded
 * picture, an object switched on or off. Most classes here derive from InterfaceView, which
 * subscribes in OnEnable and hands each model to Show until the view is disabled. Pictures with a
 * URL go through LoadInto or LoadBehindSkeleton, and the view keeps the returned Subscription so
 * that a newer model or a disabling can stop the load. The button classes go the other way and
 * turn a click into an action, a sound or an opened shop.
 */
#include "ui/widgets/views.h"

#include "datastores/badges/path_holders.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/art/sprite.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_event.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/strings.h"
#include "shop/shop_manager.h"
#include "ui/framework/navigation/skeleton.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// The views that need no selector. Only prefabs use them.

namespace {

// The caller has to keep the result, since disposing of it is what stops a load whose picture is
// no longer wanted. A failed load ends quietly here and leaves the image as it was.
Subscription LoadInto(const Ref<Image>& image, const std::string& url) {
    return ImageLoader::Load(url).Into(ToTextureContainer(image)).CatchIgnore().Subscribe();
}

/// A skeleton on the image's object, where there is one, covers it until its picture is there or cannot be had.
Subscription LoadBehindSkeleton(const Ref<Image>& image, const std::string& url) {
    const Ref<SkeletonRootView> skeleton = image->GetComponent<SkeletonRootView>();
    if (!skeleton) return LoadInto(image, url);
    skeleton->Status().SetVisible(true);
    // The skeleton is tested again because the load may end long after the call, when the
    // skeleton's object can be gone.
    const auto uncover = [skeleton] {
        if (skeleton) skeleton->Status().SetVisible(false);
    };
    // The skeleton is uncovered on two paths: Do runs when the picture has arrived, and
    // DoOnTerminate when the stream ends, which covers a failure that CatchIgnore has swallowed.
    // After a success both run, and hiding it a second time changes nothing. Disposing of the
    // subscription runs neither.
    return ImageLoader::Load(url)
        .Into(ToTextureContainer(image))
        .Do(uncover)
        .CatchIgnore()
        .DoOnTerminate(uncover)
        .Subscribe();
}

// For a picture that needs no load. A load stopped halfway leaves its skeleton up, so whoever
// stops one and then shows a ready sprite has to call this.
void Uncover(const Ref<Image>& image) {
    if (const Ref<SkeletonRootView> skeleton = image->GetComponent<SkeletonRootView>())
        skeleton->Status().SetVisible(false);
}

}  // namespace

// The component is looked up at each model and used without a test, so the prefab must carry it on
// the same object as the view. That holds for the one-line views below too.
SIMPLE_VIEW(ButtonInteractableView, IButtonInteractable,
            GetComponent<Button>()->SetInteractable(model.ButtonInteractable));
SIMPLE_VIEW(DescriptionView, IDescription, GetComponent<Text>()->SetText(model.Description));
SIMPLE_VIEW(TitleView, ITitle, GetComponent<Text>()->SetText(model.Title));
SIMPLE_VIEW(GlobalColorView, IGlobalColor, GetComponent<Graphic>()->SetColor(model.GlobalColor));
SIMPLE_VIEW(ImageColorView, IImageColor, GetComponent<Image>()->SetColor(model.Color));
SIMPLE_VIEW(SpriteView, ISprite, GetComponent<Image>()->SetSprite(model.Sprite));
// Only the z angle changes; x and y are read back from the transform and kept. The angle is set
// and not added, so a folded model shown twice stands at -90 both times, and an unfolded one at
// 90.
SIMPLE_VIEW(RotateElementOnFoldingView, IFoldElement,
            GetTransform().SetLocalEulerAngles({Vector2(GetTransform().LocalEulerAngles()),
                                                model.IsFolded ? -90 : 90}));
SIMPLE_VIEW(RectTransformAnchoredPositionView, IRectTransformAnchoredPosition,
            RectTransform::Of(this)->SetAnchoredPosition(model.AnchoredPosition));
SIMPLE_VIEW(RectTransformSizeView, IRectTransformSize, RectTransform::Of(this)->SetSizeDelta(model.Size));

class ButtonActionView final : public InterfaceView<IButtonAction> {
    REFLECTED(ButtonActionView, Behaviour);

    void Show(const IButtonAction& model) override {
        // The handler holds its own copy of the action, so a click needs nothing from the model
        // any more. A model with an empty action is allowed, and its button then does nothing.
        _click = GetComponent<Button>()->OnClick().Subscribe([action = model.ButtonAction] {
            if (action) action();
        });
    }
    // The click handler is made in Show and not in OnEnable, so it is let go here by hand. The
    // first model shown after the next OnEnable makes a new one.
    void OnDisable() override { _click.Dispose(); }

    Subscription _click;
};
REFLECT(ButtonActionView);

class FoldButtonAudio final : public Behaviour {
    REFLECTED(FoldButtonAudio, Behaviour);

    // Each disabling ends the subscription and each enabling makes one, so a button switched off
    // and on again still plays one sound for a click.
    void OnEnable() override {
        GetComponent<Button>()
            ->OnClick()
            .Subscribe([this] {
                // The model is looked up at the click and not kept, so a holder that has changed
                // its model since OnEnable is read rightly. Expanded is taken as the state the
                // click is leaving: true plays _foldEvent, false _expandEvent. A model without the
                // interface plays nothing.
                if (const auto model = ModelHolder::Above(this).Model().As<IAudioFoldable>())
                    Audio::Play(model->Expanded ? _foldEvent : _expandEvent);
            })
            .AddToOnDisable(this);
    }

    Ref<SoundEvent> _expandEvent, _foldEvent;
};
REFLECT(FoldButtonAudio, _expandEvent, _foldEvent);

class IconView final : public InterfaceView<IIcon> {
    REFLECTED(IconView, Behaviour);

    void Show(const IIcon& model) override {
        // Without an icon the whole object goes off and the old sprite stays on it unseen; the
        // next model with an icon replaces the sprite.
        _image->GetSceneObject().SetActive(static_cast<bool>(model.Icon));
        if (model.Icon) _image->SetSprite(model.Icon);
    }

    // It should sit on another object than the view. Show may switch its object off, and on the
    // view's own object that would disable the view and end the subscription that could switch it
    // on again.
    Ref<Image> _image;
};
REFLECT(IconView, _image);

class ImageUrlView final : public InterfaceView<IImageUrl> {
    REFLECTED(ImageUrlView, Behaviour);

    void Show(const IImageUrl& model) override {
        const bool hasUrl = Strings::IsNotNullOrEmpty(model.ImageUrl);
        // The earlier load is stopped before anything else, also when the new model has no URL.
        // Otherwise a slow first picture could arrive after a fast second one and replace it.
        _load.Dispose();
        _image->GetSceneObject().SetActive(hasUrl);
        if (hasUrl) _load = LoadInto(_image, model.ImageUrl);
    }
    // A disabled view loads nothing further; OnEnable subscribes anew, and the model it then gets
    // starts the load again.
    void OnDisable() override { _load.Dispose(); }

    Ref<Image> _image;
    Subscription _load;
};
REFLECT(ImageUrlView, _image);

// The flag is a template argument, a pointer to a bool member, so one class serves any interface
// that switches an object. A further switch needs just another REGISTER_TYPE with its interface
// and member.
template <class Interface, bool Interface::* Flag>
class ObjectSwitchView final : public InterfaceView<Interface> {
    REFLECTED(ObjectSwitchView, Behaviour) REFLECT_HERE(_object);

    void Show(const Interface& model) override { _object->SetActive(model.*Flag); }

    Ref<SceneObject> _object;
};
// The string is the name this instantiation is registered under, as the template has no single
// type to register. Prefabs use these views, so a changed string would no longer match them.
REGISTER_TYPE("HighlightEnabledView", ObjectSwitchView<IHighlightEnabled, &IHighlightEnabled::HighlightEnabled>);
REGISTER_TYPE("ObjectEnabledView", ObjectSwitchView<IObjectEnabled, &IObjectEnabled::ObjectEnabled>);

// Shows a picture that comes either as a ready sprite or as a URL. When it has both, the sprite
// wins and nothing is loaded.
template <class Interface, AdaptableSprite Interface::* Picture>
class BaseAdaptableSpriteView final : public InterfaceView<Interface> {
    REFLECTED(BaseAdaptableSpriteView, Behaviour) REFLECT_HERE();

    void Show(const Interface& model) override {
        const AdaptableSprite& picture = model.*Picture;
        const Ref<Image> image = this->template GetComponent<Image>();
        if (picture.GetSprite()) {
            // The load has to stop before the skeleton is uncovered and the sprite set, or its
            // picture could still land on top. The override is cleared so that one left on the
            // image does not hide the new sprite.
            _load.Dispose();
            Uncover(image);
            image->SetOverrideSprite({});
            image->SetSprite(picture.GetSprite());
        } else if (Strings::IsNotNullOrEmpty(picture.Url())) {
            // Stopped before the next load begins: LoadBehindSkeleton raises the skeleton at once,
            // and the old load, on ending, would take it down again too early.
            _load.Dispose();
            _load = LoadBehindSkeleton(image, picture.Url());
        } else {
            // Told, not thrown: a throw would reach whoever set the model and stop the views bound after this one.
            // The image keeps what it showed, and the next model shows as ever.
            Log::Error("AdaptableSprite has no URL and no sprite");
        }
    }
    void OnDisable() override { _load.Dispose(); }

    Subscription _load;
};
REGISTER_TYPE("AdaptableSpriteBackgroundView",
              BaseAdaptableSpriteView<IAdaptableSpriteBackground, &IAdaptableSpriteBackground::Background>);
REGISTER_TYPE("AdaptableSpriteDefaultView",
              BaseAdaptableSpriteView<IAdaptableSpriteDefault, &IAdaptableSpriteDefault::AdaptableSprite>);
REGISTER_TYPE("AdaptableSpriteMedalView",
              BaseAdaptableSpriteView<IAdaptableSpriteMedal, &IAdaptableSpriteMedal::Medal>);

/// Unlike the others, it also shows that there is no model: by an empty text or a hidden image.
template <class Interface, auto Property>
class ClearingView final : public Behaviour {
    REFLECTED(ClearingView, Behaviour) REFLECT_HERE();

    void OnEnable() override {
        // GetModelObservable, unlike the NotNull one in InterfaceView, also passes on that there
        // is no model. The type of Property picks the Show below, and the null pointer has that
        // same type, so a missing model reaches the same overload as a present one.
        GetModelObservable<Interface>(this)
            .Subscribe([this](const auto& model) { this->Show(model ? &(*model.*Property) : nullptr); })
            .AddToOnDisable(this);
    }
    void Show(const std::string* text) { GetComponent<Text>()->SetText(text ? *text : ""); }
    void Show(const Ref<Sprite>* sprite) {
        // The component is disabled and not its object, so this view stays enabled and can receive
        // the next model. What counts is whether there is a model.
        GetComponent<Image>()->SetEnabled(sprite != nullptr);
        GetComponent<Image>()->SetSprite(sprite ? *sprite : nullptr);
    }
};
REGISTER_TYPE("AirlineLogoView", ClearingView<IAirlineLogo, &IAirlineLogo::AirlineLogo>);
REGISTER_TYPE("HaulTypeIconView", ClearingView<IHaulTypeIcon, &IHaulTypeIcon::HaulTypeIcon>);
REGISTER_TYPE("ContractIDView", ClearingView<IContractID, &IContractID::ContractID>);
REGISTER_TYPE("RampIDView", ClearingView<IRampID, &IRampID::RampID>);

/// One icon for each haul that an airline flies, and the haul's name when there is only one.
class AirlineHaulTypeView final : public InterfaceView<IAirlineHaulType> {
    REFLECTED(AirlineHaulTypeView, Behaviour);

    void Show(const IAirlineHaulType& model) override {
        // One haul or a pair or all three; anything else names no haul and leaves the view as it was.
        const int hauls = static_cast<int>(model.HaulType);
        if (hauls == 0 || (hauls & ~static_cast<int>(HaulTypeFlags::All)) != 0)
            return Log::Error(fmt::format("haulType {} is out of range", hauls));
        // The prefab's own image takes the first place and is the pattern for the copies. The list
        // is kept between models, so this happens once.
        if (_haulTypeImages.empty()) _haulTypeImages.push_back(_haulTypeImage);
        std::size_t count = 0;
        for (const HaulType haul : kCommercialHauls) {
            if (!HasFlag(model.HaulType, HaulTypeExtensions::ToFlag(haul))) continue;
            // The count is both the number of icons so far and the next free index. With one image
            // and three hauls, the first haul takes index 0, and the second and third each find
            // the count equal to the size, 1 and then 2, and add a copy.
            if (count == _haulTypeImages.size()) _haulTypeImages.push_back(Instantiate(_haulTypeImage, this));
            _haulTypeImages[count++]->SetSprite(HaulTypeExtensions::GetIcon(haul));
        }
        // Images are reused and not destroyed. After three hauls a model with one leaves index 0
        // active and switches 1 and 2 off until they are needed again.
        for (std::size_t i = 0; i < _haulTypeImages.size(); ++i)
            _haulTypeImages[i]->GetSceneObject().SetActive(i < count);
        _haulTypeText->GetSceneObject().SetActive(count == 1);
        _haulTypeText->SetText(HaulTypeExtensions::ToLocalizedString(model.HaulType));
    }

    Ref<Image> _haulTypeImage;
    Ref<Text> _haulTypeText;
    std::vector<Ref<Image>> _haulTypeImages;
};
REFLECT(AirlineHaulTypeView, _haulTypeImage, _haulTypeText, _haulTypeImages);

// Draws nothing itself: it passes the path on as a property that others can follow through
// INotificationBadgePathHolder. Until the first model the property holds no path, so followers
// must accept an empty value.
class NotificationBadgeHolder final : public InterfaceView<INotificationBadgePath>,
                                      public INotificationBadgePathHolder {
    REFLECTED(NotificationBadgeHolder, Behaviour);

    void Show(const INotificationBadgePath& model) override { _path.SetValue(model.Path); }
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

    ReactiveProperty<std::optional<std::string>> _path;
};
REFLECT(NotificationBadgeHolder);

/// A click opens the shop on the latest model's offer; before any model has come, or without an offer, nothing.
class PurchasableBundleButtonView final : public InterfaceView<IShopOffer> {
    REFLECTED(PurchasableBundleButtonView, Behaviour);

    // The click is bound once for the life of the object and not at each enabling. Show merely
    // exchanges the offer, which the handler reads at the moment of the click.
    void OnCreate() override {
        GetComponent<Button>()
            ->OnClick()
            .Subscribe([this] {
                if (_offer) ShopManager::TryOpenShop(_offer);
            })
            .AddTo(this);
    }
    void Show(const IShopOffer& model) override { _offer = model.ShopOffer; }

    Ptr<paxhaven::ShopOffer> _offer;
};
REFLECT(PurchasableBundleButtonView);

}  // namespace paxhaven

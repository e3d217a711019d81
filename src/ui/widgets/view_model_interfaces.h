/*
 * Declares small structs, of one property each except IToggle with two, from which a view model is
 * put together by inheritance. A selector or view can then depend on just the property it reads.
 * The macro gives each struct a value-initialised member and a memberwise equality.
 * AdaptableSprite is a value type for such members, and carries an address or a sprite depending
 * on the factory that made it.
 */
#pragma once

#include "app/config/aircraft/haul_type.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class Sprite;

/// A picture that is either built in or fetched from an address.
class AdaptableSprite {
public:
    // Needed by VIEW_MODEL_INTERFACE, whose `{}` initialises a member of this type with no
    // arguments.
    AdaptableSprite() = default;
    static AdaptableSprite CreateFromUrl(std::string url) { return {std::move(url), {}}; }
    static AdaptableSprite CreateFromSprite(const Ref<Sprite>& sprite) { return {{}, sprite}; }

    const std::string& Url() const { return _url; }
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    // The interfaces that hold an AdaptableSprite default their own equality, which would be
    // deleted without this one.
    bool operator==(const AdaptableSprite&) const = default;

private:
    // Private, so that other code goes through a factory and fills one of the two fields, not
    // both.
    AdaptableSprite(std::string url, const Ref<Sprite>& sprite) : _url(std::move(url)), _sprite(sprite) {}

    std::string _url;
    Ref<Sprite> _sprite;
};

/// A view-model interface of one property. A view model derives from those that its prefab reads.
#define VIEW_MODEL_INTERFACE(Name, Type, Property)    \
    struct Name {                                     \
        Type Property{};                              \
        bool operator==(const Name&) const = default; \
    }

// These have selectors, named like `IText_Text`.
VIEW_MODEL_INTERFACE(IActionOnNonInteractable, Action, ActionOnNonInteractable);
VIEW_MODEL_INTERFACE(IAircraftModelName, std::string, AircraftModelName);
VIEW_MODEL_INTERFACE(IBackgroundImage, Ref<Sprite>, BackgroundImage);
VIEW_MODEL_INTERFACE(IBackgroundImageUrl, std::string, BackgroundImageUrl);
VIEW_MODEL_INTERFACE(IButtonAction, Action, ButtonAction);
// The type is qualified because the member has the same name: a plain `Color` would change its
// meaning inside the struct, which C++ forbids. The same holds wherever a property is named after
// its type.
VIEW_MODEL_INTERFACE(IColor, paxhaven::Color, Color);
VIEW_MODEL_INTERFACE(IDescription, LocalizedString, Description);
VIEW_MODEL_INTERFACE(IFoldElement, bool, IsFolded);
VIEW_MODEL_INTERFACE(IHasExpirationDate, bool, HasExpirationDate);
VIEW_MODEL_INTERFACE(IHasNotification, bool, HasNotification);
VIEW_MODEL_INTERFACE(IHaulTypeIcon, Ref<Sprite>, HaulTypeIcon);
VIEW_MODEL_INTERFACE(IImage, Ref<Sprite>, Image);
VIEW_MODEL_INTERFACE(IImageColor, paxhaven::Color, Color);
VIEW_MODEL_INTERFACE(IImageUrl, std::string, ImageUrl);
VIEW_MODEL_INTERFACE(IInteractable, bool, Interactable);
VIEW_MODEL_INTERFACE(IOutlineColor, paxhaven::Color, OutlineColor);
VIEW_MODEL_INTERFACE(ILabel, std::string, Label);
// Shares the name `Label` with ILabel, so in a view model that derives from both, a plain `Label`
// is ambiguous and the base has to be named. ITitle with IRawTitle, and IImageColor with IColor,
// behave alike.
VIEW_MODEL_INTERFACE(ILocalizedLabel, LocalizedString, Label);
VIEW_MODEL_INTERFACE(IParticles, bool, ParticlesDisplay);
VIEW_MODEL_INTERFACE(IPrice, std::string, Price);
VIEW_MODEL_INTERFACE(IPrimaryAction, Action, PrimaryAction);
VIEW_MODEL_INTERFACE(IRawTitle, std::string, Title);
VIEW_MODEL_INTERFACE(ISelectable, bool, Selectable);
VIEW_MODEL_INTERFACE(ISprite, Ref<paxhaven::Sprite>, Sprite);
VIEW_MODEL_INTERFACE(ISubTitle, LocalizedString, SubTitle);
VIEW_MODEL_INTERFACE(IText, std::string, Text);
VIEW_MODEL_INTERFACE(ITextColor, Color, TextColor);
VIEW_MODEL_INTERFACE(ITitle, LocalizedString, Title);
VIEW_MODEL_INTERFACE(IAirlineLogo, Ref<Sprite>, AirlineLogo);

// Declared beforehand because the qualified name in the macro's argument can only refer to a class
// that is already known.
class ShopOffer;
/// An offer of the shop, for a button that opens the shop on it.
VIEW_MODEL_INTERFACE(IShopOffer, Ptr<paxhaven::ShopOffer>, ShopOffer);

// Written out, since the macro makes a single property. Equality takes in both the state and the
// action.
struct IToggle {
    bool Selected = false;
    Action ToggleAction;
    bool operator==(const IToggle&) const = default;
};

// These are read by the views of views.cpp.
VIEW_MODEL_INTERFACE(IAdaptableSpriteBackground, AdaptableSprite, Background);
VIEW_MODEL_INTERFACE(IAdaptableSpriteDefault, paxhaven::AdaptableSprite, AdaptableSprite);
VIEW_MODEL_INTERFACE(IAdaptableSpriteMedal, AdaptableSprite, Medal);
VIEW_MODEL_INTERFACE(IAirlineHaulType, HaulTypeFlags, HaulType);
VIEW_MODEL_INTERFACE(IAudioFoldable, bool, Expanded);
// Named apart from IInteractable's property, so one view model can derive from both and set each
// on its own.
VIEW_MODEL_INTERFACE(IButtonInteractable, bool, ButtonInteractable);
VIEW_MODEL_INTERFACE(IContractID, std::string, ContractID);
VIEW_MODEL_INTERFACE(IGlobalColor, Color, GlobalColor);
VIEW_MODEL_INTERFACE(IHighlightEnabled, bool, HighlightEnabled);
VIEW_MODEL_INTERFACE(IIcon, Ref<Sprite>, Icon);
VIEW_MODEL_INTERFACE(INotificationBadgePath, std::string, Path);
VIEW_MODEL_INTERFACE(IObjectEnabled, bool, ObjectEnabled);
VIEW_MODEL_INTERFACE(IRampID, std::string, RampID);
VIEW_MODEL_INTERFACE(IRectTransformAnchoredPosition, Vector2, AnchoredPosition);
VIEW_MODEL_INTERFACE(IRectTransformSize, Vector2, Size);

}  // namespace paxhaven

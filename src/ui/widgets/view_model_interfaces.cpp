/*
 * Registers a selector for each listed property of the view-model interfaces, on the base that
 * suits the kind of value it holds. An entry gives the base, the interface and the property, and
 * the last two must match the declarations in the header, so a property renamed there has to be
 * renamed here too.
 */
#include "ui/widgets/view_model_interfaces.h"

#include "engine/reflect/reflect.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

SELECTOR(EngineActionSelector, IActionOnNonInteractable, ActionOnNonInteractable);
SELECTOR(StringSelector, IAircraftModelName, AircraftModelName);
SELECTOR(SpriteSelector, IBackgroundImage, BackgroundImage);
SELECTOR(StringSelector, IBackgroundImageUrl, BackgroundImageUrl);
SELECTOR(EngineActionSelector, IButtonAction, ButtonAction);
SELECTOR(ColorSelector, IColor, Color);
SELECTOR(StringSelector, IDescription, Description);
SELECTOR(BoolSelector, IFoldElement, IsFolded);
SELECTOR(BoolSelector, IHasExpirationDate, HasExpirationDate);
SELECTOR(BoolSelector, IHasNotification, HasNotification);
SELECTOR(SpriteSelector, IHaulTypeIcon, HaulTypeIcon);
SELECTOR(SpriteSelector, IImage, Image);
SELECTOR(ColorSelector, IImageColor, Color);
SELECTOR(StringSelector, IImageUrl, ImageUrl);
SELECTOR(BoolSelector, IInteractable, Interactable);
SELECTOR(ColorSelector, IOutlineColor, OutlineColor);
SELECTOR(StringSelector, ILabel, Label);
// StringSelector serves plain and localized texts alike: ILabel holds a std::string, this one a
// LocalizedString.
SELECTOR(StringSelector, ILocalizedLabel, Label);
SELECTOR(BoolSelector, IParticles, ParticlesDisplay);
SELECTOR(StringSelector, IPrice, Price);
SELECTOR(EngineActionSelector, IPrimaryAction, PrimaryAction);
SELECTOR(StringSelector, IRawTitle, Title);
SELECTOR(BoolSelector, ISelectable, Selectable);
SELECTOR(SpriteSelector, ISprite, Sprite);
SELECTOR(StringSelector, ISubTitle, SubTitle);
SELECTOR(StringSelector, IText, Text);
SELECTOR(ColorSelector, ITextColor, TextColor);
SELECTOR(StringSelector, ITitle, Title);
SELECTOR(SpriteSelector, IAirlineLogo, AirlineLogo);
// This interface has two properties and so two entries, which the property part of the selector's
// name keeps apart.
SELECTOR(BoolSelector, IToggle, Selected);
SELECTOR(EngineActionSelector, IToggle, ToggleAction);

}  // namespace paxhaven

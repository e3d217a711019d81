/*
 * Fills the parts of a hub airport card from the card's view model and passes taps on. The display
 * views subscribe in OnEnable, nearly all through ModelsOf, and let go on disable, so a new model
 * redraws them and enabling again starts afresh. Overview and finance details load later, so the
 * figure views subscribe a second time, to the stream inside the model. The two panel views sit in
 * between: they find the card above them and put a model with a tooltip into their own holder. On
 * a tap the buttons read the holder afresh. The airline views share one SelectedAirline, which
 * they read when a model arrives and do not watch.
 */
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/finance/finance_configuration.h"
#include "engine/animation/clip_animator.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/hub/airport_card_view_models.h"
#include "liveops/hub/planet_hub.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/rewards/airport_popups.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

// The pieces of the hub's airport cards. Each reads one interface of the card's view model from the nearest holder,
// so that it works on every kind of card that offers it.

SELECTOR(BoolSelector, IAirportFoldState, IsFolded);

namespace {

/// The models of the nearest holder, from its third or fourth ancestor when `depth` says so.
template <class T>
Observable<ModelHandle<T>> ModelsOf(const Component& view, int depth = 0) {
    // Depth 0 starts at the view's own object. The walk stops early at the root: with depth 3 and
    // only two ancestors, the search starts at the second.
    SceneObject* owner = &view.GetSceneObject();
    for (int i = 0; i < depth && owner->Parent(); ++i) owner = owner->Parent();
    return GetModelObservableNotNull<T>(*owner);
}

}  // namespace

namespace hub {

/// The card's "FAO - Faro". The HUD has its own AirportNameView, of the airport in play.
class AirportNameView final : public Behaviour {
    REFLECTED(AirportNameView, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportName>(*this)
            .Subscribe([this](const auto& model) {
                // The Text must sit on the same object as this view, since it is used without a
                // check.
                GetComponent<Text>()->SetText(fmt::format("{} - {}", model->IataCode, model->Name));
            })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportNameView);

}  // namespace hub

// Loads the banner that the model names into the Image on its own object.
class AirportBannerView final : public Behaviour {
    REFLECTED(AirportBannerView, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportBanner>(*this)
            .Subscribe([this](const auto& model) {
                // A model without a banner is logged and starts no load, so the Image is left as
                // it is.
                if (model->Banner.empty()) return Logs::Airport.Error().Write("An airport is missing its banner");
                // The load outlives this callback, so its subscription is kept in a field where
                // OnDisable can reach it. CatchIgnore swallows a failed load, which therefore
                // raises no error here.
                _load = ImageLoader::Load(model->Banner)
                            .Into(ToTextureContainer(GetComponent<Image>()))
                            .CatchIgnore()
                            .Subscribe();
            })
            .AddToOnDisable(this);
    }
    // Ends a load that is still running, so that a late picture is not put into a disabled card.
    void OnDisable() override { _load.Dispose(); }

    Subscription _load;
};
REFLECT(AirportBannerView);

/// A mark for each haul that the airport serves.
class AirportHaulTypesView final : public Behaviour {
    REFLECTED(AirportHaulTypesView, Behaviour);

    void OnEnable() override {
        // Must come before the subscription: marks are only ever switched on below, and a model
        // delivered at once would have its marks hidden again if this ran after it.
        HideAll();
        ModelsOf<IAirportHaulTypes>(*this)
            .Subscribe([this](const auto& model) {
                for (const HaulType haul : model->HaulTypes->Items()) Show(haul);
                // The hauls already in the collection were shown by the loop above; this catches
                // those added later. A haul that comes by both ways does no harm, as switching on
                // an active mark changes nothing.
                model->HaulTypes->ObserveAdd()
                    .Subscribe([this](const CollectionItemEvent<HaulType>& added) { Show(added.Value); })
                    .AddToOnDisable(this);
            })
            .AddToOnDisable(this);
    }
    void OnDisable() override { HideAll(); }

    // The marks are optional in the layout, hence the check on each.
    void HideAll() const {
        for (const Ref<SceneObject>& view : {_viewSH, _viewMH, _viewLH, _viewCargo, _viewJumbo}) {
            if (view) view->SetActive(false);
        }
    }
    // Picks the field that belongs to the haul. The pointer is null for a haul without a mark, and
    // the reference behind it is empty when the layout leaves that mark out; both cases change
    // nothing.
    void Show(HaulType haul) const {
        const Ref<SceneObject>* view = haul == HaulType::ShortHaul         ? &_viewSH
                                       : haul == HaulType::MediumHaul      ? &_viewMH
                                       : haul == HaulType::LongHaul        ? &_viewLH
                                       : haul == HaulType::GeneralAviation ? &_viewCargo
                                                                           : nullptr;
        if (view && *view) (*view)->SetActive(true);
    }

    Ref<SceneObject> _viewSH, _viewMH, _viewLH, _viewCargo, _viewJumbo;
};
REFLECT(AirportHaulTypesView, OPTIONAL(_viewSH), OPTIONAL(_viewMH), OPTIONAL(_viewLH), OPTIONAL(_viewCargo),
        OPTIONAL(_viewJumbo));

// One slot of the airline grid. AirportAirlinesListView copies it from a template and then sets
// its colour and logo.
class AirportSingleAirlineView final : public Behaviour {
    REFLECTED(AirportSingleAirlineView, Behaviour);

public:
    // Both setters use the image unchecked, so call them only on an item that has one. The closing
    // item of the grid never gets these calls, so its template can do without an icon image.
    void SetAirlineImageColor(Color color) { _airlineIconImage->SetColor(color); }
    void SetAirlineImage(const Ref<Sprite>& sprite) { _airlineIconImage->SetSprite(sprite); }

private:
    Ref<Image> _airlineIconImage;
};
REFLECT(AirportSingleAirlineView, OPTIONAL(_airlineIconImage));

/// The logos of the airport's airlines: events first, then the chosen airline, highlighted ones and unlocked ones.
class AirportAirlinesListView final : public Behaviour {
    REFLECTED(AirportAirlinesListView, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportAirlines>(*this)
            .Subscribe([this](const auto& model) { Show(*model->Airlines); })
            .AddToOnDisable(this);
    }
    void OnDisable() override { Clear(); }

    // Destroys the whole object of each item, as Make created the object and not just the view on
    // it. The list is emptied too, because Show takes its size as the number of items shown.
    void Clear() {
        for (const Ref<AirportSingleAirlineView>& item : _items) {
            if (item) Destroy(&item->GetSceneObject());
        }
        _items.clear();
    }

    // The weights are spaced so that a higher rank beats all the lower ones together. A chosen,
    // highlighted and unlocked airline gets 50 + 10 + 1 = 61 and still comes after a locked one
    // with an event, at 100; a highlighted and unlocked one gets 11, below a chosen one at 50.
    int Weight(const HubAirportModelAirline& airline) const {
        const Ref<Airline>& chosen = _selectedAirline ? _selectedAirline->Value() : Ref<Airline>();
        return (airline.HasEvent ? 100 : 0) + (chosen && chosen == airline.Airline ? 50 : 0) +
               (airline.Highlighted ? 10 : 0) + (airline.Unlocked ? 1 : 0);
    }

    // Builds the grid anew from the airlines as they are now. Every entry that gets a slot must
    // have its Airline set, as the logo is read from it unchecked.
    void Show(const HubAirlines& airlines) {
        Clear();
        // Sorts a copy, since the collection belongs to the model and other views read it in its
        // own order.
        std::vector<HubAirportModelAirline> sorted = airlines.ToList();
        // Greater puts the heaviest first, and the stable sort leaves airlines of equal weight in
        // the model's order, so the grid does not shuffle between redraws.
        std::ranges::stable_sort(sorted, std::greater(), [this](const auto& airline) { return Weight(airline); });
        const Ref<Airline>& chosen = _selectedAirline ? _selectedAirline->Value() : Ref<Airline>();
        for (const HubAirportModelAirline& airline : sorted) {
            const int shown = static_cast<int>(_items.size());
            // Can only be true for a negative limit, which then shows nothing; otherwise the check
            // for equality below ends the loop first.
            if (shown > _maxAirlinesInGrid) break;
            // Reached only when an airline is left over after the grid is full. With a limit of
            // 11, 11 airlines give 11 logos and no closing item, while 12 give 11 logos and the
            // closing item in place of the twelfth.
            if (shown == _maxAirlinesInGrid) {
                if (_lastItemTemplate) _items.push_back(Make(_lastItemTemplate));
                break;
            }
            const Ref<AirportSingleAirlineView> item = Make(_iconUnlockedTemplate);
            // The same three reasons that lift an airline above merely unlocked ones also give it
            // the event colour. Being unlocked changes its place but not its colour.
            const bool marked = airline.HasEvent || airline.Highlighted || (chosen && chosen == airline.Airline);
            item->SetAirlineImageColor(marked ? _colorEvent : _colorNotEvent);
            item->SetAirlineImage(airline.Airline->GetLogoSmall());
            _items.push_back(item);
        }
    }

    // Copies a template under this view's object. The copy is switched on here, so the template
    // itself can stay inactive in the layout.
    Ref<AirportSingleAirlineView> Make(const Ref<AirportSingleAirlineView>& original) {
        const Ref<AirportSingleAirlineView> item = Instantiate(original, GetSceneObject());
        item->GetSceneObject().SetActive(true);
        return item;
    }

    Color _colorEvent = Color::White(), _colorNotEvent = Color::White();
    Ref<AirportSingleAirlineView> _iconUnlockedTemplate, _lastItemTemplate;
    // Counts logos only; the closing item comes on top of it.
    int _maxAirlinesInGrid = 11;
    Ref<SelectedAirline> _selectedAirline;
    std::vector<Ref<AirportSingleAirlineView>> _items;
};
// The two optional fields are tested before use. The logo template is not, so the layout must set
// it.
REFLECT(AirportAirlinesListView, _colorEvent, _colorNotEvent, _iconUnlockedTemplate, OPTIONAL(_lastItemTemplate),
        _maxAirlinesInGrid, OPTIONAL(_selectedAirline));

/// Shows one figure of an unlocked airport's overview once its details are loaded.
class AirportOverviewFigureView : public Behaviour {
    REFLECTED(AirportOverviewFigureView, Behaviour);

protected:
    // Turns loaded details into the text to show. It is called only with details that exist, so
    // subclasses need no null check.
    virtual std::string Format(const HubAirportModelOverviewDetails& details) const = 0;

    /// How many ancestors up the search for the card's holder starts, past a panel's own holder.
    int _depth = 0;

private:
    // Subclasses supply only Format; finding the card and waiting for its details is done here for
    // all of them.
    void OnEnable() override {
        ModelsOf<IAirportOverviewDetailsAirport>(*this, _depth)
            .Subscribe([this](const auto& model) {
                model->OverviewDetailsAirport
                    .Subscribe([this](const Ptr<HubAirportModelOverviewDetails>& details) {
                        // The stream can carry null while the details are not loaded. The text
                        // then keeps what it had rather than show a false zero.
                        if (details) GetComponent<Text>()->SetText(Format(*details));
                    })
                    .AddToOnDisable(this);
            })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportOverviewFigureView, _depth);

// The subclasses from here to AirportPaxView each format one field of the overview details.
class AirportOverviewAirlinesSatisfactionView final : public AirportOverviewFigureView {
    REFLECTED(AirportOverviewAirlinesSatisfactionView, AirportOverviewFigureView);
    std::string Format(const HubAirportModelOverviewDetails& details) const override {
        return Numbers::ToPercentageDisplay(details.AirlinesSatisfaction);
    }
};
REFLECT(AirportOverviewAirlinesSatisfactionView);

class AirportOverviewPaxSatisfactionView final : public AirportOverviewFigureView {
    REFLECTED(AirportOverviewPaxSatisfactionView, AirportOverviewFigureView);
    std::string Format(const HubAirportModelOverviewDetails& details) const override {
        return Numbers::ToPercentageDisplay(details.PaxSatisfaction);
    }
};
REFLECT(AirportOverviewPaxSatisfactionView);

class AirportOverviewOngoingContractsView final : public AirportOverviewFigureView {
    REFLECTED(AirportOverviewOngoingContractsView, AirportOverviewFigureView);
    std::string Format(const HubAirportModelOverviewDetails& details) const override {
        return std::to_string(details.OngoingContracts);
    }
};
REFLECT(AirportOverviewOngoingContractsView);

// Writes the count after an inline picture: for a Pax of 250 the text is the sprite tag with index
// 11, a space and 250. The Text must therefore read such tags, and the index must match its sprite
// sheet.
class AirportPaxView final : public AirportOverviewFigureView {
    REFLECTED(AirportPaxView, AirportOverviewFigureView);
    static constexpr int kPassengerSprite = 11;
    std::string Format(const HubAirportModelOverviewDetails& details) const override {
        return fmt::format("<sprite={} tint=1> {}", kPassengerSprite, details.Pax);
    }
};
REFLECT(AirportPaxView);

/// The month's profit or loss, and what one source of the finance table sums to.
class AirportFinancesView : public Behaviour {
    REFLECTED(AirportFinancesView, Behaviour);

protected:
    // As in AirportOverviewFigureView, called only with loaded details.
    virtual std::string Format(const HubAirportModelFinancesDetails& details) const = 0;

    // Ancestors to climb before the search for the card's holder starts; 0 starts at this object.
    int _depth = 0;

private:
    void OnEnable() override {
        ModelsOf<IAirportFinanceDetailsAirport>(*this, _depth)
            .Subscribe([this](const auto& model) {
                // The inner subscription is kept in a field, not tied to the disabling as the
                // outer one is, so the view holds on to the stream of the latest card only.
                _latest =
                    model->FinanceDetailsAirport.Subscribe([this](const Ptr<HubAirportModelFinancesDetails>& details) {
                        if (details) GetComponent<Text>()->SetText(Format(*details));
                    });
            })
            .AddToOnDisable(this);
    }
    void OnDisable() override { _latest.Dispose(); }

    Subscription _latest;
};
REFLECT(AirportFinancesView, _depth);

class AirportFinancesBenefitLossView final : public AirportFinancesView {
    REFLECTED(AirportFinancesBenefitLossView, AirportFinancesView);
    std::string Format(const HubAirportModelFinancesDetails& details) const override {
        return Utils::DisplayDollarValue(details.BenefitLoss, AbbreviationMode::None);
    }
};
REFLECT(AirportFinancesBenefitLossView);

// Shows the sum of the one finance source that the layout sets, so the same class serves every row
// of the table.
class AirportFinancesDetailsView final : public AirportFinancesView {
    REFLECTED(AirportFinancesDetailsView, AirportFinancesView);
    std::string Format(const HubAirportModelFinancesDetails& details) const override {
        // The sums hold no entry for a source without bookings in them; such a row shows zero
        // instead of staying blank. The configuration must be set, as its key is read unchecked.
        const auto found = details.SumsByKey.find(_financeCategoriesConfig->Key());
        return Utils::DisplayDollarValue(found == details.SumsByKey.end() ? 0 : found->second, AbbreviationMode::None);
    }

    Ref<FinanceSourceConfiguration> _financeCategoriesConfig;
};
REFLECT(AirportFinancesDetailsView, _financeCategoriesConfig);

/// An unlocked card's overview panel: it puts into its own holder the tooltip that a tap on it shows, over the card's
/// stream, which it finds from its third ancestor up unless the layout says otherwise.
class AirportUnlockedOverviewView final : public Behaviour {
    REFLECTED(AirportUnlockedOverviewView, Behaviour);

    // Nothing is read from the stream here. The tooltip is handed the stream itself, so it can be
    // built before the details have loaded and fills in when they arrive.
    void OnEnable() override {
        ModelsOf<IAirportOverviewDetailsAirport>(*this, _depth)
            .Subscribe([this](const auto& model) {
                auto panel = Make<AirportUnlockedOverviewViewModel>();
                panel->Tooltip = Make<AirportUnlockedOverviewTooltipViewModel>(model->OverviewDetailsAirport);
                // Replaces the model of the panel's own holder, which must be on this object. The
                // search above has to start higher up, or it would begin at the very holder that
                // is written here.
                GetComponent<ModelHolder>()->SetModel(AnyModel(std::move(panel)));
            })
            .AddToOnDisable(this);
    }

    // Depends on how deep the panel sits in the card: moving it in the layout may need another
    // value.
    int _depth = 3;
};
REFLECT(AirportUnlockedOverviewView, _depth);

/// The same for the finances panel.
class AirportUnlockedFinancesView final : public Behaviour {
    REFLECTED(AirportUnlockedFinancesView, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportFinanceDetailsAirport>(*this, _depth)
            .Subscribe([this](const auto& model) {
                auto panel = Make<AirportUnlockedFinancesViewModel>();
                panel->Tooltip = Make<AirportUnlockedFinancesTooltipViewModel>(model->FinanceDetailsAirport);
                GetComponent<ModelHolder>()->SetModel(AnyModel(std::move(panel)));
            })
            .AddToOnDisable(this);
    }

    // Counted from this panel, so it is set apart from the overview panel's depth.
    int _depth = 3;
};
REFLECT(AirportUnlockedFinancesView, _depth);

/// Beside the count: the logo of the airline that the list is filtered by, in its own colours, or the partners'
/// picture in the template's tint.
class AirportUnlockedAirlinesImageView final : public Behaviour {
    REFLECTED(AirportUnlockedAirlinesImageView, Behaviour);

    // Takes the template's tint before OnEnable can paint over it. Read in OnEnable instead, it
    // would come back as white after a card had been shown with an airline's logo.
    void OnCreate() override { _defaultColor = _image->GetColor(); }
    void OnEnable() override {
        ModelsOf<IAirportAirlines>(*this)
            .Subscribe([this](const auto&) {
                // Without a SelectedAirline in the layout the view acts as if no filter were set.
                const Ref<Airline> airline = _selectedAirline ? _selectedAirline->Value() : Ref<Airline>();
                _image->SetSprite(airline ? airline->GetLogoSmall() : _defaultSprite);
                // White leaves the logo's own colours unchanged, where the template's tint would
                // stain it.
                _image->SetColor(airline ? Color::White() : _defaultColor);
            })
            .AddToOnDisable(this);
    }

    Color _defaultColor = Color::White();

    Ref<Sprite> _defaultSprite;
    Ref<SelectedAirline> _selectedAirline;
    Ref<Image> _image;
};
REFLECT(AirportUnlockedAirlinesImageView, _defaultSprite, OPTIONAL(_selectedAirline), _image);

/// "3 / 7": of the airport's airlines, how many the player has. Hidden while the list is filtered by an airline.
class AirportUnlockedAirlinesCountView final : public Behaviour {
    REFLECTED(AirportUnlockedAirlinesCountView, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportAirlines>(*this)
            .Subscribe([this](const auto& model) {
                const Ref<Text> text = GetComponent<Text>();
                const bool filtered = _selectedAirline && _selectedAirline->Value();
                // Only the Text is switched off, not the object, so the view stays subscribed and
                // a later model without the filter can bring the count back.
                text->SetEnabled(!filtered);
                const auto& airlines = model->Airlines->Items();
                // Counts the unlocked airlines against all of them, locked ones included. An
                // airport without airlines reads "0 / 0".
                const auto unlocked = std::ranges::count_if(airlines, &HubAirportModelAirline::Unlocked);
                text->SetText(fmt::format("{} / {}", unlocked, airlines.size()));
            })
            .AddToOnDisable(this);
    }

    Ref<SelectedAirline> _selectedAirline;
};
REFLECT(AirportUnlockedAirlinesCountView, OPTIONAL(_selectedAirline));

// The caption beside the count: it names the airline that the list is filtered by, or speaks of
// unlocked airlines in general when there is no filter.
class AirportUnlockedAirlinesTextView final : public Behaviour {
    REFLECTED(AirportUnlockedAirlinesTextView, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportAirlines>(*this)
            .Subscribe([this](const auto&) {
                const Ref<Airline> airline = _selectedAirline ? _selectedAirline->Value() : Ref<Airline>();
                GetComponent<Text>()->SetText(airline
                                                  ? LocalizedString::FromKey("PlanetHub/Airports/AirlineAvailable")
                                                        .Replace("#AIRLINE", airline->BaseName())
                                                  : LocalizedString::FromKey("PlanetHub/Airports/AirlinesUnlocked"));
            })
            .AddToOnDisable(this);
    }

    Ref<SelectedAirline> _selectedAirline;
};
REFLECT(AirportUnlockedAirlinesTextView, OPTIONAL(_selectedAirline));

// What an announced airport will bring: its texts and pictures.

/// Shows one text of the card's model.
template <class Interface, std::string Interface::* Field>
class AirportModelTextView final : public Behaviour {
    // Reflected inside the class because it is a template; its instantiations get their names from
    // the registrations below.
    REFLECTED(AirportModelTextView, Behaviour) REFLECT_HERE();

    void OnEnable() override {
        // The model comes as a handle, so it is dereferenced before the member pointer is applied.
        ModelsOf<Interface>(*this)
            .Subscribe([this](const auto& model) { GetComponent<Text>()->SetText((*model).*Field); })
            .AddToOnDisable(this);
    }
};
// The five text views share one template, so each is registered under a name of its own, with the
// interface to look for and the field to show.
REGISTER_TYPE("AirportPromotionalDescriptionView",
              AirportModelTextView<IPromotionalAirportDescription, &IPromotionalAirportDescription::Description>);
REGISTER_TYPE("AirportPromotionalFeature1TitleView",
              AirportModelTextView<IPromotionalAirportFeature1Title, &IPromotionalAirportFeature1Title::Feature1Title>);
REGISTER_TYPE("AirportPromotionalFeature1DescriptionView",
              AirportModelTextView<IPromotionalAirportFeature1Description,
                                   &IPromotionalAirportFeature1Description::Feature1Description>);
REGISTER_TYPE("AirportPromotionalFeature2TitleView",
              AirportModelTextView<IPromotionalAirportFeature2Title, &IPromotionalAirportFeature2Title::Feature2Title>);
REGISTER_TYPE("AirportPromotionalFeature2DescriptionView",
              AirportModelTextView<IPromotionalAirportFeature2Description,
                                   &IPromotionalAirportFeature2Description::Feature2Description>);

/// Shows one picture of the card's model; a picture that could not be loaded leaves the image without one.
template <class Interface, Ref<Sprite> Interface::* Field>
class AirportModelSpriteView final : public Behaviour {
    REFLECTED(AirportModelSpriteView, Behaviour) REFLECT_HERE();

    void OnEnable() override {
        ModelsOf<Interface>(*this)
            .Subscribe([this](const auto& model) { GetComponent<Image>()->SetSprite((*model).*Field); })
            .AddToOnDisable(this);
    }
};
// The two feature pictures are registered in the same way as the texts.
REGISTER_TYPE(
    "AirportPromotionalFeature1SpriteView",
    AirportModelSpriteView<IPromotionalAirportFeature1Sprite, &IPromotionalAirportFeature1Sprite::Feature1Sprite>);
REGISTER_TYPE(
    "AirportPromotionalFeature2SpriteView",
    AirportModelSpriteView<IPromotionalAirportFeature2Sprite, &IPromotionalAirportFeature2Sprite::Feature2Sprite>);

// One picture of the header row. The row copies it from a template and sets the sprite right
// after, so the image must be set in the layout.
class AirportPromotionalHeaderSpriteView final : public Behaviour {
    REFLECTED(AirportPromotionalHeaderSpriteView, Behaviour);

public:
    void SetHeaderSprite(const Ref<Sprite>& sprite) { _headerSprite->SetSprite(sprite); }

private:
    Ref<Image> _headerSprite;
};
REFLECT(AirportPromotionalHeaderSpriteView, _headerSprite);

/// A row of the announced airport's pictures: each model replaces those of the last.
class AirportPromotionalHeaderSpritesView final : public Behaviour {
    REFLECTED(AirportPromotionalHeaderSpritesView, Behaviour);

    void OnEnable() override {
        ModelsOf<IPromotionalAirportHeaderSprites>(*this)
            .Subscribe([this](const auto& model) {
                // Comes before the null check, so that a model without header pictures also
                // removes those of the card before it.
                Clear();
                if (!model->HeaderSprites) return;
                // Takes the pictures as they are when the model arrives; later changes to the
                // collection are not followed.
                for (const Ref<Sprite>& sprite : model->HeaderSprites->Items()) {
                    const Ref<AirportPromotionalHeaderSpriteView> item =
                        Instantiate(_headerSpriteTemplate, GetSceneObject());
                    item->GetSceneObject().SetActive(true);
                    item->SetHeaderSprite(sprite);
                    _items.push_back(item);
                }
            })
            .AddToOnDisable(this);
    }
    void OnDisable() override { Clear(); }

    void Clear() {
        for (const Ref<AirportPromotionalHeaderSpriteView>& item : _items) {
            // Destroys the object that was instantiated for the row, not just the view on it.
            if (item) Destroy(&item->GetSceneObject());
        }
        _items.clear();
    }

    Ref<AirportPromotionalHeaderSpriteView> _headerSpriteTemplate;
    std::vector<Ref<AirportPromotionalHeaderSpriteView>> _items;
};
REFLECT(AirportPromotionalHeaderSpritesView, _headerSpriteTemplate);

/// The airport's own picture, from the first holder up whose model has one, past a panel's own holder.
class AirportUnlockAirportImageView final : public Behaviour {
    REFLECTED(AirportUnlockAirportImageView, Behaviour);

    void OnEnable() override {
        // There is no fixed depth here: the search goes on past holders whose model offers no
        // picture, so the image can sit at any level of the card.
        GetModelObservableNotNull<IAirportImage>(GetSceneObject(), {.LookUntilTypeFoundInParents = true})
            .Subscribe([this](const auto& model) { GetComponent<Image>()->SetSprite(model->AirportImage); })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportUnlockAirportImageView);

/// A tap on the card selects its airport, which unfolds it.
class AirportItemView final : public BaseButton {
    REFLECTED(AirportItemView, BaseButton);

    void OnClick() override {
        // Read at the tap and not kept from OnEnable, so the tap runs the action of the card now
        // shown. A card without an action ignores the tap.
        const auto model = GetModelHolder<IItemButtonAction>(GetSceneObject()).Model();
        if (model && model->Action) model->Action();
    }
};
REFLECT(AirportItemView);

/// Travels to the card's airport. On the card of the airport the player came from, the journey is a way back, and
/// the caption says so rather than offer a flight to where the player already is.
class AirportGoToAirportView final : public BaseButton {
    REFLECTED(AirportGoToAirportView, BaseButton);

    void OnEnable() override {
        ModelsOf<IAirportName>(*this)
            .Subscribe([this](const auto& model) {
                // The caption is optional; without one the button still travels.
                if (!_caption) return;
                const auto id = GetModelHolder<IAirportId>(GetSceneObject()).Model();
                const Ref<AirportData> current = Airport::Current();
                // Goes by the database id: with the player at airport 3, card 3 reads as the way
                // back and card 4 as a flight. If either the card's id or the current airport is
                // missing, the text offers the flight.
                const bool back = id && current && current->DatabaseId() == id->AirportId;
                _caption->SetText(LocalizedString::FromKey(back ? "PlanetHub/Airports/BackToAirport"
                                                                : "PlanetHub/Airports/GoToAirport")
                                      .Replace("#AIRPORT", model->Name));
            })
            .AddToOnDisable(this);
    }

    void OnClick() override {
        const auto model = GetModelHolder<IAirportId>(GetSceneObject()).Model();
        // The way back and the flight take the same path; only the caption differs.
        if (model) PlanetHubSceneController::Instance()->NavigateTo(model->AirportId);
    }

    Ref<Text> _caption;
};
REFLECT(AirportGoToAirportView, OPTIONAL(_caption));

/// Shows, for each airline of the card's airport, the aircraft model that its pass would give next.
class AirportLockedAircraftPreviewView final : public BaseButton {
    REFLECTED(AirportLockedAircraftPreviewView, BaseButton);

    void OnClick() override {
        const auto model = GetModelHolder<IAirportId>(GetSceneObject()).Model();
        // Only the airport's id is handed over, as it stands on the card at the moment of the tap.
        if (model) AirportLockedAirlinePreviewPopup::SetModelAirportId(model->AirportId);
    }
};
REFLECT(AirportLockedAircraftPreviewView);

/// Shows how long ago the airport was last played, once that is more than a day.
class AirportLastDateIsVisible final : public Behaviour {
    REFLECTED(AirportLastDateIsVisible, Behaviour);

    void OnEnable() override {
        ModelsOf<ILastDateIsVisible>(*this)
            .Subscribe(
                [this](const auto& model) { GetComponent<CanvasGroup>()->SetAlpha(model->LastDateIsVisible ? 1 : 0); })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportLastDateIsVisible);

// Writes the text just as the model has it. Whether it can be seen is up to
// AirportLastDateIsVisible, so the text is set even while hidden.
class AirportLastDateView final : public Behaviour {
    REFLECTED(AirportLastDateView, Behaviour);

    void OnEnable() override {
        ModelsOf<ILastDateValue>(*this)
            .Subscribe([this](const auto& model) { GetComponent<Text>()->SetText(model->LastDateValue); })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportLastDateView);

/// Only the unfolded card's content takes taps.
class AirportFoldStateCanvasGroupInteractableApplier final : public Behaviour {
    REFLECTED(AirportFoldStateCanvasGroupInteractableApplier, Behaviour);

    void OnEnable() override {
        ModelsOf<IAirportFoldState>(*this)
            .Select([](const auto& model) { return model->IsFolded(); })
            .DistinctUntilChanged()
            .Subscribe([this](bool folded) {
                const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
                group->SetInteractable(!folded);
                // Needed besides the line above: content that is merely not interactable would
                // still catch the taps meant for the folded card.
                group->SetBlocksRaycasts(!folded);
            })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportFoldStateCanvasGroupInteractableApplier);

/// Plays the card's folding and unfolding as its model turns.
class HubAirportAnimation final : public Behaviour {
    REFLECTED(HubAirportAnimation, Behaviour);

    // These names must match the triggers of the animator.
    static constexpr char kClosed[] = "Closed";
    static constexpr char kOpened[] = "Opened";

    void OnEnable() override {
        ModelsOf<IAirportFoldState>(*this)
            .Select([](const auto& model) { return model->FoldState; })
            .DistinctUntilChanged()
            .ThrottleFrame(0)
            .Subscribe([this](HubAirportModelFoldState state) {
                // A trigger waits until it is used: the last turn of the card is the one that plays.
                const bool folded = state == HubAirportModelFoldState::Folded;
                _animator->ResetTrigger(folded ? kOpened : kClosed);
                _animator->SetTrigger(folded ? kClosed : kOpened);
            })
            .AddToOnDisable(this);
    }
    // A trigger that was set but not yet used would otherwise remain and could play a stale turn
    // when the card is next enabled.
    void OnDisable() override {
        _animator->ResetTrigger(kClosed);
        _animator->ResetTrigger(kOpened);
    }

    Ref<ClipAnimator> _animator;
};
REFLECT(HubAirportAnimation, _animator);

}  // namespace paxhaven

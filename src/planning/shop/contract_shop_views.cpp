/*
 * Puts the fields of a shop row on the texts, images and buttons of its prefab, and shows the
 * lowest payments of the list as headline figures. Most views are instances of a few templates,
 * registered under the names by which prefabs find them; a template argument picks the field, the
 * action or the payment. Row views are handed a model through Show, whereas the headline views
 * subscribe to the model list themselves while enabled.
 */
#include "airlines/contracts/contract_info.h"
#include "engine/art/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "planning/shop/contract_shop_view_models.h"
#include "ui/framework/binding/selector.h"
#include "ui/widgets/views.h"

namespace paxhaven {

// The views of the shop's rows and headline figures. Only prefabs use them.

using Signable = SignableContractViewModel;

SELECTOR(StringSelector, ContractRowViewModel, GameId);
SELECTOR(StringSelector, SignableContractViewModel, FlightCountLabel);
SELECTOR(StringSelector, SignableContractViewModel, TimeSlotHours);

namespace {

// The type of the value picks the overload: strings go to a Text, sprites and colours to an Image.
// That component must sit on the same object as the view.
void Apply(const Behaviour& view, const std::string& text) {
    view.GetComponent<Text>()->SetText(text);
}

void Apply(const Behaviour& view, const Ref<Sprite>& sprite) {
    view.GetComponent<Image>()->SetSprite(sprite);
}

void Apply(const Behaviour& view, Color color) {
    view.GetComponent<Image>()->SetColor(color);
}

std::string Money(int amount) {
    return Utils::DisplayExactDollarValue(amount);
}

// The result type of the payment chooses between the two formats: whole amounts are written
// exactly, fractional ones by the general dollar format.
std::string Money(double amount) {
    return Utils::DisplayDollarValue(amount);
}

}  // namespace

/// Puts one field of its row on the Text or the Image of its object.
template <class Model, auto Field>
class ContractFieldView final : public InterfaceView<Model> {
    REFLECTED(ContractFieldView, Behaviour) REFLECT_HERE();

    // The field is fixed at compile time, so one whose type has no Apply overload fails to build
    // instead of showing nothing.
    void Show(const Model& model) override { Apply(*this, model.*Field); }
};
// Bound to the interface and not to the offer's model, so this view serves signed rows as well;
// the field views below work for offers only.
REGISTER_TYPE("ContractAirlineLogoView", ContractFieldView<ICompanyLogoSprite, &ICompanyLogoSprite::CompanySprite>);
REGISTER_TYPE("ContractRewardView", ContractFieldView<Signable, &Signable::RewardLabel>);
REGISTER_TYPE("ContractTimeSlotLabelView", ContractFieldView<Signable, &Signable::TimeSlotLabel>);
REGISTER_TYPE("ContractTimeSlotColorView", ContractFieldView<Signable, &Signable::TimeSlotColor>);
REGISTER_TYPE("ContractAircraftTypeView", ContractFieldView<Signable, &Signable::AircraftTypeSprite>);
REGISTER_TYPE("ContractFlightTypeView", ContractFieldView<Signable, &Signable::FlightTypeLabel>);

class ContractIsNewAircraftView final : public InterfaceView<Signable> {
    REFLECTED(ContractIsNewAircraftView, Behaviour);

    // Set in both directions, since a view that is given another row must also take the mark away.
    void Show(const Signable& model) override { _newAircraft->SetActive(model.IsNewAircraft); }

    Ref<SceneObject> _newAircraft;
};
REFLECT(ContractIsNewAircraftView, _newAircraft);

/// A click on `_button` runs an action of the row. Without one the button is hidden, so it lies below this view.
template <class Model>
class ContractButtonView final : public InterfaceView<Model> {
    REFLECTED(ContractButtonView, Behaviour) REFLECT_HERE(_button);

    void Show(const Model& model) override {
        // An empty action must not be called, and hiding the button keeps clicks from reaching it.
        _button->GetSceneObject().SetActive(static_cast<bool>(model.Action));
        // The action is copied into the handler, which therefore does not depend on the model
        // after Show returns. Holding the subscription in one member lets that of the next model
        // take its place.
        _click = _button->OnClick().Subscribe([action = model.Action] { action(); });
    }

    Ref<Button> _button;
    Subscription _click;
};
REGISTER_TYPE("ContractActionButtonView", ContractButtonView<IItemButtonAction>);
REGISTER_TYPE("ContractDetailsButtonView", ContractButtonView<IContractDetailsButtonAction>);

/// One of a row's requirement icons.
class ContractRequirementHolder final : public Behaviour {
    REFLECTED(ContractRequirementHolder, Behaviour);

public:
    void Show(const RequirementViewModel& requirement) {
        _icon->SetSprite(requirement.Icon);
        _background->SetColor(requirement.BackgroundColor);
    }

private:
    Ref<Image> _icon, _background;
};
REFLECT(ContractRequirementHolder, _icon, _background);

class ContractRequirementsView final : public InterfaceView<Signable> {
    REFLECTED(ContractRequirementsView, Behaviour);

    void OnCreate() override {
        // Takes the same limit by which the factory cuts its list, so a model from that factory
        // has no more requirements than there are slots. The factory must be on a parent of this
        // view. The slots are made once and reused for later models.
        const int slots = GetComponentInParent<ContractShopViewModelFactory>()->MaxRequirementsDisplayed();
        while (std::ssize(_items) < slots) _items.push_back(Instantiate(_template, _requirementsParent));
    }

    void Show(const Signable& model) override {
        _noRequirementText->SetActive(model.Requirements.empty());
        // Visits all slots, not just the filled ones, to clear what an earlier model left: with 4
        // slots and 2 requirements, slots 0 and 1 are filled and 2 and 3 hidden.
        for (std::size_t slot = 0; slot < _items.size(); ++slot) {
            _items[slot]->GetSceneObject().SetActive(slot < model.Requirements.size());
            if (slot < model.Requirements.size()) _items[slot]->Show(model.Requirements[slot]);
        }
    }

    Ref<ContractRequirementHolder> _template;
    Ref<SceneObject> _requirementsParent, _noRequirementText;
    std::vector<Ref<ContractRequirementHolder>> _items;
};
REFLECT(ContractRequirementsView, _template, _requirementsParent, _noRequirementText);

/// The lowest of one payment among all the contracts that the shop lists.
template <auto Payment>
class ContractShopMinChargesView final : public Behaviour {
    REFLECTED(ContractShopMinChargesView, Behaviour) REFLECT_HERE();

    void OnEnable() override {
        // The list is delivered on subscribing as well as after each refresh, so the figure is up
        // to date as soon as the view is enabled.
        GetComponentInParent<ContractShopModelListHolder>()
            ->ModelList()
            .Subscribe([this](const ContractShopModels& models) { SetCharges(models); })
            .AddToOnDisable(this);
    }

    void SetCharges(const ContractShopModels& models) {
        // Payment is a pointer to a member function of the contract. The lambda serves twice: as
        // the key by which the lowest is found, and to read the amount from the contract that was
        // found.
        const auto paymentOf = [](const contract_shop::ContractModel& model) { return ((*model.Info).*Payment)(); };
        // The minimum of an empty range is undefined, so an empty list leaves the text as it was.
        // Payments of 300, 120 and 450 show 120; signed contracts in the list count as well as
        // offers.
        if (!models.empty()) Apply(*this, Money(paymentOf(std::ranges::min(models, {}, paymentOf))));
    }
};
REGISTER_TYPE("ContractShopMinAircraftChargesView", ContractShopMinChargesView<&ContractInfo::PaymentPerTakeOff>);
REGISTER_TYPE("ContractShopMinPaxChargesView", ContractShopMinChargesView<&ContractInfo::PaymentPerPax>);

}  // namespace paxhaven

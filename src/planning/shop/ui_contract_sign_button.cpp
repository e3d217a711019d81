/*
 * Checks and carries out the signing of the contract that the popup shows. SetContract stores the
 * contract, ties the tap to TrySignContract and dresses the button through ShowLocked. The
 * licences are looked up again at the tap, since the look may be out of date by then;
 * MissingLicences answers both times, so look and refusal follow the same rule. A tap passes the
 * licences, the free slot and the contract manager in turn, and a failure at one of them ends it
 * before the bonus is paid or the signing is broadcast.
 */
#include "planning/shop/ui_contract_sign_button.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "app/config/config_images.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/events/messenger_events.h"
#include "planning/screen/ui_planning.h"
#include "planning/shop/ui_contract_popup.h"
#include "progression/licences/licence_screen_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/progression/licences/licence_screen_opening.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(UIContractSignButton, _face, _icon, _licenceNeeded, _lockedColor, _lockedIcon);

void UIContractSignButton::SetContract(Ptr<ContractInfo> contract) {
    _contractInfo = std::move(contract);
    // The callback reads _contractInfo at the tap, so it signs the contract that was set last.
    GetComponent<BooleanButton>()->SetCallback([this] { return TrySignContract(); });
    // A licence defined nowhere is logged when the button is tapped, not each time the popup shows.
    ShowLocked(MissingLicences(*_contractInfo, false));
}

void UIContractSignButton::ShowLocked(const std::vector<Ptr<LicenceScreenLicence>>& missing) {
    // The prefab's colour and icon are read once, before the first change. Reading them again from
    // a locked button would store the locked look as the normal one.
    if (!_signLookKept) {
        _signColor = _face->GetColor();
        _signIcon = _icon->GetSprite();
        _signLookKept = true;
    }
    const bool locked = !missing.empty();
    _face->SetColor(locked ? _lockedColor : _signColor);
    _icon->SetSprite(locked ? _lockedIcon : _signIcon);
    // The note is switched on its own object, so the button's active flag is asked too; otherwise
    // a locked contract would show the note beside a hidden button.
    _licenceNeeded->GetSceneObject().SetActive(locked && GetSceneObject().ActiveSelf());
    if (!locked) return;
    // The first of them, and how many more: the contract's conditions list each.
    const std::string first = Translations::Translate(missing.front()->LicenceData()->Title());
    // With three licences missing, the first is named and more is 2, which picks the last key and
    // fills in #COUNT; with two missing, more is 1 and the middle key is used.
    const std::size_t more = missing.size() - 1;
    const char* key = more == 0   ? "Menus/ContractShop/ContractPopup/LicenceNeeded"
                      : more == 1 ? "Menus/ContractShop/ContractPopup/LicenceAndOneMoreNeeded"
                                  : "Menus/ContractShop/ContractPopup/LicencesNeeded";
    _licenceNeeded->SetText(
        LocalizedString::FromKey(key).Replace("#LICENCE", first).Replace("#COUNT", std::to_string(more)));
}

Ptr<LicenceScreenLicence> UIContractSignButton::GetMissingLicenceIfAny() const {
    const std::vector<Ptr<LicenceScreenLicence>> missing = MissingLicences(*_contractInfo, true);
    return missing.empty() ? nullptr : missing.front();
}

std::vector<Ptr<LicenceScreenLicence>> UIContractSignButton::MissingLicences(const ContractInfo& contract,
                                                                             bool logUndefined) {
    const LicenceScreenManager& licences = *LicenceScreenManager::Instance();
    std::vector<Ptr<LicenceScreenLicence>> missing;
    // Nothing is added for a licence that was not found, one already obtained, or one already in
    // the list, as when two services share it. A licence defined nowhere therefore does not stop
    // the signing.
    const auto add = [&missing](const Ptr<LicenceScreenLicence>& licence) {
        if (licence && !licence->IsObtained() && std::ranges::find(missing, licence) == missing.end())
            missing.push_back(licence);
    };
    // The haul's licence goes in first, which makes it the one that the button names and the tap
    // reports.
    const auto haul = licences.FindHaulTypeLicence(contract.GetHaulType());
    if (!haul && logUndefined)
        Log::Error(fmt::format("Missing licence for haul type {}", ToString(contract.GetHaulType())));
    add(haul);

    for (const std::string& id : contract.NecessaryServicesIds()) {
        const auto service = licences.FindServiceLicence(id);
        if (!service && logUndefined) Log::Error("Missing SH licence for service " + id);
        add(service);
    }
    return missing;
}

void UIContractSignButton::TellMissing(const LicenceScreenLicence& licence) const {
    // The message's button is tapped after this method has returned, so its callback keeps a copy
    // of the haul rather than this reference.
    const LicenceScreenLicenceData& data = *licence.LicenceData();
    const std::string title = LocalizedString::FromKey("Menus/LicenceScreen/MicroMessageTitle")
                                  .Replace("#VALUE", Translations::Translate(data.Title()));
    // The licences open on the tab of this licence's haul, where the licences of its services stand too, as the
    // contract's conditions lead there.
    MicroMessageWithRedirectionUI::Instance()->DisplayMessage(
        title, data.IconUrl(), Translations::Translate("Menus/LicenceScreen/MicroMessageButtonText"),
        [haul = data.GetHaulType()] { OpenLicenceScreenOn(haul); });
}

bool UIContractSignButton::TrySignContract() {
    UIManager& ui = *UIManager::Instance();
    ContractInfo& contract = *_contractInfo;
    if (const auto missing = GetMissingLicenceIfAny()) {
        TellMissing(*missing);
        return false;
    }
    if (!ui.Get<UIPlanning>()->HasContractSlotAvailable()) {
        ui.OpenGenericFeedbackPopup(Translations::Translate("GenericFeedback/NotEnoughContractSlot/ContractSlot"),
                                    UiIconNamed("SP_Icon_SlotPlanning"));
        return false;
    }
    // The contract manager has the last word: if it refuses, the popup stays open and no bonus is
    // paid. Everything below relies on the contract being signed.
    if (!PlayerContractManager::Instance().AddSignedContract(contract)) return false;

    // A signed contract's popup offers no sign button, also while it closes: a second tap would sign it again.
    GetSceneObject().SetActive(false);
    ui.Get<UIContractPopup>()->Close();
    Log::Info("Contract signed > " + contract.Id());
    // One operation serves both the message and the payment, so the sum shown is the sum earned.
    const FinancialOperation bonus(FinancialOperationId::ContractSigningBonus, CurrencyType::Dollar,
                                   contract.PaymentAtContractSigning(), FinancialOperationCategory::Default, false);
    MicroMessageUI::Instance()->DisplayMessage(Translations::Translate("UI/MicroMessage/SignedContract"), bonus,
                                               "SP_Icon_AirlinesContract", false);
    CurrencyManager::Earn(bonus);
    PlayerContractManager::LogNewContract(*contract.GetAirline());
    Messenger::Broadcast(MessengerEvents::ContractSignedByPlayer, contract);
    VelkorAnalytics::LogEvent(AirlineContractSignedEvent, true, false, contract.GetAnalyticsParametersContractSigned());
    return true;
}

}  // namespace paxhaven

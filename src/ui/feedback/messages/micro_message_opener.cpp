/*
 * Words the notices and publishes them through one shared property, from which the toast is made.
 * The specific openers translate a text, fill in its placeholder, choose an icon and a button, and
 * end in OpenGenericFeedbackMicroMessage. Those about currency or staff offer the shop only where
 * it can open, and then log an event whether or not there was a button.
 */
#include "ui/feedback/messages/micro_message_opener.h"

#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/config_images.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/finance_utils.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/velkor_analytics.h"
#include "shop/shop_manager.h"

namespace paxhaven {

namespace {

// A single slot: a message written before the last one was taken replaces it.
Static<ReactiveProperty<Ptr<MicroMessageData>>> pendingMessage;

/// The way to the shop's category, or none where the shop cannot open: a button there would do nothing.
Action ToTheShop(ShopOfferCategory category) {
    if (!ShopManager::CanOpenHere()) return {};
    // The category is copied, as the tap comes after this function has returned. CanOpenHere was
    // asked when the message was made; TryOpenShop is called only at the tap.
    return [category] { ShopManager::TryOpenShop(category); };
}

// Both staff notices go through here, so they share the "Get more" label and the Staff category.
// Where the shop cannot open, the label is still passed on but the empty action leaves the toast
// without a button.
void OpenStaffMessage(std::string title, std::string_view icon) {
    MicroMessageOpener::OpenGetMoreFeedbackMicroMessage(std::move(title), UiIconNamed(icon),
                                                        ToTheShop(ShopOfferCategory::Staff));
}

}  // namespace

// Given out as a changeable reference because the side that shows the toast also writes to it,
// setting it to null once the message is taken.
ReactiveProperty<Ptr<MicroMessageData>>& MicroMessageOpener::GenericFeedbackMicroMessage() {
    return *pendingMessage;
}

void MicroMessageOpener::OpenGenericFeedbackMicroMessage(std::string title, std::string buttonText, Ref<Sprite> sprite,
                                                         Action action) {
    // A new object for each call, so the same text sent twice still arrives as a different
    // pointer.
    pendingMessage->SetValue(Make<MicroMessageData>(std::move(title), std::move(buttonText), sprite, action));
}

void MicroMessageOpener::OpenAirlineNotAvailableInAirportFeedbackMicroMessage(std::string_view airlineName) {
    // Text alone: the defaults leave out the label, the icon and the action, so this toast has no
    // button.
    OpenGenericFeedbackMicroMessage(
        ReplaceAll(Translations::Translate("GenericFeedback/AirlineNotAvailableInAirport"), "#AIRLINE", airlineName));
}

// The label is set regardless of the action, but the toast shows its button only if the action is
// not empty.
void MicroMessageOpener::OpenAirlineRequiredFeedbackMicroMessage(Action action) {
    OpenGenericFeedbackMicroMessage(Translations::Translate("GenericFeedback/AirlineRequired"),
                                    Translations::Translate("GenericFeedback/ButtonText/LetsGo"), {}, action);
}

void MicroMessageOpener::OpenGetMoreFeedbackMicroMessage(std::string title, Ref<Sprite> sprite, Action action) {
    OpenGenericFeedbackMicroMessage(std::move(title), Translations::Translate("GenericFeedback/ButtonText/GetMore"),
                                    sprite, action);
}

// A label given without an action is not seen, since the action decides whether there is a button.
void MicroMessageOpener::OpenNoAdsAvailableFeedbackMicroMessage(std::string buttonText, Ref<Sprite> sprite,
                                                                Action action) {
    OpenGenericFeedbackMicroMessage(Translations::Translate("FloatingText/Ads/NoAdsLeft"), std::move(buttonText),
                                    sprite, action);
}

// The currency's type picks the shop category, while its name and icon go into the message: for
// one named "Gold", "#VARIABLES" in the translated text becomes "Gold".
void MicroMessageOpener::OpenNotEnoughCurrencyMicroMessage(const CurrencyInfo& currencyInfo) {
    const ShopOfferCategory category = CurrencyExtension::ToShopOfferCategory(currencyInfo.Type());
    const std::string text = Translations::Translate("GenericFeedback/NotEnoughCurrency/Currencies");
    OpenGetMoreFeedbackMicroMessage(ReplaceAll(text, "#VARIABLES", currencyInfo.Name()), currencyInfo.Icon(),
                                    ToTheShop(category));
    VelkorAnalytics::LogEvent(NotEnoughCurrencyEvent(currencyInfo.Id()));
}

// An interior buildable is short of deliverers, any other of workers, and both text and icon
// follow that choice. The total is not shown to the player; it goes only into the event. An
// airport must be current, because its id is read without a check.
void MicroMessageOpener::OpenInsufficientWorkersFeedbackMicroMessage(const BuildableConfiguration& buildable,
                                                                     int totalWorkers) {
    const bool inside = buildable.IsInterior();
    OpenStaffMessage(Translations::Translate(inside ? "GenericFeedback/NotEnoughWorker/Deliverers"
                                                    : "GenericFeedback/NotEnoughWorker/Workers"),
                     inside ? "SP_Icon_Delivery" : "SP_Icon_Worker3");
    VelkorAnalytics::LogEvent(
        "builder_element_not_enough_workers", false, false,
        {{"element_id", buildable.Id()}, {"workers_amount", totalWorkers}, {"airport_id", Airport::Current()->Id()}});
}

// Here the staff exist but are busy, so the numbers are shown. With 3 of 5 in use the text gets
// "3/5", the busy ones first, while the event records the free ones, 5 - 3 = 2. As above, an
// airport must be current.
void MicroMessageOpener::OpenUnavailableWorkersFeedbackMicroMessage(const BuildableConfiguration& buildable,
                                                                    int workersCurrentlyUsed, int totalWorkers) {
    const bool inside = buildable.IsInterior();
    const std::string text =
        Translations::Translate(inside ? "GenericFeedback/AllBusy/Delivers" : "GenericFeedback/AllBusy/Workers");
    OpenStaffMessage(ReplaceAll(text, "#VARIABLES", fmt::format("{}/{}", workersCurrentlyUsed, totalWorkers)),
                     inside ? "SP_Icon_Delivery" : "SP_Icon_Worker1");
    VelkorAnalytics::LogEvent("builder_element_workers_not_available", false, false,
                              {{"element_id", buildable.Id()},
                               {"workers_available", totalWorkers - workersCurrentlyUsed},
                               {"airport_id", Airport::Current()->Id()}});
}

}  // namespace paxhaven

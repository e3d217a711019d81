#pragma once

#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class BuildableConfiguration;
class CurrencyInfo;
class Sprite;

struct MicroMessageData {
    std::string Title;
    std::string ButtonText;
    /// Without one there is no icon.
    Ref<paxhaven::Sprite> Sprite;
    /// Without one there is no button.
    paxhaven::Action Action;
};

/// Shows the toast that says why something did not happen. Nothing is queued: the newest message wins.
class MicroMessageOpener {
public:
    /// The message to show, until its toast has taken it.
    static ReactiveProperty<Ptr<MicroMessageData>>& GenericFeedbackMicroMessage();

    static void OpenGenericFeedbackMicroMessage(std::string title, std::string buttonText = {}, Ref<Sprite> sprite = {},
                                                Action action = {});
    static void OpenAirlineNotAvailableInAirportFeedbackMicroMessage(std::string_view airlineName);
    static void OpenAirlineRequiredFeedbackMicroMessage(Action action);
    static void OpenGetMoreFeedbackMicroMessage(std::string title, Ref<Sprite> sprite, Action action);
    static void OpenNoAdsAvailableFeedbackMicroMessage(std::string buttonText = {}, Ref<Sprite> sprite = {},
                                                       Action action = {});
    static void OpenNotEnoughCurrencyMicroMessage(const CurrencyInfo& currencyInfo);
    static void OpenInsufficientWorkersFeedbackMicroMessage(const BuildableConfiguration& buildable, int totalWorkers);
    static void OpenUnavailableWorkersFeedbackMicroMessage(const BuildableConfiguration& buildable,
                                                           int workersCurrentlyUsed, int totalWorkers);
};

}  // namespace paxhaven

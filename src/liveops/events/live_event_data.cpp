#include "liveops/events/live_event_data.h"

#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "liveops/events/live_event_manager.h"

namespace paxhaven {

REFLECT(LiveEventData, _eventName, _startActions, _endActions, OPTIONAL(_eventCurrencyInfo),
        OPTIONAL(_homepageEventMissionsButtonIcon), _eventMissionsBackgroundURL, _shopCategoryBackgroundURL,
        OPTIONAL(_shopCategoryBackgroundIcon));
REGISTER_TYPE("LiveEventDataList", LiveEventDataList);
REFLECT(ConvertEventTokenLiveEventAction);
REFLECT(SetEventTokenAmountLiveEventAction, _mode, _amount);

bool LiveEventData::IsInProgress() const {
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    return events->MainEventInProgress() && events->MainEvent().Value()->Data()->Id() == Id();
}

void ConvertEventTokenLiveEventAction::Execute(const LiveEvent&) {
    CurrencyManager::Convert(CurrencyType::Event);
}

void SetEventTokenAmountLiveEventAction::Execute(const LiveEvent& event) {
    CurrencyManager::SetAmount(CurrencyType::Event, _mode == Mode::FromJson ? event.InitialTokenAmount() : _amount);
}

}  // namespace paxhaven

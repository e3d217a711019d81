#include "app/content/deep_linking_manager.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/strings.h"
#include "services/links/application_link_manager.h"

namespace paxhaven {

REFLECT(DeepLinkReceiver);
REFLECT(DeepLinkingManager);

void DeepLinkReceiver::TakeActionIfValid(const ApplicationDeepLinkData& link) {
    if (IsValid(link)) ActionToTake(link);
}

bool DeepLinkReceiver::IsValid(const ApplicationDeepLinkData& link) const {
    if (!RequireAction()) return true;
    const auto action = link.Parameters.find(ActionField);
    return action != link.Parameters.end() &&
           EqualsIgnoreCase(StringExtensions::Sanitize(action->second), ActionName());
}

void DeepLinkingManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    GameInitializationStatus::ObserveGameReady().Subscribe([this] { OnGameReady(); }).AddTo(this);
}

void DeepLinkingManager::OnGameReady() {
    if (const auto latest = ApplicationLinkManager::Instance()->LatestDeepLinkDataReceived()) Dispatch(*latest);
    ApplicationLinkManager::DeepLinkReceived()
        .Subscribe([this](const ApplicationDeepLinkData& link) { Dispatch(link); })
        .AddTo(this);
}

void DeepLinkingManager::Dispatch(const ApplicationDeepLinkData& link) {
    for (const Ref<DeepLinkReceiver>& receiver : GetComponents<DeepLinkReceiver>()) {
        RunGuarded([&] { receiver->TakeActionIfValid(link); }, receiver->Path());
    }
}

}  // namespace paxhaven

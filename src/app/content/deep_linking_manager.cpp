/*
 * Passes deep links to the receivers on the manager's own object once the game is ready. Sign-in
 * links take a separate path that starts in OnCreate, as they can't wait for the game to load.
 * Each receiver decides for itself whether a link is meant for it, so one link can trigger
 * several.
 */
#include "app/content/deep_linking_manager.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/strings.h"
#include "platform/links/app_links.h"
#include "services/links/application_link_manager.h"
#include "services/signin/velkor_auth.h"

namespace paxhaven {

namespace {

void RetrieveGoogleTokenIfNeeded(const std::string& url) {
    // The address is empty when no link launched the game, and then there is nothing to read.
    if (!url.empty() && VelkorAuth::NewGoogleTokenNeededThroughWebView()) VelkorAuth::RetrieveTokenFromWebView(url);
}

}  // namespace

REFLECT(DeepLinkReceiver);
REFLECT(DeepLinkingManager);

void DeepLinkReceiver::TakeActionIfValid(const ApplicationDeepLinkData& link) {
    if (IsValid(link)) ActionToTake(link);
}

bool DeepLinkReceiver::IsValid(const ApplicationDeepLinkData& link) const {
    if (!RequireAction()) return true;
    const auto action = link.Parameters.find(ActionField);
    // Only the link's value is sanitized, so ActionName must be free of spaces and punctuation
    // itself. "Open Shop" in a link matches the name "openshop". A link without an action is
    // refused.
    return action != link.Parameters.end() &&
           EqualsIgnoreCase(StringExtensions::Sanitize(action->second), ActionName());
}

void DeepLinkingManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    // StartWith puts the launch link ahead of later activations, so both go through the same
    // handler.
    AppLinks::Activated().StartWith(AppLinks::LaunchLink()).Subscribe(&RetrieveGoogleTokenIfNeeded).AddTo(this);
    GameInitializationStatus::ObserveGameReady().Subscribe([this] { OnGameReady(); }).AddTo(this);
}

void DeepLinkingManager::OnGameReady() {
    // Handed out before the subscription, so the stored link is handled ahead of any new one.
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

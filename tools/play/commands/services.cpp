/*
 * Lets a script choose how the local services answer, start the ads by hand and give a sign-in
 * identity to another account. Each function takes its words in the order of the usage text and
 * turns an unknown word or a missing answer into a Failure. The service condition may be set
 * before the game starts and is kept outside the player, so it bears on the commands that follow.
 */
#include "app/config/settings/game_engine_info.h"
#include "engine/assets/assets.h"
#include "platform/backend/backend_client.h"
#include "platform/local_service.h"
#include "platform/service_settings.h"
#include "play/command.h"
#include "play/player.h"
#include "play/script.h"
#include "services/ads/velkor_ad_manager.h"

namespace paxhaven::play {

namespace {

void Service(Player&, Arguments& arguments) {
    const std::string target = arguments.Text();
    const auto condition = ParseEnum<ServiceCondition>(arguments.Text());
    if (!condition) throw Failure("expected ok, fail, hang or offline");
    LocalService::SetCondition(target, *condition);
}

void StartAds(Player& player, Arguments&) {
    AdsManager::InitializeAds(Assets::Load<BrellixAdsConfig>("BrellixAdsConfig")).Subscribe().Detach();
    VelkorAdManager::Init(Assets::Load<AdConfig>("AdConfig"));
    player.RunFrames(3);
}

/// Another player's account takes the local provider's identity, as a second device that signed in first would.
void ClaimSignIn(Player& player, Arguments& arguments) {
    const auto provider = ParseEnum<IdentityProvider>(arguments.Text());
    if (!provider) throw Failure("expected Facebook or GooglePlayGames");
    IBackendClient& client = IBackendClient::Instance();
    const auto done = Make<bool>(false);
    // The provider's identity logs in first, then this device's own id, so that the client does
    // not end on the claimed account. Any result of the chain counts as an answer; only silence
    // for two seconds fails.
    client.Login({*provider, "local-player"}, true)
        .ContinueWith(client.Login({IdentityProvider::AndroidDevice, ServiceSettings::Get().DeviceId}, true))
        .Subscribe([done](const LoginResult&) { *done = true; })
        .Detach();
    if (!player.RunUntil([done] { return *done; }, TimeSpan::FromSeconds(2)))
        throw Failure("the backend did not answer");
}

const Command claimSignIn("claim-sign-in", "PROVIDER", "Gives the provider's player to another account", ClaimSignIn);
const Command startAds("start-ads", "", "Starts the ads in a scene that has no first loading", StartAds);
const Command service("service", "NAME[/REQUEST] ok|fail|hang|offline",
                      "How a local service, or all, answers from now on", Service, Command::Needs::Nothing);

}  // namespace

}  // namespace paxhaven::play

/*
 * Connects the player to the push service and keeps the tags there in step with the player's
 * state. One behaviour waits for the notification permission, initializes the service and then
 * logs in with the backend id. The other, once the game is ready, forwards id, level and
 * satisfaction as they change, and reconciles the segment tags once. The tags read during that
 * step are kept in shared static state, which the later haul checks use to avoid sending a tag
 * twice.
 */
#include "services/notifications/push_notifications.h"

#include <fmt/format.h>

#include "airlines/contracts/player_contract_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/haul_type.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "platform/push/push_service.h"
#include "platform/service_settings.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/player.h"
#include "services/backend/backend_manager.h"
#include "services/backend/player_segments.h"
#include "services/notification_package/mobile_notifications_manager.h"

namespace paxhaven {

REFLECT(PushNotificationsInitializer);
REFLECT(PushTagsSetter);

namespace {

// Has no value until the tags have been asked for, and again none if that read fails, until an
// empty map takes its place. Segment tags added or removed later are not written back; haul tags
// are.
Static<std::optional<std::map<std::string, std::string>>> knownTags;

}  // namespace

void PushNotificationsInitializer::OnStart() {
    TimerFrame(1, FramePhase::EndOfFrame)
        .Subscribe([this] {
            const auto& manager = MobileNotificationsManager::Instance();
            // Without an initialized manager neither the permission request nor the push service
            // is started.
            if (!manager || !manager->Initialized()) return;
            manager->RequestPermission();
            Observable<NotificationsPermissionStatus>(manager->PermissionStatus())
                .Where([](auto status) { return status == NotificationsPermissionStatus::Granted; })
                .TakeFirst()
                .Subscribe([this](auto) { InitializePush(); })
                .AddTo(this);
        })
        .AddTo(this);
}

void PushNotificationsInitializer::InitializePush() {
    Logs::Push.Write("Initializing the push service");
    // Initialization comes before the subscription, since a backend id that is already known may
    // lead to a login at once.
    IPushService::Instance().Initialize(ServiceSettings::Get().PushApplicationId);
    Observable<std::string>(BackendManager::PlayerBackendId())
        .Where([](const std::string& id) { return !id.empty(); })
        .Subscribe([](const std::string& id) {
            Logs::Push.Write("Login with id {}", id);
            IPushService::Instance().Login(id);
        })
        .AddTo(this);
}

const std::optional<std::map<std::string, std::string>>& PushTagsSetter::KnownTags() {
    return *knownTags;
}

void PushTagsSetter::SetTag(const std::string& key, const std::string& value) {
    Logs::Push.Write("Setting tag {} with value {}", key, value);
    IPushService::Instance().AddTag(key, value);
}

void PushTagsSetter::OnGameReady() {
    // Tags belong to a user of the push service. Without one the method ends here, and none of the
    // subscriptions below is made.
    if (!IPushService::Instance().HasUser()) {
        Logs::Push.Error().Write("Cannot set the push tags: the push service has no user");
        return;
    }
    Observable<std::string>(BackendManager::PlayerBackendId())
        .Where([](const std::string& id) { return !id.empty(); })
        .Subscribe([](const std::string& id) { SetTag(PushTags::PlayerId, id); })
        .AddTo(this);
    if (const auto& levels = PlayerLevelManager::Instance()) {
        Observable<int>(levels->ObserverLevel())
            .Subscribe([](int level) { SetTag(PushTags::PlayerLevel, std::to_string(level)); })
            .AddTo(this);
    }
    if (const auto& airlines = PlayerAirlineManager::Instance()) {
        Observable<float>(airlines->GlobalSatisfaction())
            .Subscribe([](float satisfaction) {
                // fmt writes the shortest form with a full stop, whatever the player's language.
                SetTag(PushTags::GlobalSatisfaction, fmt::format("{}", satisfaction));
            })
            .AddTo(this);
    }
    if (const Ref<PlayerSegments> segments = Player::Segments()) {
        Observable<std::optional<std::vector<PlayerSegment>>>(segments->List())
            .Where([](const auto& list) { return list.has_value(); })
            .TakeFirst()
            .Subscribe([this](const auto& list) {
                std::vector<std::string> ids;
                for (const PlayerSegment& segment : *list) ids.push_back(segment.Id);
                ResetBackendTags(ids);
            })
            .AddTo(this);
    }
}

// Compares the wanted segment tags with those the service holds and sends only the difference.
// With segments A and B wanted and prefixed tags for A and C present, C is removed and B is added.
void PushTagsSetter::ResetBackendTags(const std::vector<std::string>& segmentIds) {
    std::vector<std::string> prefixed;
    for (const std::string& id : segmentIds) prefixed.push_back(BackendPrefix + id);
    IPushService& push = IPushService::Instance();
    Logs::Push.Write("Getting list of tags");
    *knownTags = push.GetTags();
    // A failed read differs from an empty result: nothing can be called stale then, and every
    // wanted tag is added without comparison.
    const bool read = knownTags->has_value();
    if (read && !(*knownTags)->empty()) {
        std::vector<std::string> stale;
        for (const auto& [key, value] : **knownTags) {
            // Only keys with the backend's prefix can be stale, so tags set elsewhere under other
            // names survive.
            if (key.starts_with(BackendPrefix) && std::ranges::find(prefixed, key) == prefixed.end())
                stale.push_back(key);
        }
        if (!stale.empty()) {
            Logs::Push.Write("Removing the tags {}", Join(stale, ","));
            push.RemoveTags(stale);
        }
    }
    IPushService::Tags added;
    for (const std::string& key : prefixed) {
        if (!read || !(*knownTags)->contains(key)) added[key] = "1";
    }
    if (!added.empty()) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : added) keys.push_back(key);
        Logs::Push.Write("Adding the tags {}", Join(keys, ","));
        push.AddTags(added);
    }
    // The haul setup dereferences the optional, so it needs a map even after a failed read.
    if (!read) *knownTags = std::map<std::string, std::string>();
    SetupHaulChecks();
}

void PushTagsSetter::SetupHaulChecks() {
    const auto& tags = **knownTags;
    // With both tags already present there is nothing left to find out, and no subscription is
    // made.
    if (tags.contains(PushTags::HasMediumHaul) && tags.contains(PushTags::HasLongHaul)) return;
    PlayerContractManager::Instance()
        .SignedContracts()
        .ObserveAdd()
        .Subscribe([](const auto&) { CheckIfHaulAvailable(); })
        .AddTo(this);
}

// Runs for each contract added to the signed ones and sends the tag of a haul whose licence the
// player holds. With only the medium licence, the first run sends that tag; later runs skip it and
// test the long haul again.
void PushTagsSetter::CheckIfHaulAvailable() {
    if (!knownTags->has_value()) *knownTags = std::map<std::string, std::string>();
    auto& tags = **knownTags;
    const auto check = [&](HaulType haul, const char* tag) {
        if (!LicenseUtils::HasHaulLicence(haul) || tags.contains(tag)) return;
        SetTag(tag, "True");
        // Recording the tag locally is what stops the next contract from sending it again.
        tags[tag] = "True";
    };
    check(HaulType::MediumHaul, PushTags::HasMediumHaul);
    check(HaulType::LongHaul, PushTags::HasLongHaul);
}

}  // namespace paxhaven

/*
 * Leads the player from this game to another application, or to its store page when it is not
 * installed. The deep link functions first pass through CanLinkTo, which logs why a link can't be
 * followed. ApplicationLinkDataConfig supplies the logo and the store address, found by the
 * application's key.
 */
#include "app/content/application_links.h"

#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "platform/remote/content_bucket.h"
#include "services/backend/backend_manager.h"
#include "services/links/application_link_manager.h"

namespace paxhaven {

namespace {

// The caller's name goes into the warning, so the log tells which entry point was given the null.
// The manager is checked first, and without it the application is not looked at.
bool CanLinkTo(const Ref<ApplicationLinkData>& application, std::string_view caller) {
    if (!ApplicationLinkManager::Instance()) {
        Logs::DeepLinking.Error().Write("Missing ApplicationLinkManager instance.");
        return false;
    }
    if (!application) Logs::DeepLinking.Warning().Write("{} with a null applicationLinkData.", caller);
    return static_cast<bool>(application);
}

}  // namespace

REFLECT(ApplicationLinkConfig, _applicationLogo, _customUrlStoreIOS, _customUrlStoreAndroid, _applicationLinkData);
REFLECT(ApplicationLinkDataConfig, _allConfigurations);

// Compares keys, not pointers, so two data objects with the same key match. The result points into
// _allConfigurations and must not outlive it. With duplicate keys the first entry wins.
const ApplicationLinkConfig* ApplicationLinkDataConfig::Find(const ApplicationLinkData& application) const {
    for (const ApplicationLinkConfig& config : _allConfigurations) {
        if (config.GetApplicationLinkData()->Key() == application.Key()) return &config;
    }
    Logs::DeepLinking.Error().Write("Missing configuration for {}", application.BundleId());
    return nullptr;
}

std::optional<std::string> ApplicationLinkDataConfig::GetApplicationLinkLogo(
    const ApplicationLinkData& application) const {
    const ApplicationLinkConfig* config = Find(application);
    if (!config) return std::nullopt;
    // A logo called "a.png" is looked up in the bucket as "/images/external_application/a.png".
    return IContentBucket::Instance().UrlOf("/images/external_application/" + config->ApplicationLogo());
}

std::string ApplicationLinkDataConfig::GetStoreUrl(const ApplicationLinkData& application) const {
    const ApplicationLinkConfig* config = Find(application);
    // An application that is not listed gives the same empty string as one without a custom page,
    // so both end up on the usual page.
    return config ? config->CustomUrlStore() : "";
}

void CrossEventApplicationDeeplink::TryOpenExternalApp(const Ref<ApplicationLinkData>& application) {
    if (!CanLinkTo(application, "TryOpenExternalApp")) return;
    if (!application->IsAppInstalled()) return OpenStorePage(application);
    // For a player whose id is 42 the other game receives
    // "crossEvent?pxh_id=42&pxh_server=production".
    application->OpenInstalledApp(
        fmt::format("crossEvent?pxh_id={}&pxh_server=production", BackendManager::PlayerBackendId().Value()));
}

bool CrossEventApplicationDeeplink::IsAppInstalled(const Ref<ApplicationLinkData>& application) {
    return CanLinkTo(application, "IsAppInstalled") && application->IsAppInstalled();
}

void CrossEventApplicationDeeplink::OpenStorePage(const Ref<ApplicationLinkData>& application) {
    // Checked again because this function can also be called directly, and the application is
    // dereferenced below.
    if (!CanLinkTo(application, "OpenStorePage")) return;
    application->OpenStorePage(ApplicationLinkDataConfig::Instance().GetStoreUrl(*application));
}

}  // namespace paxhaven

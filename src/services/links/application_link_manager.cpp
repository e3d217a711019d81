/*
 * Opens the maker's applications or their store pages, and takes in the links that reach this one.
 * Once created, the manager subscribes to the platform's links, with the launch link put first.
 * Each link is parsed, tested for the game's own scheme, kept in _latest and then published
 * through a subject that all callers share. Calls by key go through Find, which logs an unknown
 * key, and on to the application's own methods.
 */
#include "services/links/application_link_manager.h"

#include <set>

#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/log_builder.h"
#include "platform/links/app_links.h"
#include "platform/service_settings.h"

namespace paxhaven {

REFLECT(ApplicationLinkData, _name, _urlScheme, _bundleId, _key, _isCurrentApp);
REFLECT(ApplicationLinkManager, _supportedApplications);

namespace {

constexpr LogBuilder kDeeplinkLog{"BrellixVerse.Deeplink"}, kRuntimeLinkLog{"BrellixVerse.RuntimeLink"};

// Lives outside the manager, so a listener can subscribe through the static DeepLinkReceived
// before an instance exists.
Static<Subject<ApplicationDeepLinkData>> deepLinkReceived;

}  // namespace

bool ApplicationLinkData::IsAppInstalled() const {
    // The running application is installed by definition, so the platform is asked only about the
    // others.
    return _isCurrentApp || AppLinks::IsInstalled(_bundleId);
}

void ApplicationLinkData::OpenInstalledApp(const std::string& metaData) const {
    const std::string link = _urlScheme + "://" + metaData;
    _isCurrentApp ? AppLinks::Activate(link) : Browser::OpenUrl(link);
}

void ApplicationLinkData::OpenStorePage(const std::string& storeLinkOverride) const {
    if (!IsBlank(storeLinkOverride)) return ApplicationLinkManager::OpenStoreUrl(storeLinkOverride);
    // The bundle id is appended with no separator, so StorePageUrl has to end exactly where the id
    // begins. An override that is not blank replaces the whole address instead.
    Browser::OpenUrl(ServiceSettings::Get().StorePageUrl + _bundleId);
}

void ApplicationLinkData::OpenApp(const std::string& metaData, const std::string& storeLinkOverride) const {
    // Only one of the two arguments takes effect: the meta data if the application is installed,
    // the store link if it is not.
    IsAppInstalled() ? OpenInstalledApp(metaData) : OpenStorePage(storeLinkOverride);
}

Observable<ApplicationDeepLinkData> ApplicationLinkManager::DeepLinkReceived() {
    return *deepLinkReceived;
}

void ApplicationLinkManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base's OnCreate may leave this instance no longer alive, and it must then not subscribe
    // to links.
    if (!IsAlive()) return;
    // Without applications IsOwnScheme accepts no scheme, so a subscription could only refuse
    // links.
    if (_supportedApplications.empty())
        return kRuntimeLinkLog.Error().Write("No applications specified for deepLinking.");
    kRuntimeLinkLog.Write("Applications that can be open with deepLinking ({}): {}", _supportedApplications.size(),
                          Join(_supportedApplications, "\n", [](const auto& each) { return each->BundleId(); }));
    // StartWith sends the launch link through the same handler ahead of later ones, and AddTo ties
    // the subscription to this object.
    AppLinks::Activated()
        .StartWith(AppLinks::LaunchLink())
        .Subscribe([this](const std::string& link) { OnDeepLinkActivated(link); })
        .AddTo(this);
}

void ApplicationLinkManager::CheckContent(ContentCheck& check) const {
    std::set<std::string> keys;
    for (const auto& each : _supportedApplications)
        check.Require(!each || keys.insert(each->Key()).second, "two applications have one key");
}

// A link that fails to parse or is refused leaves _latest as it was; a blank one clears it without
// telling the listeners.
void ApplicationLinkManager::OnDeepLinkActivated(const std::string& link) {
    std::optional<ApplicationDeepLinkData> parsed;
    // InvalidLinkError derives from std::exception, so its handler has to come first. It logs only
    // what precedes the first "?", which keeps the parameters out of the log.
    try {
        parsed = ApplicationDeepLinkData::ParseFromDeepLinkUrl(link);
    } catch (const InvalidLinkError& error) {
        kDeeplinkLog.Error().Write("Invalid URI from deep linking: {}", Split(link, '?').front());
        return kDeeplinkLog.Error().Write(error.what());
    } catch (const std::exception& error) {
        return kDeeplinkLog.Error().Write(error.what());
    }
    // The system hands the game whatever it was started with, and a coupon or a shop's offer must come from a link that
    // was made for this game.
    if (parsed && !IsOwnScheme(parsed->UrlScheme)) {
        // The scheme is empty for a link with no "//" after its colon, such as "mailto:name",
        // because the parser then fills in only DeepLink.
        return kDeeplinkLog.Error().Write("A link that is not one of the game's own was refused: {}",
                                          parsed->UrlScheme.empty() ? "no scheme" : parsed->UrlScheme);
    }
    // Stored before the announcement, so a listener that asks for the latest link gets the one it
    // is being told about.
    _latest = std::move(parsed);
    if (!_latest) return kDeeplinkLog.Write("Empty or no deeplink received.");
    kDeeplinkLog.Write("Deeplink received: {}", _latest->ToString());
    // Listeners get a copy: if one of them causes another link to arrive, _latest changes but the
    // data being handed out does not.
    deepLinkReceived->OnNext(ApplicationDeepLinkData(*_latest));
}

bool ApplicationLinkManager::IsOwnScheme(const std::string& scheme) const {
    // Letter case is ignored, as schemes in URIs have none that matters: "XXX" passes for "xxx".
    return std::ranges::any_of(_supportedApplications, [&](const Ref<ApplicationLinkData>& application) {
        return application && application->IsCurrentApp() && EqualsIgnoreCase(application->UrlScheme(), scheme);
    });
}

Ref<ApplicationLinkData> ApplicationLinkManager::Find(const std::string& key) const {
    for (const auto& application : _supportedApplications) {
        if (application->Key() == key) return application;
    }
    kRuntimeLinkLog.Error().Write("Unable to find deepLinking app with key {}", key);
    return nullptr;
}

bool ApplicationLinkManager::IsAppInstalled(const std::string& key) const {
    const auto application = Find(key);
    return application && application->IsAppInstalled();
}

void ApplicationLinkManager::OpenInstalledApp(const std::string& key, const std::string& metaData) const {
    if (const auto application = Find(key)) application->OpenInstalledApp(metaData);
}

void ApplicationLinkManager::OpenStorePage(const std::string& key) const {
    if (const auto application = Find(key)) application->OpenStorePage();
}

void ApplicationLinkManager::OpenStoreUrl(const std::string& link) {
    kRuntimeLinkLog.Write("Opening store url {}", link);
    Browser::OpenUrl(link);
}

}  // namespace paxhaven

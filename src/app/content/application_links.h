#pragma once

#include "foundation/core/asset_singleton.h"

namespace paxhaven {

class ApplicationLinkData;

class ApplicationLinkConfig {
    REFLECTED(ApplicationLinkConfig);

public:
    const std::string& ApplicationLogo() const { return _applicationLogo; }
    /// Empty for the usual page.
    const std::string& CustomUrlStore() const { return _customUrlStoreAndroid; }
    const Ref<ApplicationLinkData>& GetApplicationLinkData() const { return _applicationLinkData; }

private:
    std::string _applicationLogo, _customUrlStoreIOS, _customUrlStoreAndroid;
    Ref<ApplicationLinkData> _applicationLinkData;
};

/// The logos and store pages of the maker's other applications. One that is not listed is logged.
class ApplicationLinkDataConfig final : public AssetSingleton<ApplicationLinkDataConfig> {
    REFLECTED(ApplicationLinkDataConfig, AssetSingleton);

public:
    std::optional<std::string> GetApplicationLinkLogo(const ApplicationLinkData& application) const;
    std::string GetStoreUrl(const ApplicationLinkData& application) const;

private:
    const ApplicationLinkConfig* Find(const ApplicationLinkData& application) const;

    std::vector<ApplicationLinkConfig> _allConfigurations;
};

namespace CrossEventApplicationDeeplink {

/// Opens the other game with this player's id or, when it is not installed, its store page.
void TryOpenExternalApp(const Ref<ApplicationLinkData>& application);
bool IsAppInstalled(const Ref<ApplicationLinkData>& application);
void OpenStorePage(const Ref<ApplicationLinkData>& application);

}  // namespace CrossEventApplicationDeeplink

}  // namespace paxhaven

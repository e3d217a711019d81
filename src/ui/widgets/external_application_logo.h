#pragma once

#include "ui/shell/assets/sprite_resource.h"

namespace paxhaven {

class ApplicationLinkData;

/// The logo of another of the maker's games, loaded from the content host. A failed load shows the fallback and lets
/// the next call try again; a game without a configured logo hides the logo.
class ExternalApplicationLogo final : public ServerCachedImage {
    REFLECTED(ExternalApplicationLogo, ServerCachedImage);

public:
    /// The same game again leaves the logo as it is.
    void SetApplicationData(const Ref<ApplicationLinkData>& applicationLinkData);

private:
    void OnDisable() override;
    void OnImageLoaded() override;
    void OnError(const Error& error) override;

    Ref<Sprite> _spriteFallback;
    Ref<ApplicationLinkData> _currentApplicationLinkData;
    Subscription _loadingImageDisposable;
};

}  // namespace paxhaven

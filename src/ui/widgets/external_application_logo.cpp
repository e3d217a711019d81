/*
 * Looks up a game's logo URL and loads it through the base image class, remembering the game so
 * that a repeated call does nothing. Null data or a game without a logo clears that memory and
 * hides the image. An error clears it too, after putting the fallback sprite in place.
 */
#include "ui/widgets/external_application_logo.h"

#include "app/content/application_links.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "services/links/application_link_manager.h"

namespace paxhaven {

REFLECT(ExternalApplicationLogo, OPTIONAL(_spriteFallback));

void ExternalApplicationLogo::SetApplicationData(const Ref<ApplicationLinkData>& applicationLinkData) {
    if (applicationLinkData == _currentApplicationLinkData) return;
    const std::optional<std::string> logo =
        applicationLinkData ? ApplicationLinkDataConfig::Instance().GetApplicationLinkLogo(*applicationLinkData)
                            : std::nullopt;
    // Ends the subscription to the previous load before either branch, so hiding the logo drops it
    // as well.
    _loadingImageDisposable.Dispose();
    if (!logo) {
        _currentApplicationLinkData = nullptr;
        GetImage()->SetEnabled(false);
        return;
    }
    // Set before subscribing, so that an error raised during the subscription can still clear it.
    _currentApplicationLinkData = applicationLinkData;
    GetImage()->SetEnabled(true);
    _loadingImageDisposable = SetUrl(*logo).CatchIgnore().Subscribe();
}

void ExternalApplicationLogo::OnDisable() {
    _loadingImageDisposable.Dispose();
}

void ExternalApplicationLogo::OnImageLoaded() {
    Log::Info("ExternalApplicationLogo loaded " + Url());
}

void ExternalApplicationLogo::OnError(const Error& error) {
    ServerCachedImage::OnError(error);
    const Ref<Image> image = GetImage();
    image->SetOverrideSprite(nullptr);
    image->SetSprite(_spriteFallback);
    image->SetEnabled(true);
    // The next call loads it again.
    _currentApplicationLinkData = nullptr;
}

}  // namespace paxhaven

/*
 * Puts pictures into images, from local sprites or from a remote address. SpriteResource chooses
 * the source by its type, taking local sprites from SpriteLoader and passing remote ones to
 * ShowRemoteImage. ServerCachedImage instead returns the load as an observable, so its caller
 * decides when it starts and sees how it ends.
 */
#include "ui/shell/assets/sprite_resource.h"

#include "app/config/config_images.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {

namespace {

void LogImageFailure(const std::string& url, const Error& error) {
    Log::Error(fmt::format("An exception occured while loading image from {}\n{}", url, MessageOf(error)));
}

}  // namespace

REFLECT(SpriteResource, _type, OPTIONAL(_spriteInSheet), OPTIONAL(_spriteSingle), _S3URL);
REFLECT(ServerCachedImage);

Ref<Sprite> SpriteResource::GetSprite() const {
    if (_type == ResourceType::Single) return SpriteLoader::LoadSingle(_spriteSingle);
    // The types None and S3URL both give an empty reference.
    return _type == ResourceType::Sheet ? SpriteLoader::LoadFromSheet(_spriteInSheet) : nullptr;
}

std::optional<std::string> SpriteResource::URL() const {
    return _type == ResourceType::S3URL ? std::optional(_S3URL) : std::nullopt;
}

void SpriteResource::ApplySprite(const Ref<Image>& imageSprite, const Ref<Image>& imageUrl) const {
    const bool isLocal = _type == ResourceType::Sheet || _type == ResourceType::Single;
    // The type None disables both images, as neither condition holds.
    imageSprite->SetEnabled(isLocal);
    imageUrl->SetEnabled(_type == ResourceType::S3URL);
    if (isLocal) imageSprite->SetSprite(GetSprite());
    if (_type == ResourceType::S3URL) ShowRemoteImage(imageUrl, BucketImageUrl(_S3URL));
}

Ref<Image> ServerCachedImage::GetImage() const {
    return GetComponent<Image>();
}

Observable<bool> ServerCachedImage::SetUrl(std::string url) {
    _url = std::move(url);
    // The callbacks may run after this object is gone, so they test the reference before they use
    // it.
    const Ref<ServerCachedImage> self = this;
    return ImageLoader::Load(_url)
        .Into(ToTextureContainer(GetImage()))
        .DoOnCompleted([self] {
            if (self) self->OnImageLoaded();
        })
        .DoOnError([self](const Error& error) {
            if (self) self->OnError(error);
        });
}

void ServerCachedImage::OnError(const Error& error) {
    LogImageFailure(_url, error);
}

void SetLocalSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    // The override is cleared first, as the plain sprite would otherwise stay hidden behind it.
    image->SetOverrideSprite(nullptr);
    image->SetSprite(sprite);
    image->SetEnabled(true);
}

void ShowRemoteImage(const Ref<Image>& image, const std::string& url) {
    // The error is logged and swallowed in the chain, because the subscription has no handler of
    // its own. The address is captured by value, since the load can outlast this call.
    ImageLoader::Load(url)
        .Into(ToTextureContainer(image))
        .CatchIgnore([url](const Error& error) { LogImageFailure(url, error); })
        .Subscribe()
        .AddTo(image);
}

}  // namespace paxhaven

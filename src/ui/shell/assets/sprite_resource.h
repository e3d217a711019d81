#pragma once

#include "engine/assets/assets.h"
#include "engine/core/enum.h"
#include "engine/reactive/observable.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Image;
class Sprite;

/// A picture that content names in one of three ways.
class SpriteResource {
    REFLECTED(SpriteResource);

public:
    NESTED_ENUM(ResourceType, None, Sheet, Single, S3URL);

    /// Empty for a remote picture.
    Ref<Sprite> GetSprite() const;
    /// The path of a remote picture under the bucket's "images/".
    std::optional<std::string> URL() const;
    /// Enables the image that suits the type, fills it, and disables the other.
    void ApplySprite(const Ref<Image>& imageSprite, const Ref<Image>& imageUrl) const;

private:
    ResourceType _type = ResourceType::None;
    AssetReference<Sprite> _spriteInSheet, _spriteSingle;
    std::string _S3URL;
};

/// Shows a remote picture in the image of its object.
class ServerCachedImage : public Behaviour {
    REFLECTED(ServerCachedImage, Behaviour);

public:
    Ref<Image> GetImage() const;
    const std::string& Url() const { return _url; }
    /// The loading starts when the result is subscribed.
    Observable<bool> SetUrl(std::string url);

protected:
    virtual void OnImageLoaded() {}
    virtual void OnError(const Error& error);

private:
    std::string _url;
};

/// Loads a remote picture into an image for as long as that lives. A failure is logged.
void ShowRemoteImage(const Ref<Image>& image, const std::string& url);
/// Sets the sprite of an image that may be showing a remote picture, which would hide it.
void SetLocalSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);

}  // namespace paxhaven

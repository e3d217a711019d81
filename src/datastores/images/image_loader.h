#pragma once

#include <optional>
#include <string>

#include "datastores/images/saved_image_info.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class Asset;
class Material;
class Texture;
class TextureContainer;

/// How one remote image is to be shown. Each option gives a changed copy; its image is a sprite or a texture.
class ImageLoadingIntent {
public:
    /// Shown while loading.
    [[nodiscard]] ImageLoadingIntent PlaceHolder(const Ref<Asset>& image, const Ref<Material>& material = {}) const;
    /// Shown once the last attempt has failed. Without one, the UI image is hidden then.
    [[nodiscard]] ImageLoadingIntent Error(const Ref<Asset>& image, const Ref<Material>& material = {}) const;
    /// Shown when there is no URL. With one, a blank URL is no failure either, and changes nothing.
    [[nodiscard]] ImageLoadingIntent Fallback(const Ref<Asset>& image, const Ref<Material>& material = {}) const;
    [[nodiscard]] ImageLoadingIntent NoRetry() const;
    /// The picture of the last finished load stays until the new one replaces it.
    [[nodiscard]] ImageLoadingIntent NoRestoringToInitialState() const;

    /// Gives true once the image shows, or fails after the last attempt. It takes the place of the container's earlier
    /// loading. Leaving before the end stops the work and brings the UI image's own look back.
    Observable<bool> Into(const Ref<TextureContainer>& container) const;

    const std::optional<std::string>& Url() const { return _url; }
    bool operator==(const ImageLoadingIntent&) const = default;

private:
    friend class ImageLoader;
    struct Look {
        Ref<Asset> image;
        Ref<Material> material;

        void ShowIn(const Ref<TextureContainer>& container) const;
        bool operator==(const Look&) const = default;
    };

    ImageLoadingIntent With(Look ImageLoadingIntent::* member, Look look) const;
    Observable<bool> Attempts(const Ref<TextureContainer>& container) const;
    bool UsesFallback() const { return !_url && _fallback.image; }

    std::optional<std::string> _url;
    std::optional<SavedImageInfo> _imageInfo;
    Look _placeHolder, _error, _fallback;
    bool _retryOnError = true;
    bool _restoreInitialSetup = true;
};

/// The one way to show a remote image.
///
///     ImageLoader::Load(url).PlaceHolder(_spinner).Into(ToTextureContainer(_picture)).CatchIgnore()
///         .Subscribe().AddTo(this);
class ImageLoader {
public:
    /// From the cache or else the network, in up to three attempts.
    static ImageLoadingIntent Load(std::optional<std::string> url);
    /// An image that is cached already, in up to two.
    static ImageLoadingIntent Apply(const SavedImageInfo& info);
};

/// The outcome of ImageStorage::LoadImageInfo.
using ImageInfoStream = Observable<std::optional<SavedImageInfo>>;

/// Shows a cached image with no placeholder, error image or retry. A record whose file is gone is removed.
Observable<bool> ApplyInto(const ImageInfoStream& info, const Ref<TextureContainer>& container);
/// Decodes it into a texture of the caller's, and tells whether it was a picture.
Observable<bool> ApplyInto(const ImageInfoStream& info, const Ref<Texture>& texture);

}  // namespace paxhaven

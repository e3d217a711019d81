/*
 * Puts a cached or downloaded picture on a container or into a texture. An intent is a set of
 * options that is copied, never changed, and its work starts only when the stream from Into is
 * subscribed to. AsLoadingOf then ends the container's earlier loading, Into shows the placeholder
 * and handles the outcome, and Attempts gets the record, checks its file, has it read and retries.
 * Failures travel through the stream as exceptions, so the error look appears only after the last
 * attempt.
 */
#include "datastores/images/image_loader.h"

#include "datastores/images/image_storage.h"
#include "datastores/images/texture_container.h"
#include "datastores/images/textures_storage.h"
#include "engine/io/file.h"
#include "engine/render/texture.h"

namespace paxhaven {

namespace {

// The first try is counted: three means at most two retries.
constexpr int kLoadingAttempts = 3;
constexpr int kApplyingAttempts = 2;

void RequireTarget(const AnyRef& target, std::string_view name) {
    if (!target) throw std::invalid_argument(fmt::format("{} is null, can't load the texture", name));
}

/// A record without its file is removed, so that the next attempt downloads the image again.
const SavedImageInfo& RequireFile(const std::optional<SavedImageInfo>& info) {
    // Storage gives no record for a blank URL. The separate exception type lets Attempts tell that
    // apart from a failed load.
    if (!info) throw SavedImageInfoNullException();
    if (std::filesystem::exists(info->LocalPath)) return *info;
    ImageStorage::Instance().RemoveImage(*info);
    throw IoError(fmt::format("Tried to load image: {} but file doesn't exists", info->Url));
}

Observable<bool> ApplyIntoObservable(const ImageInfoStream& source, const Ref<TextureContainer>& container) {
    return source
        .ContinueWith([](const std::optional<SavedImageInfo>& info) {
            return TexturesStorage::Instance().ReadTextureFile(RequireFile(info));
        })
        .Select([container](const Ptr<SharedTexture2D>& shared) {
            container->SetTexture(shared);
            return true;
        });
}

/// Runs `work` as the container's one loading. The next one ends it without a word to its subscriber.
Observable<bool> AsLoadingOf(const Ref<TextureContainer>& container, bool restore, const Observable<bool>& work) {
    return Observable<bool>::Defer([=] {
        RequireTarget(container, "textureContainer");
        // The earlier loading must end before the work starts: its Finally puts the UI image's own
        // look back, which would otherwise wipe out the new placeholder.
        container->ClearImageLoading(restore);
        return Observable<bool>([=](const stream::SinkPtr& out) {
            container->SetNewLoadingDisposable(Subscription(out));
            work.Untyped()(out);
        });
    });
}

}  // namespace

ImageLoadingIntent ImageLoader::Load(std::optional<std::string> url) {
    ImageLoadingIntent intent;
    intent._url = std::move(url);
    return intent;
}

// The URL is set as well, so UsesFallback stays false for a given record.
ImageLoadingIntent ImageLoader::Apply(const SavedImageInfo& info) {
    ImageLoadingIntent intent = Load(info.Url);
    intent._imageInfo = info;
    return intent;
}

ImageLoadingIntent ImageLoadingIntent::PlaceHolder(const Ref<Asset>& image, const Ref<Material>& material) const {
    return With(&ImageLoadingIntent::_placeHolder, {image, material});
}

ImageLoadingIntent ImageLoadingIntent::Error(const Ref<Asset>& image, const Ref<Material>& material) const {
    return With(&ImageLoadingIntent::_error, {image, material});
}

ImageLoadingIntent ImageLoadingIntent::Fallback(const Ref<Asset>& image, const Ref<Material>& material) const {
    return With(&ImageLoadingIntent::_fallback, {image, material});
}

ImageLoadingIntent ImageLoadingIntent::NoRetry() const {
    ImageLoadingIntent copy = *this;
    copy._retryOnError = false;
    return copy;
}

// This reaches only ClearImageLoading at the start. A loading that is left early still restores
// the image in Into.
ImageLoadingIntent ImageLoadingIntent::NoRestoringToInitialState() const {
    ImageLoadingIntent copy = *this;
    copy._restoreInitialSetup = false;
    return copy;
}

ImageLoadingIntent ImageLoadingIntent::With(Look ImageLoadingIntent::* member, Look look) const {
    ImageLoadingIntent copy = *this;
    copy.*member = std::move(look);
    return copy;
}

Observable<bool> ImageLoadingIntent::Into(const Ref<TextureContainer>& container) const {
    const auto work = Observable<bool>::Defer([intent = *this, container] {
        if (intent._placeHolder.image || intent._placeHolder.material) intent._placeHolder.ShowIn(container);
        // Finally also runs after success and failure, so this flag, new for each subscription,
        // keeps it from undoing a shown picture or error look. It is still false when the
        // subscriber leaves early.
        const auto ended = std::make_shared<bool>(false);
        return intent.Attempts(container)
            .Do([container, ended] {
                *ended = true;
                container->RestoreMaterial();
            })
            .DoOnError([intent, container, ended](const paxhaven::Error&) {
                *ended = true;
                (intent.UsesFallback() ? intent._fallback : intent._error).ShowIn(container);
            })
            .Finally([container, ended] {
                if (*ended || !container) return;
                container->RestoreImage();
                container->RestoreMaterial();
            });
    });
    return AsLoadingOf(container, _restoreInitialSetup, work);
}

Observable<bool> ImageLoadingIntent::Attempts(const Ref<TextureContainer>& container) const {
    // LoadImageInfo looks the URL up at each subscription, so a retry after RequireFile removed a
    // record finds none and downloads.
    Observable<bool> attempt = ApplyIntoObservable(
        _imageInfo ? ImageInfoStream::Return(_imageInfo) : ImageStorage::Instance().LoadImageInfo(_url.value_or("")),
        container);
    // Caught before Retry, so a missing or blank URL costs one attempt. Without a URL the fallback
    // shows; with a URL of blanks nothing changes, and both give true.
    if (_fallback.image) {
        attempt = attempt.Catch<SavedImageInfoNullException>([intent = *this, container] {
            if (intent.UsesFallback()) intent._fallback.ShowIn(container);
            return Observable<bool>::Return(true);
        });
    }
    if (_retryOnError) attempt = attempt.Retry(_imageInfo ? kApplyingAttempts : kLoadingAttempts);
    if (_imageInfo) return attempt;
    // A picture that has to be downloaded shows as soon as its answer is decoded, beside the writing of its file.
    return Observable<bool>::Defer([attempt, url = _url.value_or("")] {
        // One expectation covers all attempts and has ImageStorage decode the bytes while saving
        // them. Finally drops it on success, failure or early leaving alike.
        const auto expecting = std::make_shared<Subscription>(TexturesStorage::Instance().ExpectPicture(url));
        return attempt.Finally([expecting] { expecting->Dispose(); });
    });
}

void ImageLoadingIntent::Look::ShowIn(const Ref<TextureContainer>& container) const {
    if (container) container->SetTemporaryImage(image, material);
}

Observable<bool> ApplyInto(const ImageInfoStream& info, const Ref<TextureContainer>& container) {
    return AsLoadingOf(container, true, ApplyIntoObservable(info, container));
}

Observable<bool> ApplyInto(const ImageInfoStream& info, const Ref<Texture>& texture) {
    return info
        .ContinueWith([texture](const std::optional<SavedImageInfo>& last) {
            // A texture that is gone takes no record with it.
            if (last) RequireTarget(texture, "texture2D");
            return images::DecodeFile(RequireFile(last));
        })
        .Select([texture](const std::optional<Bitmap>& picture) {
            // Checked again, as the texture may have gone while the file was decoded.
            RequireTarget(texture, "texture2D");
            // Bytes that are no picture leave the texture as it was and give false rather than an
            // error.
            if (picture) texture->SetBitmap(*picture);
            return picture.has_value();
        });
}

}  // namespace paxhaven

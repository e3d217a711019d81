#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace paxhaven {

class Asset;
class Material;
class SharedTexture2D;
class Texture;

ENUM(AutoDisposeLifecycleEvent, Destroyed, Disabled);

/// Sits next to a UI image and is all that writes loaded pictures into it. It remembers the image's own look, and
/// holds a texture for as long as that is shown.
class TextureContainer : public Component {
    REFLECTED(TextureContainer, Component);

public:
    void SetTexture(const Ptr<SharedTexture2D>& shared);
    /// Whether it shows a loaded picture, rather than the image's own look or a placeholder.
    bool ShowsTexture() const { return _currentUsage.IsActive(); }
    /// Releases the texture that is shown, after the frame delay. A loading goes on.
    void Dispose();
    /// Ends the loading and brings the image's own look back.
    void Clear();
    /// Ends the last loading, finished or not. Does nothing when there has been none.
    void ClearImageLoading(bool restore);
    void SetNewLoadingDisposable(Subscription loading);
    /// The first event holds for good.
    void PlugToLifecycle(AutoDisposeLifecycleEvent event);
    Ref<TextureContainer> WithFrameDelayBeforeReleasingTexture(int frames);

    /// `image` is a sprite or a texture. With neither an image nor a material, nothing is shown.
    virtual void SetTemporaryImage(const Ref<Asset>& image, const Ref<Material>& material) = 0;
    virtual void RestoreMaterial() = 0;
    virtual void RestoreImage() = 0;

protected:
    TextureContainer();

    /// Whether the UI image still exists.
    virtual bool IsValid() const = 0;
    /// Gives what it had to make to show the texture, if anything; that is destroyed when the texture is released.
    virtual Ref<Asset> ApplyTexture(const Ref<Texture>& texture) = 0;

    void OnDestroy() override;

private:
    void ReleaseTexture(Subscription usage) const;

    std::optional<Subscription> _imageLoading;
    Subscription _currentUsage;
    int _frameDelay;
    std::optional<AutoDisposeLifecycleEvent> _lifecycleEvent;
};

}  // namespace paxhaven

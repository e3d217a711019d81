#pragma once

#include "datastores/images/texture_container.h"

namespace paxhaven {

class Image;
class RawImage;

/// Shows textures as the override sprite of an Image, whose own sprite stays as it is.
class ImageTextureContainer final : public TextureContainer {
    REFLECTED(ImageTextureContainer, TextureContainer);

public:
    /// Its present look is the one that restoring brings back.
    void SetTarget(const Ref<Image>& target);
    /// For the sprites made from now on. The border is in pixels: left, bottom, right, top.
    Ref<ImageTextureContainer> WithBorder(Vector4 border);
    Ref<ImageTextureContainer> WithPivot(Vector2 pivot);

    void SetTemporaryImage(const Ref<Asset>& image, const Ref<Material>& material) override;
    void RestoreMaterial() override;
    void RestoreImage() override;

private:
    bool IsValid() const override { return static_cast<bool>(_target); }
    Ref<Asset> ApplyTexture(const Ref<Texture>& texture) override;
    void OnDestroy() override;
    void UpdateEnabled();

    Ref<Image> _target;
    Ref<Material> _initialMaterial;
    Ref<Asset> _temporarySprite;
    Vector4 _border{0};
    Vector2 _pivot{0.5F};
};

class RawImageTextureContainer final : public TextureContainer {
    REFLECTED(RawImageTextureContainer, TextureContainer);

public:
    /// Its present look is the one that restoring brings back.
    void SetTarget(const Ref<RawImage>& target);

    void SetTemporaryImage(const Ref<Asset>& image, const Ref<Material>& material) override;
    void RestoreMaterial() override;
    void RestoreImage() override;

private:
    bool IsValid() const override { return static_cast<bool>(_target); }
    Ref<Asset> ApplyTexture(const Ref<Texture>& texture) override;

    Ref<RawImage> _target;
    Ref<Material> _initialMaterial;
    Ref<Texture> _initialTexture;
};

/// The container of a UI image, added when missing. Each call takes the image's present look for its own.
Ref<ImageTextureContainer> ToTextureContainer(const Ref<Image>& image,
                                              AutoDisposeLifecycleEvent event = AutoDisposeLifecycleEvent::Destroyed);
Ref<RawImageTextureContainer> ToTextureContainer(
    const Ref<RawImage>& image, AutoDisposeLifecycleEvent event = AutoDisposeLifecycleEvent::Destroyed);
/// The same, for a screen's image that is to show remote pictures later: called when the screen's component is
/// created, it takes the image's look of that moment for the one that restoring brings back.
void PrewarmTextureContainer(const Ref<Image>& image,
                             AutoDisposeLifecycleEvent event = AutoDisposeLifecycleEvent::Destroyed);
void PrewarmTextureContainer(const Ref<RawImage>& image,
                             AutoDisposeLifecycleEvent event = AutoDisposeLifecycleEvent::Destroyed);

namespace TextureContainerExtensions {

/// The container that the image has, and none when it has none or is gone; unlike ToTextureContainer, it leaves the
/// look that restoring brings back as it is.
Ref<ImageTextureContainer> TextureContainer(const Ref<Image>& image);
Ref<RawImageTextureContainer> TextureContainer(const Ref<RawImage>& image);

}  // namespace TextureContainerExtensions

}  // namespace paxhaven

/*
 * Applies loaded and temporary pictures to two kinds of UI image and puts their recorded look
 * back. ContainerOf finds or adds the component, sets its lifecycle event and then its target,
 * which records the look to restore, so this comes before a picture is applied. For an Image,
 * ApplyTexture makes a sprite around the texture, and whoever receives that sprite must destroy
 * it; a RawImage takes the texture itself.
 */
#include "datastores/images/texture_containers.h"

#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"

namespace paxhaven {

REFLECT(ImageTextureContainer);
REFLECT(RawImageTextureContainer);

namespace {

template <class Container, class Target>
Ref<Container> ContainerOf(const Ref<Target>& target, AutoDisposeLifecycleEvent event) {
    const Ref<Container> container = target->GetSceneObject().template GetOrAddComponent<Container>();
    container->PlugToLifecycle(event);
    container->SetTarget(target);
    return container;
}

}  // namespace

void ImageTextureContainer::SetTarget(const Ref<Image>& target) {
    _target = target;
    _initialMaterial = target->GetMaterial();
    UpdateEnabled();
}

Ref<ImageTextureContainer> ImageTextureContainer::WithBorder(Vector4 border) {
    _border = border;
    return this;
}

Ref<ImageTextureContainer> ImageTextureContainer::WithPivot(Vector2 pivot) {
    _pivot = pivot;
    return this;
}

void ImageTextureContainer::SetTemporaryImage(const Ref<Asset>& image, const Ref<Material>& material) {
    if (!_target) return;
    if (const auto sprite = image.As<Sprite>()) {
        _target->SetOverrideSprite(sprite);
    } else if (const auto texture = image.As<Texture>()) {
        // ApplyTexture runs before the exchange, so the image already shows the new sprite when
        // the old one is destroyed. This sprite is not part of the usage that SetTexture keeps: it
        // lives until the next temporary texture or OnDestroy.
        Destroy(std::exchange(_temporarySprite, ApplyTexture(texture)));
    }
    _target->SetMaterial(material);
    // Overrides what UpdateEnabled chose: a material alone keeps the image enabled, and with both
    // null it is disabled.
    _target->SetEnabled(image || material);
}

void ImageTextureContainer::RestoreMaterial() {
    if (_target) _target->SetMaterial(_initialMaterial);
}

void ImageTextureContainer::RestoreImage() {
    if (!_target) return;
    // Without an override the image's own sprite counts again, so UpdateEnabled must come after
    // this line; an image that has none is disabled.
    _target->SetOverrideSprite(nullptr);
    UpdateEnabled();
}

Ref<Asset> ImageTextureContainer::ApplyTexture(const Ref<Texture>& texture) {
    const Vector2 size = texture->Size();
    // The cut spans the whole texture: one of 256 by 128 gives the rect {0, 0, 256, 128}.
    const Sprite::Cut whole{.rect = {0, 0, size.x, size.y}, .border = _border, .pivot = _pivot};
    const Ref<Sprite> sprite = Assets::Create<Sprite>(texture->Name(), texture, whole);
    _target->SetOverrideSprite(sprite);
    UpdateEnabled();
    return sprite;
}

void ImageTextureContainer::OnDestroy() {
    TextureContainer::OnDestroy();
    Destroy(_temporarySprite);
}

void ImageTextureContainer::UpdateEnabled() {
    _target->SetEnabled(static_cast<bool>(_target->ShownSprite()));
}

void RawImageTextureContainer::SetTarget(const Ref<RawImage>& target) {
    _target = target;
    _initialMaterial = target->GetMaterial();
    _initialTexture = target->GetTexture();
    // Writes back the texture just recorded, so that an image without one starts disabled.
    RestoreImage();
}

void RawImageTextureContainer::SetTemporaryImage(const Ref<Asset>& image, const Ref<Material>& material) {
    if (!_target) return;
    const auto sprite = image.As<Sprite>();
    // When the asset gives no texture, the present one stays.
    if (const auto texture = sprite ? sprite->GetTexture() : image.As<Texture>()) _target->SetTexture(texture);
    _target->SetMaterial(material);
    _target->SetEnabled(image || material);
}

void RawImageTextureContainer::RestoreMaterial() {
    if (_target) _target->SetMaterial(_initialMaterial);
}

void RawImageTextureContainer::RestoreImage() {
    if (_target) ApplyTexture(_initialTexture);
}

Ref<Asset> RawImageTextureContainer::ApplyTexture(const Ref<Texture>& texture) {
    _target->SetTexture(texture);
    _target->SetEnabled(static_cast<bool>(texture));
    // Nothing was made, so releasing the usage only has the shared texture to let go.
    return nullptr;
}

Ref<ImageTextureContainer> ToTextureContainer(const Ref<Image>& image, AutoDisposeLifecycleEvent event) {
    return ContainerOf<ImageTextureContainer>(image, event);
}

Ref<RawImageTextureContainer> ToTextureContainer(const Ref<RawImage>& image, AutoDisposeLifecycleEvent event) {
    return ContainerOf<RawImageTextureContainer>(image, event);
}

void PrewarmTextureContainer(const Ref<Image>& image, AutoDisposeLifecycleEvent event) {
    ContainerOf<ImageTextureContainer>(image, event);
}

void PrewarmTextureContainer(const Ref<RawImage>& image, AutoDisposeLifecycleEvent event) {
    ContainerOf<RawImageTextureContainer>(image, event);
}

Ref<ImageTextureContainer> TextureContainerExtensions::TextureContainer(const Ref<Image>& image) {
    return image ? image->GetComponent<ImageTextureContainer>() : nullptr;
}

Ref<RawImageTextureContainer> TextureContainerExtensions::TextureContainer(const Ref<RawImage>& image) {
    return image ? image->GetComponent<RawImageTextureContainer>() : nullptr;
}

}  // namespace paxhaven

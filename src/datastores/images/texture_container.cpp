/*
 * Swaps the pictures of a UI image and releases each one some frames after it stops being current.
 * SetTexture lets the subclass show the texture and wraps what must be undone later in a
 * subscription; the one it replaces goes to ReleaseTexture, as the last one does on Dispose. The
 * loading is held apart from the shown texture, so either can end without the other.
 */
#include "datastores/images/texture_container.h"

#include "datastores/images/image_storage.h"
#include "datastores/images/logs.h"
#include "datastores/images/textures_storage.h"
#include "engine/assets/asset.h"

namespace paxhaven {

REFLECT(TextureContainer);

TextureContainer::TextureContainer()
    : _frameDelay(ImageStorage::Instance().DefaultFrameCountBeforeReleasingTexture()) {}

void TextureContainer::SetTexture(const Ptr<SharedTexture2D>& shared) {
    if (!IsValid()) return Dispose();
    // The made object is destroyed before the shared texture that it was built on is let go, so it
    // does not refer to a texture that is gone.
    Subscription usage([held = shared, made = ApplyTexture(shared->GetTexture())]() mutable {
        DestroyImmediate(made);
        held.reset();
    });
    ReleaseTexture(std::exchange(_currentUsage, std::move(usage)));
}

void TextureContainer::Dispose() {
    ReleaseTexture(std::exchange(_currentUsage, {}));
}

void TextureContainer::Clear() {
    // Ended first, so that a late result cannot cover the restored look.
    _imageLoading.reset();
    RestoreImage();
    RestoreMaterial();
}

void TextureContainer::ClearImageLoading(bool restore) {
    if (_imageLoading && restore) return Clear();
    _imageLoading.reset();
}

void TextureContainer::SetNewLoadingDisposable(Subscription loading) {
    _imageLoading = std::move(loading);
}

void TextureContainer::PlugToLifecycle(AutoDisposeLifecycleEvent event) {
    if (_lifecycleEvent) {
        if (_lifecycleEvent != event) {
            images::Logs::TextureContainer.Error().Write("Tried to change an already set dispose event.");
        }
        return;
    }
    _lifecycleEvent = event;
    // Destroyed needs no subscription, since OnDestroy disposes in both cases.
    if (event == AutoDisposeLifecycleEvent::Disabled) {
        GetSceneObject().OnDisableAsObservable().Subscribe([this] { Dispose(); }).AddTo(this);
    }
}

Ref<TextureContainer> TextureContainer::WithFrameDelayBeforeReleasingTexture(int frames) {
    _frameDelay = frames;
    return this;
}

void TextureContainer::OnDestroy() {
    _imageLoading.reset();
    Dispose();
}

void TextureContainer::ReleaseTexture(Subscription usage) const {
    if (!usage.IsActive()) return;
    // The callback owns the usage and refers to nothing of the container, so it can still run once
    // the component is gone.
    const auto held = std::make_shared<Subscription>(std::move(usage));
    Scheduler::AfterFrames(_frameDelay, FramePhase::Update, [held] { held->Dispose(); }).Detach();
}

}  // namespace paxhaven

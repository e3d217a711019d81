#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/framework/binding/applier.h"

namespace paxhaven {

class ImageLoadingIntent;

/// What a remote image shows while it loads, and when it cannot.
class ImagesViewFlowScriptable final : public Asset {
    REFLECTED(ImagesViewFlowScriptable, Asset);
    friend ImageLoadingIntent ImageFlow(const ImageLoadingIntent& intent, const Ref<ImagesViewFlowScriptable>& flow);

    Ref<Sprite> _placeholderSprite, _errorSprite;
    Ref<Material> _placeholderAnimationShader;
};

/// With no flow, the intent as it is.
ImageLoadingIntent ImageFlow(const ImageLoadingIntent& intent, const Ref<ImagesViewFlowScriptable>& flow);

class TextureContainer;

/// Shows the picture at the model's address, and loads an address only once in a row.
class UrlApplier : public SelectorApplier<std::optional<std::string>, Graphic> {
    REFLECTED(UrlApplier, SelectorApplier);

protected:
    void OnDisable() override;
    void OnDestroy() override { _load.Dispose(); }
    virtual ImageLoadingIntent IntentFor(const std::string& url) const;
    /// The container that the image was given when the applier was created.
    virtual Ref<TextureContainer> Container() const = 0;

private:
    /// No model has no address, whatever the selector would make of it.
    std::optional<std::string> Select(const AnyModel& model) override;
    void ApplyDataOnView(const std::optional<std::string>& url) override;

    std::string _url;
    Subscription _load;
    /// The load of `_url` has not ended yet.
    bool _loading = false;
};

class ImageFromURLApplier final : public UrlApplier {
    REFLECTED(ImageFromURLApplier, UrlApplier);

    void OnCreate() override;
    ImageLoadingIntent IntentFor(const std::string& url) const override;
    Ref<TextureContainer> Container() const override;

    Ref<ImagesViewFlowScriptable> _flowImages;
    /// The last picture stays until the next one is there.
    bool _skipResetToInitPhase = false;
};

class RawImageFromURLApplier final : public UrlApplier {
    REFLECTED(RawImageFromURLApplier, UrlApplier);

    void OnCreate() override;
    Ref<TextureContainer> Container() const override;
};

}  // namespace paxhaven

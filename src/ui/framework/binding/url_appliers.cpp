#include "ui/framework/binding/url_appliers.h"

#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/art/sprite.h"
#include "engine/render/material.h"

namespace paxhaven {

REFLECT(ImagesViewFlowScriptable, OPTIONAL(_placeholderSprite), OPTIONAL(_errorSprite),
        OPTIONAL(_placeholderAnimationShader));
REFLECT(UrlApplier);
REFLECT(ImageFromURLApplier, OPTIONAL(_flowImages), _skipResetToInitPhase);
REFLECT(RawImageFromURLApplier);

ImageLoadingIntent ImageFlow(const ImageLoadingIntent& intent, const Ref<ImagesViewFlowScriptable>& flow) {
    if (!flow) return intent;
    return intent.PlaceHolder(flow->_placeholderSprite, flow->_placeholderAnimationShader).Error(flow->_errorSprite);
}

void UrlApplier::OnDisable() {
    SelectorApplier::OnDisable();
    if (!_applyOnEnable) return;
    _load.Dispose();
    _url.clear();
    _loading = false;
}

ImageLoadingIntent UrlApplier::IntentFor(const std::string& url) const {
    return ImageLoader::Load(url);
}

std::optional<std::string> UrlApplier::Select(const AnyModel& model) {
    return model ? SelectorApplier::Select(model) : std::nullopt;
}

void UrlApplier::ApplyDataOnView(const std::optional<std::string>& url) {
    if (!url || url->empty()) {
        View()->SetEnabled(false);
        // A row bound again to a model without a picture would show the last one's once its load ends. A finished
        // load keeps its picture, so that the same address again shows it without a second load.
        if (_loading) {
            _load.Dispose();
            _url.clear();
            _loading = false;
        }
        return;
    }
    if (*url == _url) return;
    _url = *url;
    _load.Dispose();
    _loading = true;
    _load = IntentFor(_url).Into(Container()).CatchIgnore().DoOnTerminate([this] { _loading = false; }).Subscribe();
}

void ImageFromURLApplier::OnCreate() {
    PrewarmTextureContainer(GetComponent<Image>());
}

Ref<TextureContainer> ImageFromURLApplier::Container() const {
    return TextureContainerExtensions::TextureContainer(GetComponent<Image>());
}

ImageLoadingIntent ImageFromURLApplier::IntentFor(const std::string& url) const {
    const ImageLoadingIntent intent = ImageFlow(UrlApplier::IntentFor(url), _flowImages);
    return _skipResetToInitPhase ? intent.NoRestoringToInitialState() : intent;
}

void RawImageFromURLApplier::OnCreate() {
    PrewarmTextureContainer(GetComponent<RawImage>());
}

Ref<TextureContainer> RawImageFromURLApplier::Container() const {
    return TextureContainerExtensions::TextureContainer(GetComponent<RawImage>());
}

}  // namespace paxhaven

#include "ui/framework/lists/mocks/mock_components.h"

#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/art/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/mocks/base_adapter.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {
namespace {

RandomGenerator GeneratorForToday(std::string_view subject) {
    return RandomGenerator(StableHash(FormatInvariant("{0:d} {1}", WallClock::Today(), subject)));
}

Observable<int> SeedsOf(const Component& component) {
    if (component.GetComponentInParent<ModelHolder>())
        return GetModelObservableNotNull<MockModel>(component).Select(&MockModel::Seed);
    return Observable<int>::Return(GeneratorForToday(component.Path()).Range(0, std::numeric_limits<int>::max()));
}

template <class T>
T Pick(const std::vector<T>& choices, int seed) {
    return choices.empty() ? T() : choices[static_cast<std::size_t>(seed) % choices.size()];
}

}  // namespace

REFLECT(MockImage, _selector, _sprites, _urls);
REFLECT(MockText, _selector, _values, _prefix, _suffix, _minValue, _maxValue, _decimal, _formatNumber);
REFLECT(MockTextPosition);
REFLECT(MockScrollToAction, _recyclerView, _smooth, _position, METHOD(Scroll), METHOD(ScrollForToggle));

void MockImage::OnCreate() {
    // A container would hide an image without a sprite, which a mock of sprites is about to be given.
    if (_selector != MockImageSelector::Sprites) PrewarmTextureContainer(GetComponent<Image>());
}

void MockImage::OnEnable() {
    SeedsOf(*this).Subscribe([this](int seed) { Show(seed); }).AddToOnDisable(this);
}

void MockImage::Show(int seed) {
    const Ref<Image> image = GetComponent<Image>();
    if (_selector == MockImageSelector::Sprites) return image->SetSprite(Pick(_sprites, seed));
    ImageLoader::Load(Pick(_urls, seed))
        .Into(TextureContainerExtensions::TextureContainer(image))
        .CatchIgnore()
        .Subscribe()
        .AddToOnDisable(this);
}

void MockText::OnEnable() {
    SeedsOf(*this).Subscribe([this](int seed) { GetComponent<Text>()->SetText(TextFor(seed)); }).AddToOnDisable(this);
}

std::string MockText::TextFor(int seed) const {
    // A selector that the game does not know shows nothing at all.
    if (_selector != MockTextSelector::Values && _selector != MockTextSelector::RandomNumber) return "";
    return _prefix + ValueFor(seed) + _suffix;
}

std::string MockText::ValueFor(int seed) const {
    if (_selector == MockTextSelector::Values) return Pick(_values, seed);
    RandomGenerator random = GeneratorForToday(std::to_string(seed));
    if (_decimal) return ToText(random.Range(_minValue, _maxValue), _formatNumber ? "N2" : "0.00");
    return ToText(random.Range(ToInt(_minValue), ToInt(_maxValue)), _formatNumber ? "N0" : "");
}

void MockTextPosition::OnEnable() {
    // A seed of its own would pass for an item's index, so it shows nothing outside a list's row.
    if (!GetComponentInParent<ModelHolder>()) return;
    GetModelObservableNotNull<MockModel>(*this)
        .Select(&MockModel::Seed)
        .Subscribe([this](int seed) { GetComponent<Text>()->SetText(std::to_string(seed)); })
        .AddToOnDisable(this);
}

void MockScrollToAction::Scroll() {
    _scrollDisposable.Dispose();
    if (!_smooth) return _recyclerView->ScrollToPosition(_position);
    _scrollDisposable = _recyclerView->SmoothScrollToPosition(_position);
}

void MockScrollToAction::ScrollForToggle(bool isOn) {
    if (isOn) Scroll();
}

}  // namespace paxhaven

#include "app/startup/scene_transition.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/draw_hook.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/text/strings.h"

namespace paxhaven {

namespace {

std::string& HeadingKey() {
    static std::string key = "Loading/Step/LoadingAirport";
    return key;
}

// As the curtain's shader draws it: a place across the screen is the slant's share there, and each edge a soft band.
constexpr float kSoftness = 0.04F;

float Place(Vector2 share) {
    return 0.8F * share.x + 0.2F * share.y;
}

// Where the curtain hides the screen, the cameras leave the world undrawn: the frames that bring the globe, the first
// of them the one that draws it for the first time, and those that take the airport away, each long on a busy
// machine, spent most of their time on what the curtain then covered.
const DrawHook hiddenWorld(DrawStage::Covers, [](const DrawContext& context) {
    const Ref<SceneTransition> curtain = SceneTransition::Instance();
    if (!curtain || !curtain->IsDrawn()) return;
    const std::optional<Rect> shares = SceneTransition::HiddenShares(curtain->Progress());
    if (!shares) return;
    const Vector2 screen(context.size);
    Graphics::Cover(Rect::FromMinMax(shares->Min() * screen, shares->Max() * screen));
});

}  // namespace

REFLECT(SceneTransition, _image, OPTIONAL(_heading), OPTIONAL(_headingText), OPTIONAL(_cover), _duration);

void SceneTransition::SetHeading(std::string localizationKey) {
    HeadingKey() = std::move(localizationKey);
}

void SceneTransition::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (IsAlive()) Show(0);
}

Observable<Unit> SceneTransition::Play(float start, float end) {
    _elapsedTime = 0;
    _startPercent = start;
    _endPercent = end;
    _image->SetEnabled(true);
    _image->SetRaycastTarget(true);
    _isPlaying.SetValueAndForceNotify(true);
    // Drawn at its start from this frame on: the curtain that lifts off an airport just loaded covers it at once,
    // where its first frame showed the last progress drawn, none of the screen hidden, and the airport flashed by.
    Show(start);
    _disposable = EveryUpdate().TakeUntilDestroy(this).Subscribe([this] { Advance(); });
    return _isPlaying.WhereFalse().Take(1).AsUnit();
}

void SceneTransition::Advance() {
    // Each frame shows the curtain where the frames before it have taken it, the first one at its start; it stops
    // once the end is reached, or the frames so far have covered the whole duration.
    const float progress = _startPercent + std::clamp(_elapsedTime / _duration, 0.0F, 1.0F);
    _elapsedTime += Time::DeltaTime();
    if (_elapsedTime < _duration && progress < _endPercent) return Show(progress);

    Show(_endPercent);
    _image->SetRaycastTarget(false);
    // Last, as a listener may begin the next transition.
    _disposable.Dispose();
    _isPlaying.SetValue(false);
}

bool SceneTransition::Hides(float progress, const Rect& shares) {
    const float front = Lerp(-kSoftness, 1.0F, std::min(progress * 2, 1.0F));
    const float back = Lerp(-kSoftness, 1.0F, std::max(progress * 2 - 1, 0.0F));
    return Place(shares.Min()) >= back + kSoftness && Place(shares.Max()) <= front;
}

std::optional<Rect> SceneTransition::HiddenShares(float progress) {
    if (progress <= 0 || progress >= 1) return std::nullopt;
    if (progress < kCovered) {
        // Closing: the front has passed each place of the left part at every height, the top's last.
        const float front = Lerp(-kSoftness, 1.0F, progress * 2);
        const float right = (front - 0.2F) / 0.8F;
        if (right <= 0) return std::nullopt;
        return Rect::FromMinMax({0, 0}, {std::min(right, 1.0F), 1});
    }
    // Going: the back has yet to reach each place of the right part at every height, the bottom's first.
    const float back = Lerp(-kSoftness, 1.0F, progress * 2 - 1);
    const float left = std::max(0.0F, (back + kSoftness) / 0.8F);
    if (left >= 1) return std::nullopt;
    return Rect::FromMinMax({left, 0}, {1, 1});
}

bool SceneTransition::IsDrawn() const {
    return _image && _image->Enabled();
}

Rect SceneTransition::HeadingShares() const {
    const RectTransform* heading = RectTransform::Of(*_heading);
    const RectTransform* curtain = RectTransform::Of(*_image);
    if (!heading || !curtain) return {};
    const Rect whole = curtain->WorldRect();
    if (whole.width <= 0 || whole.height <= 0) return {};
    const Rect words = heading->WorldRect();
    return Rect::FromMinMax((words.Min() - whole.Min()) / whole.Size(), (words.Max() - whole.Min()) / whole.Size());
}

void SceneTransition::Show(float progress) {
    _progress = progress;
    _image->Values().SetFloat("_Loading", progress);
    const bool drawn = _isPlaying.Value() && progress < 1;
    _image->SetEnabled(drawn);
    const bool closed = drawn && std::abs(progress - kCovered) < 1e-4F;
    if (_cover) _cover->SetActive(closed);
    if (!_heading) return;
    // While closed, and as the curtain goes for as long as it still hides the whole of them, where they were laid
    // out: the words would hang over the scene half seen as its edge went by them, and without them the frame that
    // begins to lift it, the first to draw the next scene and on a busy machine one of the longest, showed a bare
    // gradient.
    const bool words = drawn && (closed || (_heading->ActiveSelf() && Hides(progress, HeadingShares())));
    if (_headingText && words) {
        _headingText->SetText(StringExtensions::AddElipsis(Translations::Translate(HeadingKey())));
    }
    _heading->SetActive(words);
}

}  // namespace paxhaven

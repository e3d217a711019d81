#include "app/startup/scene_transition.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/strings.h"

namespace paxhaven {

namespace {

std::string& HeadingKey() {
    static std::string key = "Loading/Step/LoadingAirport";
    return key;
}

}  // namespace

REFLECT(SceneTransition, _image, OPTIONAL(_heading), OPTIONAL(_headingText), _duration);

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
    const float progress = _startPercent + std::clamp(_elapsedTime / _duration, 0.0F, 1.0F);
    _elapsedTime += Time::DeltaTime();
    if (_elapsedTime < _duration && progress < _endPercent) return Show(progress);

    Show(_endPercent);
    _image->SetRaycastTarget(false);
    // Last, as a listener may begin the next transition.
    _disposable.Dispose();
    _isPlaying.SetValue(false);
}

void SceneTransition::Show(float progress) {
    _image->Values().SetFloat("_Loading", progress);
    const bool drawn = _isPlaying.Value() && progress < 1;
    _image->SetEnabled(drawn);
    // Only while closed: the words would hang over the scene half seen as the curtain goes by.
    const bool closed = drawn && std::abs(progress - kCovered) < 1e-4F;
    if (_headingText && closed) {
        _headingText->SetText(StringExtensions::AddElipsis(Translations::Translate(HeadingKey())));
    }
    if (_heading) _heading->SetActive(closed);
}

}  // namespace paxhaven

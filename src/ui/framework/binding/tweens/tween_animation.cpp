#include "ui/framework/binding/tweens/tween_animation.h"

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/binding/logs.h"

namespace paxhaven {

REFLECT(ATweenAnimationScriptable, _delayStart, _updateType, _loopingEnabled, _repeatAmount, _loopInterval, _loopType);
REFLECT(SequenceTweenAnimationScriptable, _simultaneously, _animations);

Tween ATweenAnimationScriptable::Create(const Ref<SceneObject>& target, Action& reset) const {
    Tween tween = CreateTween(target, reset);
    if (_loopingEnabled) {
        tween = Sequence::Create(target).Append(tween).AppendInterval(_loopInterval).SetLoops(_repeatAmount, _loopType);
    }
    if (_delayStart > 0) tween.SetDelay(_delayStart);
    return tween.SetUpdate(_updateType);
}

Ref<ATweenAnimationScriptable> ATweenAnimationScriptable::Copy() const {
    return Assets::Clone(Ref<ATweenAnimationScriptable>(const_cast<ATweenAnimationScriptable*>(this)));
}

void SequenceTweenAnimationScriptable::OnLoad() {
    if (std::erase(_animations, Ref<ATweenAnimationScriptable>(this)) == 0) return;
    sweevo::Logs::Animations.Error().Write("You should not add a sequence into itself. {} has been removed.", Name());
}

Tween SequenceTweenAnimationScriptable::CreateTween(const Ref<SceneObject>& target, Action& reset) const {
    const Sequence sequence = Sequence::Create(target);
    std::vector<Action> resets;
    for (const Ref<ATweenAnimationScriptable>& animation : _animations) {
        const Tween part = animation->Create(target, *resets.emplace(resets.begin()));
        _simultaneously ? sequence.Join(part) : sequence.Append(part);
    }
    reset = [resets] {
        for (const Action& each : resets) each();
    };
    return sequence;
}

}  // namespace paxhaven

// What moves on a view only for the look of it. Content is all that names these classes.
#include "app/startup/game_ready_behaviour.h"
#include "engine/animation/clip_animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

/// Counts the passengers within the trigger on its object.
class PassengerSensor : public Component {
    REFLECTED(PassengerSensor, Component);

protected:
    /// Each gets how many are inside now.
    virtual void OnEntered(int count) = 0;
    virtual void OnLeft(int /*count*/) {}

private:
    void OnCreate() override {
        const auto isPassenger = [](const Ref<Collider>& other) {
            return other->GetSceneObject().GetLayer() == Layer("Passengers");
        };
        const Ref<Collider> trigger = GetComponent<Collider>();
        trigger->OnTriggerEnter().Where(isPassenger).Subscribe([this] { OnEntered(++_passengerCount); }).AddTo(this);
        trigger->OnTriggerExit().Where(isPassenger).Subscribe([this] { OnLeft(--_passengerCount); }).AddTo(this);
    }

    int _passengerCount = 0;
};

/// Plays one of its animations when a passenger comes while nobody is there.
class BuildablePaxAnimation final : public PassengerSensor {
    REFLECTED(BuildablePaxAnimation, PassengerSensor);

    void OnEntered(int count) override {
        if (count != 1 || _animationStrings.empty()) return;
        const std::string& trigger = _animationStrings[Random::Range(0, static_cast<int>(_animationStrings.size()))];
        for (const Ref<ClipAnimator>& animator : _animators) animator->SetTrigger(trigger);
    }

    std::vector<Ref<ClipAnimator>> _animators;
    std::vector<std::string> _animationStrings;
};

/// Opens its doors for every passenger who comes in, and closes them once the last has left.
class PoliceControlDoorsAnimation final : public PassengerSensor {
    REFLECTED(PoliceControlDoorsAnimation, PassengerSensor);

    // The doors may have gone with their view before the passengers have left the trigger.
    void OnEntered(int count) override {
        if (_DoorAnimator) _DoorAnimator->SetTrigger("Open");
        if (count > 0) _doorOpened = true;
    }
    void OnLeft(int count) override {
        if (count > 0 || !_doorOpened) return;
        if (_DoorAnimator) _DoorAnimator->SetTrigger("Close");
        _doorOpened = false;
    }

    Ref<ClipAnimator> _DoorAnimator;
    bool _doorOpened = false;
};

/// Keeps the loops of two buildings out of step.
class BuildableRandomAnimationStart final : public Behaviour {
    REFLECTED(BuildableRandomAnimationStart, Behaviour);

    void OnStart() override {
        const float shared = Random::Range(0.0F, 1.0F);
        for (const Ref<ClipAnimator>& animator : _animatorList)
            animator->Play(animator->CurrentState(), _synchronizedStart ? shared : Random::Range(0.0F, 1.0F));
    }

    std::vector<Ref<ClipAnimator>> _animatorList;
    bool _synchronizedStart = false;
};

/// Turns, moves its load and pauses, in a random loop at the game's speed.
class CraneAnimation final : public GameReadyBehaviour {
    REFLECTED(CraneAnimation, GameReadyBehaviour);

    enum class StepType { Rotation, MoveLoad, Wait };

    struct Step {
        StepType Type;
        /// A heading, a place along the jib, or game seconds.
        float Value;
    };

    void OnGameReady() override {
        // The jib swings far beyond the site, over the terminal's floor: seen from inside, with the roof gone, it
        // would cut across the hall. Only the mast stands there, outside.
        if (UIManager::Instance())
            UIManager::Instance()
                ->IsExteriorView()
                .Subscribe([this](bool exterior) { _rotationTransform->GetSceneObject().SetActive(exterior); })
                .AddTo(this);
        constexpr Vector2 kRanges[] = {{30, 360}, {0, 16}, {60, 500}};
        int type = Random::Range(0, 3);
        for (int left = Random::Range(15, 20); left > 0; --left) {
            _steps.push_back({static_cast<StepType>(type), Random::Range(kRanges[type].x, kRanges[type].y)});
            type = (type + Random::Range(1, 3)) % 3;
        }
    }

    void Update() override {
        if (_steps.empty() || !Advance(_steps[_current], GameEngine::DeltaTime())) return;
        _current = (_current + 1) % _steps.size();
        _waitTime = 0;
    }

    /// True once the step is done.
    bool Advance(const Step& step, float seconds) {
        if (step.Type == StepType::Wait) return (_waitTime += seconds) >= step.Value;
        if (step.Type == StepType::MoveLoad) {
            const Vector3 target = kRight * step.Value;
            _moveLoadTransform->SetLocalPosition(
                MoveTowards(_moveLoadTransform->LocalPosition(), target, _moveSpeed * seconds));
            return glm::distance(_moveLoadTransform->LocalPosition(), target) <= 0.1F;
        }
        const Quaternion target = AngleAxis(step.Value, kUp);
        _rotationTransform->SetRotation(
            RotateTowards(_rotationTransform->Rotation(), target, _rotationSpeed * seconds));
        return Angle(_rotationTransform->Rotation(), target) < _rotationThreshold;
    }

    Ref<Transform> _moveLoadTransform, _rotationTransform;
    /// Degrees and metres in a game second.
    float _rotationSpeed = 0.41F, _moveSpeed = 0.16F;
    float _rotationThreshold = 1;
    std::vector<Step> _steps;
    std::size_t _current = 0;
    float _waitTime = 0;
};

REFLECT(PassengerSensor);
REFLECT(BuildablePaxAnimation, _animators, _animationStrings);
REFLECT(PoliceControlDoorsAnimation, _DoorAnimator);
REFLECT(BuildableRandomAnimationStart, _animatorList, _synchronizedStart);
REFLECT(CraneAnimation, _moveLoadTransform, _rotationTransform, _rotationSpeed, _moveSpeed, _rotationThreshold);

}  // namespace
}  // namespace paxhaven

#include "engine/animation/spline_animator.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Sets the gifts of the Christmas factory's decoration going, each from its own place along its track.
class ChristmasFactoryGiftAnimation final : public Behaviour {
    REFLECTED(ChristmasFactoryGiftAnimation, Behaviour);

    void OnStart() override {
        for (const Ref<SplineAnimator>& animator : _splineAnimates) {
            animator->SetNormalizedTime(animator->StartOffset());
            animator->Play();
        }
    }

    std::vector<Ref<SplineAnimator>> _splineAnimates;
};
REFLECT(ChristmasFactoryGiftAnimation, _splineAnimates);

}  // namespace paxhaven

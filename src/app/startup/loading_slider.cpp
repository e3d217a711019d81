/*
 * Fills the bar from the loading manager's progress stream for as long as the object lives.
 */
#include "app/startup/first_loading_manager.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {

/// The loading screen's bar.
class LoadingSlider final : public Behaviour {
    REFLECTED(LoadingSlider, Behaviour);

    void OnCreate() override {
        // Halved, so a progress of 0.5 fills a quarter of the bar and a progress of 1 fills half.
        const auto report = [this](float progress) { _fill->SetFillAmount(progress / 2); };
        FirstLoadingManager::Instance()->LoadingProgress().Progress().Subscribe(report).AddTo(this);
    }

    Ref<Image> _fill;
};
REFLECT(LoadingSlider, _fill);

}  // namespace paxhaven

/*
 * Feeds the sound mixer's global parameters from the state of the game. GlobalParameterManager
 * refreshes the passenger count, the hour and the zoom at every update, and
 * BuilderModeGlobalParameterController switches one named parameter with the visibility of a
 * screen. Count and zoom are scaled to the range that the parameter itself declares; the hour and
 * the switch are passed on as they are.
 */
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "app/startup/game_initialization_status.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/shell_components.h"

namespace paxhaven {

/// Tells the mixer how busy the terminal is, the hour, and how close the camera is.
class GlobalParameterManager final : public DelayedBehaviour {
    REFLECTED(GlobalParameterManager, DelayedBehaviour);

    bool WaitCondition() const override { return GameInitializationStatus::GameReady().Value(); }

    void Update() override {
        // Tested here as well, so the passengers, the date and the camera are not read before the
        // game is ready.
        if (!WaitCondition()) return;
        SetParameterValue("TravelersNumber", static_cast<float>(SimulationEngine::EnginePassengers().Count()), 0,
                          static_cast<float>(_passengerParamUpperLimit));
        Audio::SetGlobalParameter("Time", static_cast<float>(GameDate::Current().Date().Value().Hour()));
        const Ref<PlayerCamera> camera = PlayerCamera::Instance();
        // Without a camera the zoom counts as halfway.
        SetParameterValue("Zoom", camera ? camera->Rig().ZoomPercentage() : 0.5F, 0, 1);
    }

    /// Maps the value from `min`..`max` onto the parameter's own range.
    static void SetParameterValue(const std::string& name, float value, float min, float max) {
        // With limits of 0 and 300, a count of 150 is a half; on a parameter that runs from 0 to
        // 10 it becomes 5. A name for which no range is found is skipped without a message.
        if (const auto range = Audio::GlobalParameterRange(name))
            Audio::SetGlobalParameter(name, Lerp(range->minimum, range->maximum, InverseLerp(min, max, value)));
    }

    // The count that maps to the top of the parameter's range. It has to differ from 0, the lower
    // limit, for the scaling to mean anything.
    int _passengerParamUpperLimit = 300;
};
REFLECT(GlobalParameterManager, _passengerParamUpperLimit);

/// Holds a parameter at 1 while a screen is visible.
class BuilderModeGlobalParameterController final : public Component {
    REFLECTED(BuilderModeGlobalParameterController, Component);

    void OnCreate() override {
        // An empty name turns the component off, and then the screen element is not touched.
        if (!_parameteName.empty())
            _screenElement->IsVisible().Subscribe([this](bool visible) { Set(visible); }).AddTo(this);
    }

    void Set(bool visible) const {
        // The call reports whether the parameter was set, so a misspelt name shows up in the log
        // at each change of visibility.
        if (!Audio::SetGlobalParameter(_parameteName, visible ? 1 : 0))
            Log::Error("There is no global sound parameter " + _parameteName);
    }

    std::string _parameteName;
    Ref<ScreenElement> _screenElement;
};
REFLECT(BuilderModeGlobalParameterController, _parameteName, _screenElement);

}  // namespace paxhaven

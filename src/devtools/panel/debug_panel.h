#pragma once

#include <optional>
#include <string_view>

#include "app/startup/game_ready_behaviour.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Canvas;
class InputField;
class PlayerCameraInfo;
class Text;

/// The debug panel's device-local switches, kept in the preferences as 1 or 0.
struct DebugPreferences {
    static constexpr char SimulationLaunchMinutesKey[] = "SimulationLaunchMinutes";
    static constexpr char ShowDebugPathfindingInfoKey[] = "ShowDebugPathfindingInfo";
    static constexpr char ForceDisplayBubbleKey[] = "ForceDisplayBubble";
    static constexpr char ShowEmbeddedProfilerBoardKey[] = "ShowEmbeddedProfilerBoard";
    static constexpr char MemorySliderKey[] = "ShowMemoryProfiler";
    static constexpr char ShowPopupPaxKey[] = "ShowPopupPax";

    /// 0 when none was stored.
    static int GetSimulationLaunchMinutes();
    static void SetSimulationLaunchMinutes(int minutes);
    /// Any number but 0 counts as on.
    static bool GetShowEmbeddedProfilerBoardValue();
    static void SetEmbeddedProfilerBoard(bool on);
    static bool GetShowDebugPathfindingInfoValue();
    static void SetShowDebugPathfindingInfo(bool on);
    static bool GetForceDisplayBubbleValue();
    static void SetForceDisplayBubble(bool on);
    /// On when none was stored.
    static bool GetShowPopupPaxValue();
    static void SetShowPopupPax(bool on);
};

/// Four fields that try other zoom limits on the running camera, in and out, inside and outside. A text that is not a
/// whole number, such as a lone minus sign being typed, is left aside and the field goes on listening.
class CameraZoomDistance final : public Behaviour {
    REFLECTED(CameraZoomDistance, Behaviour);

public:
    /// The limit that a field's text asks for, if it is a whole number.
    static std::optional<float> ParseLimit(std::string_view text);

private:
    void OnStart() override;
    void OnEnable() override;
    /// The one given, or the current airport's.
    Ref<PlayerCameraInfo> CameraInfo() const;

    Ref<PlayerCameraInfo> _cameraInfo;
    Ref<InputField> _zoomInInterior, _zoomOutInterior, _zoomInExterior, _zoomOutExterior;
};

/// Free text that any code may show on the panel while investigating.
class DebugInfoDisplay final : public Behaviour {
    REFLECTED(DebugInfoDisplay, Behaviour);

public:
    static Ref<DebugInfoDisplay> Instance();
    void UpdateText(std::string_view text);
    void Clear() { UpdateText({}); }

private:
    void OnCreate() override;

    Ref<Text> _text;
};

/// The airport's overlay of how aircraft and passengers find their way, shown while its switch is on.
class DebugPathfindingInfoDisplayer final : public GameReadyBehaviour {
    REFLECTED(DebugPathfindingInfoDisplayer, GameReadyBehaviour);

public:
    /// The one of the airport once it is ready; empty before, and once it is gone.
    static Ref<DebugPathfindingInfoDisplayer> Instance();
    void SetVisibility(bool visible);

private:
    void OnCreate() override;
    void OnGameReady() override;

    Ref<Canvas> _canvas;
};

}  // namespace paxhaven

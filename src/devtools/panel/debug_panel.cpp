// The debug panel's tabs, its read-outs and the controls of time, speed and the device-local switches.

#include "devtools/panel/debug_panel.h"

#include <algorithm>

#include <fmt/format.h>
#include "airlines/flights/flight.h"
#include "airport/aircraft/aircraft.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/views/buildable_particles.h"
#include "airport/camera/scene_object_focuser.h"
#include "app/config/airport_data.h"
#include "app/config/settings/camera_info.h"
#include "app/config/settings/game_engine_info.h"
#include "app/config/settings/ui_settings.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "devtools/profiler/embedded_profiler_board.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/input/desktop.h"
#include "engine/io/preferences.h"
#include "engine/io/version.h"
#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/core/player_pref.h"
#include "foundation/device/device_info.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/player/player_data.h"
#include "liveops/word_of_the_day/word_of_the_day_data.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "save/gateway/save_table.h"
#include "save/tables/date_table.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "shop/shop_manager.h"
#include "shop/shop_settings.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/navigation/developer/follow_aircraft_test_camera.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

// Connects the debug panel's controls to the running game and to preferences kept on the device.
// The read-outs fill their texts at creation or at start, and the memory gauge on each update.
// Switches built on PreferenceToggle show their stored value when created, without acting on it,
// and from then on store a change first and apply it after. Several buttons look up the scene
// object they act on at the moment of the tap, and do nothing to it if it is absent. The
// pathfinding displayer is the exception: it registers itself once the game is ready, and the
// stored switch is applied to it then.
REFLECT(CameraZoomDistance, OPTIONAL(_cameraInfo), _zoomInInterior, _zoomOutInterior, _zoomInExterior,
        _zoomOutExterior);
REFLECT(DebugInfoDisplay);
REFLECT(DebugPathfindingInfoDisplayer);

namespace {

// Set by OnGameReady and read through Instance(), so it is empty until the game is ready and
// callers have to check it.
Static<Ref<DebugPathfindingInfoDisplayer>> registered;

}  // namespace

// The switches.

int DebugPreferences::GetSimulationLaunchMinutes() {
    // 0 stands for no launch simulation noted: the panel stores only numbers above 0, so the
    // fallback cannot be mistaken for a typed value.
    return Preferences::GetInt(SimulationLaunchMinutesKey, 0);
}

void DebugPreferences::SetSimulationLaunchMinutes(int minutes) {
    Preferences::SetInt(SimulationLaunchMinutesKey, minutes);
}

namespace {

// Reads a switch kept as an integer. Whatever is not 0 counts as on, and `fallback` answers for a
// key that was never stored, so a switch is off by default unless its getter passes 1.
bool NotZero(std::string_view key, int fallback = 0) {
    return Preferences::GetInt(key, fallback) != 0;
}

// Writes 1 or 0, the form NotZero reads back.
void Store(std::string_view key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace

bool DebugPreferences::GetShowEmbeddedProfilerBoardValue() {
    return NotZero(ShowEmbeddedProfilerBoardKey);
}

void DebugPreferences::SetEmbeddedProfilerBoard(bool on) {
    Store(ShowEmbeddedProfilerBoardKey, on);
}

bool DebugPreferences::GetShowDebugPathfindingInfoValue() {
    return NotZero(ShowDebugPathfindingInfoKey);
}

void DebugPreferences::SetShowDebugPathfindingInfo(bool on) {
    Store(ShowDebugPathfindingInfoKey, on);
}

bool DebugPreferences::GetForceDisplayBubbleValue() {
    return NotZero(ForceDisplayBubbleKey);
}

void DebugPreferences::SetForceDisplayBubble(bool on) {
    Store(ForceDisplayBubbleKey, on);
}

bool DebugPreferences::GetShowPopupPaxValue() {
    // The one switch here whose fallback is 1: passenger popups show until someone turns them off.
    return NotZero(ShowPopupPaxKey, 1);
}

void DebugPreferences::SetShowPopupPax(bool on) {
    Store(ShowPopupPaxKey, on);
}

// Tabs.

/// A tab of the panel: its page shows exactly while it is on.
class DebugTabToggle final : public BaseToggle {
    REFLECTED(DebugTabToggle, BaseToggle);

    void OnCreate() override {
        BaseToggle::OnCreate();
        // Brings the page in line with the toggle's starting state; otherwise a page left active
        // in the layout would stay visible under a tab that is off until that tab changed.
        OnValueChanged(GetToggle()->IsOn());
    }
    void OnValueChanged(bool value) override {
        if (_panel) _panel->SetActive(value);
    }

    Ref<SceneObject> _panel;
};
REFLECT(DebugTabToggle, _panel);

// Read-outs.

/// The backend's experiments and the player's variant of each, one line each.
class ABTestDisplay final : public Behaviour {
    REFLECTED(ABTestDisplay, Behaviour);

    void OnStart() override {
        ReactiveCollection<ExperimentVariable>& variables = BackendClientUtils::ABTestingVariables();
        // The layout's own text is cleared only when there are lines to take its place.
        if (variables.Count() > 0) _variables->SetText({});
        // The loop lists the experiments already known, and the subscription after it adds those
        // that arrive later, so the display does not depend on when the backend answers.
        for (const ExperimentVariable& variable : variables) Append(variable);
        variables.ObserveAdd().Subscribe([this](const auto& added) { Append(added.Value); }).AddTo(this);
    }

    // The text itself is the store: each call reads it back and puts one more line at its end. A
    // variable "price" with the value "B" adds "- price: B".
    void Append(const ExperimentVariable& variable) const {
        _variables->SetText(fmt::format("{}- {}: {} \n", _variables->GetText(), variable.Name, variable.Value));
    }

    Ref<Text> _variables;
};
REFLECT(ABTestDisplay, _variables);

// Limits are typed as whole numbers and handed on as floats. Text that does not parse gives no
// value, so a field that is empty or half typed leaves the camera's limit as it was.
std::optional<float> CameraZoomDistance::ParseLimit(std::string_view text) {
    const std::optional<int> value = ParseInt(text);
    return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

// A camera info set on the component wins over that of the airport in play. The result is empty
// when there is neither, and both callers check for that.
Ref<PlayerCameraInfo> CameraZoomDistance::CameraInfo() const {
    if (_cameraInfo) return _cameraInfo;
    const Ref<AirportData> airport = Airport::Current();
    return airport ? airport->GetPlayerCameraInfo() : Ref<PlayerCameraInfo>();
}

void CameraZoomDistance::OnStart() {
    const Ref<PlayerCameraInfo> info = CameraInfo();
    if (!info) return;
    // Filled without notifying, because the listeners from OnEnable would otherwise write the
    // shown values straight back into the camera info.
    const auto show = [](const Ref<InputField>& field, float value) {
        if (field) field->SetTextWithoutNotify(fmt::format("{}", value));
    };
    show(_zoomInInterior, info->ZoomInMaxValueOnDevice());
    show(_zoomOutInterior, info->ZoomOutMaxValueOnDevice());
    show(_zoomInExterior, info->ZoomInMaxValueExteriorOnDevice());
    show(_zoomOutExterior, info->ZoomOutMaxValueExteriorOnDevice());
}

void CameraZoomDistance::OnEnable() {
    using Setter = void (PlayerCameraInfo::*)(float);
    // Ties one field to one setter, passed as a member pointer so that the four limits share this
    // code. The camera info is looked up at each edit rather than captured, so an edit reaches the
    // airport in play at that time. The subscription ends on disable, to match OnEnable; if it
    // lived longer, each reopening of the panel would add another listener.
    const auto listen = [this](const Ref<InputField>& field, Setter set) {
        if (!field) return;
        field->OnValueChangedAsObservable()
            .Subscribe([this, set](const std::string& text) {
                const std::optional<float> limit = ParseLimit(text);
                const Ref<PlayerCameraInfo> info = CameraInfo();
                if (limit && info) (info.Get()->*set)(*limit);
            })
            .AddToOnDisable(this);
    };
    listen(_zoomInInterior, &PlayerCameraInfo::SetZoomInMaxValueOnDevice);
    listen(_zoomOutInterior, &PlayerCameraInfo::SetZoomOutMaxValueOnDevice);
    listen(_zoomInExterior, &PlayerCameraInfo::SetZoomInMaxValueExteriorOnDevice);
    listen(_zoomOutExterior, &PlayerCameraInfo::SetZoomOutMaxValueExteriorOnDevice);
}

Ref<DebugInfoDisplay> DebugInfoDisplay::Instance() {
    // Searches the scene on each call and keeps nothing, so the result may be empty and is worth
    // holding in a local when used more than once.
    return FindObjectOfType<DebugInfoDisplay>();
}

void DebugInfoDisplay::OnCreate() {
    _text = GetComponent<Text>();
}

void DebugInfoDisplay::UpdateText(std::string_view text) {
    // The text is fetched in OnCreate, so an update that comes before it, or on an object without
    // a Text, is dropped.
    if (_text) _text->SetText(std::string(text));
}

class ClearDebugInfoDisplay final : public BaseButton {
    REFLECTED(ClearDebugInfoDisplay, BaseButton);
    void OnClick() override {
        if (const Ref<DebugInfoDisplay> display = DebugInfoDisplay::Instance()) display->Clear();
    }
};
REFLECT(ClearDebugInfoDisplay);

class ApplicationVersionText final : public Behaviour {
    REFLECTED(ApplicationVersionText, Behaviour);

    void OnCreate() override {
        // The format comes from content and is known only at run time, hence fmt::runtime; fmt
        // throws on a malformed one. With the default, a version that reads 1.4.0 shows as
        // "v.1.4.0".
        GetComponent<Text>()->SetText(fmt::format(fmt::runtime(_format), Version::OfGame().ToString()));
    }

    std::string _format = "v.{0}";
};
REFLECT(ApplicationVersionText, _format);

/// The memory in use against the device's, in megabytes.
class MemoryUsedSlider final : public Behaviour {
    REFLECTED(MemoryUsedSlider, Behaviour);

    void Update() override {
        const float used = MemoryUtils::UsedMemory();
        const std::int64_t total = MemoryUtils::TotalMemory();
        // The fill is a share from 0 to 1: 1500 used of 6000 gives 0.25. A total of 0 or less
        // would make the division meaningless, so the gauge stays empty then.
        _slider->SetFillAmount(total > 0 ? used / static_cast<float>(total) : 0);
        // The cast drops the fraction, so 1500.9 in use reads as 1500.
        if (_text) _text->SetText(fmt::format("{} / {} Mb", static_cast<std::int64_t>(used), total));
    }

    /// The fill of a gauge.
    Ref<Image> _slider;
    Ref<Text> _text;
};
REFLECT(MemoryUsedSlider, _slider, _text);

/// A mark on the memory gauge where the device starts to run short of memory.
class MemoryWarning final : public Behaviour {
    REFLECTED(MemoryWarning, Behaviour);

    void OnStart() override {
        const std::int64_t total = MemoryUtils::TotalMemory();
        RectTransform* mark = RectTransform::Of(GetSceneObject());
        // Without a rect, or with a total that is not known, no share can be worked out, and the
        // mark stays where the layout put it.
        if (!mark || total <= 0) return;
        // Anchored at its share of the gauge, so it stays right whatever width the gauge is laid out at.
        const float share =
            std::clamp(static_cast<float>(MemoryUtils::MemoryThreshold()) / static_cast<float>(total), 0.0F, 1.0F);
        // Both horizontal anchors get the same share, which pins the mark to one point of the
        // gauge: a threshold of 4500 out of 6000 puts it at 0.75 of the width. The vertical
        // anchors keep their layout values.
        mark->SetAnchorMin({share, mark->AnchorMin().y});
        mark->SetAnchorMax({share, mark->AnchorMax().y});
        // The position is an offset from the anchors, so its x has to be 0; an offset left over
        // from the layout would push the mark off its share.
        mark->SetAnchoredPosition({0, mark->AnchoredPosition().y});
    }
};
REFLECT(MemoryWarning);

/// The device's screen and model.
class DeviceInfoDisplay final : public Behaviour {
    REFLECTED(DeviceInfoDisplay, Behaviour);

    void OnStart() override {
        if (!safeAreaText) return;
        // The size shown is that of the safe area, which is smaller than the full screen on a
        // device with a notch or rounded corners.
        const Rect area = Screen::SafeArea();
        safeAreaText->SetText(fmt::format("Device information : \n - Screen : {}x{}\n - Model : {}", area.width,
                                          area.height, EngineUtils::DeviceModel()));
    }

    Ref<Text> safeAreaText;
};
REFLECT(DeviceInfoDisplay, safeAreaText);

class UsernameRegister final : public Behaviour {
    REFLECTED(UsernameRegister, Behaviour);

    void OnCreate() override {
        const Ref<InputField> field = GetComponent<InputField>();
        // The field is filled without notifying, and the name is stored when editing ends, not at
        // each keystroke. The text is passed on as it stands, an empty one included.
        field->SetTextWithoutNotify(PlayerData::UserName());
        field->OnEndEdit().Subscribe([](const std::string& name) { PlayerData::SetUserName(name); }).AddTo(this);
    }
};
REFLECT(UsernameRegister);

/// Shows whether the shop plays with its own offers; changing it here changes nothing.
class ShopOffersFetchToggle final : public Behaviour {
    REFLECTED(ShopOffersFetchToggle, Behaviour);

    void OnCreate() override {
        const Ref<ShopSettings> settings = ShopManager::Settings();
        // Read once, at creation, so a later change of the settings does not show here. Missing
        // settings show as off.
        _toggle->SetIsOnWithoutNotify(settings && settings->UseMockData());
        _toggle->SetInteractable(false);
    }

    Ref<Toggle> _toggle;
};
REFLECT(ShopOffersFetchToggle, _toggle);

/// Copies the player's backend id, for a report.
class CopyPasteIdButton final : public BaseButton {
    REFLECTED(CopyPasteIdButton, BaseButton);

    void OnClick() override {
        // Without a backend manager there is no id to read, and the clipboard keeps what it held.
        if (!BackendManager::Instance()) return;
        Clipboard::SetText(BackendManager::PlayerBackendId().Value());
    }
};
REFLECT(CopyPasteIdButton);

// The cloud copies of the save.

namespace {

/// Replaces the local save with a cloud copy, and plays it from the start; a failure leaves the local save as it was.
void DownloadAndReload(BackendSaveType type, std::string downloaded, std::string failed) {
    // Each callback owns its message: it may run after this function has returned, when a
    // reference to a parameter would dangle. The reload sits in the success callback alone, so the
    // game in play goes on after a failure.
    BackendClientUtils::DownloadAndReplaceUserSave(
        [downloaded = std::move(downloaded)] {
            Logs::Backend.Write(downloaded);
            GameMaster::Instance()->Reload();
        },
        [failed = std::move(failed)] { Logs::Backend.Error().Write(failed); }, type);
}

}  // namespace

class DownloadSaveFromBackendButton final : public BaseButton {
    REFLECTED(DownloadSaveFromBackendButton, BaseButton);
    void OnClick() override {
        DownloadAndReload(BackendSaveType::Normal, "Player cloud save downloaded successfully!",
                          "Player cloud save download failed");
    }
};
REFLECT(DownloadSaveFromBackendButton);

class DownloadBackupSaveFromBackendButton final : public BaseButton {
    REFLECTED(DownloadBackupSaveFromBackendButton, BaseButton);
    void OnClick() override {
        DownloadAndReload(BackendSaveType::Backup, "Save downloaded successfully. Reloading game...",
                          "Save download failed");
    }
};
REFLECT(DownloadBackupSaveFromBackendButton);

class UploadSaveToBackendButton final : public BaseButton {
    REFLECTED(UploadSaveToBackendButton, BaseButton);
    // No callbacks are passed, so the panel itself reports neither success nor failure of the
    // upload.
    void OnClick() override { BackendClientUtils::UploadUserSave(BackendSaveType::Normal); }
};
REFLECT(UploadSaveToBackendButton);

// Time and speed.

/// Notes a number of minutes for the next launch, and quits.
class LaunchSimulationDebugDisplay final : public Behaviour {
    REFLECTED(LaunchSimulationDebugDisplay, Behaviour);

    void OnCreate() override {
        _button->OnClick().Subscribe([this] { Launch(); }).AddTo(this);
    }
    void Launch() const {
        const std::optional<int> minutes = ParseInt(_minutes->GetText());
        // An empty or unreadable field, 0 and negative numbers all leave the game running and the
        // stored value untouched.
        if (!minutes || *minutes <= 0) return;
        // Stored before the quit is requested, since the number has to outlive this run to be
        // found by the next launch.
        DebugPreferences::SetSimulationLaunchMinutes(*minutes);
        Engine::RequestQuit();
    }

    Ref<InputField> _minutes;
    Ref<Button> _button;
};
REFLECT(LaunchSimulationDebugDisplay, _minutes, _button);

/// Jumps game time forward by the typed minutes, or to a moment before the next flight lands. A number of minutes
/// that is not above 0 skips nothing.
class TimeSkipButton final : public BaseButton {
    REFLECTED(TimeSkipButton, BaseButton);

    void OnClick() override {
        // Runs on each tap before the input is looked at, so the engine date is updated even when
        // the tap then skips nothing.
        Saved<DateTable>().UpdateEngineDate();
        const std::string& text = _minutesToSkipInputField->GetText();
        const std::optional<std::int64_t> typed = ParseInt64(text);
        // Only text that is present but unreadable stops here. An empty field goes on, because the
        // flight mode has a default for it; the plain mode turns it away further down.
        if (!text.empty() && !typed) return;

        if (_fromNextFlight) {
            const std::int64_t now = GameEngine::GetTime();
            // Sorted as a copy, so that the simulation keeps its own list in its own order.
            std::vector<Ptr<IFlight>> flights(SimulationEngine::FlightList().begin(),
                                              SimulationEngine::FlightList().end());
            if (flights.empty()) return;
            // Earliest landing first; flights that land at the same time keep their order from the
            // list.
            std::ranges::stable_sort(flights, {}, &IFlight::TheoreticalLandingStartTime);
            // Picks the first flight in landing order whose final approach is still to come,
            // passing over those already on approach. If there is none, the last to land is taken,
            // and the check on the seconds below decides whether anything is left to skip.
            auto next = std::ranges::find_if(
                flights, [now](const Ptr<IFlight>& flight) { return flight->TheoreticalFinalApproachStartTime > now; });
            const Ptr<IFlight>& flight = next != flights.end() ? *next : flights.back();
            // In this mode the number is an offset from the landing, so negative means before it
            // and an empty field means ten minutes before.
            const std::int64_t minutes = text.empty() ? -10 : *typed;
            // With a landing at 10000 and the clock at 4000, the default gives 10000 - 600 - 4000
            // = 5400 seconds, while a typed 5 gives 6300, five minutes after the landing starts.
            const std::int64_t seconds = flight->TheoreticalLandingStartTime + minutes * 60 - now;
            // The target may already have passed: a landing at 4300 with the clock at 4000 and the
            // default offset gives -300, and nothing is skipped.
            if (seconds > 0) GameEngine::SkipTime(seconds);
            return;
        }
        // The game's clock only moves forward: a replay to an earlier date would take back what has been played.
        if (text.empty() || *typed <= 0) return;
        Log::Info(fmt::format("Skipping {} minutes", text));
        // SkipTime counts in seconds, so 90 typed minutes become 5400.
        GameEngine::SkipTime(*typed * 60);
    }

    Ref<InputField> _minutesToSkipInputField;
    bool _fromNextFlight = false;
};
REFLECT(TimeSkipButton, _minutesToSkipInputField, _fromNextFlight);

/// One button of the speed selector.
class DebugSpeedItem final : public Behaviour {
    REFLECTED(DebugSpeedItem, Behaviour);

public:
    // Removing the old listeners first means that a second call replaces the action instead of
    // adding to it. The action does not light the button; its owner does that through Show.
    void Initialize(const std::string& label, Action onClick) {
        _myText->SetText(label);
        Show(false);
        _myButton->OnClick().RemoveAllListeners();
        _myButton->OnClick().Subscribe(std::move(onClick)).AddTo(this);
    }
    // Only changes the look, taking one of the two styles held by the selector; it neither runs
    // the action nor touches the game's speed.
    void Show(bool selected) const {
        UserInterfaceUtils::SetButtonState(
            *_myButton, _myText, {},
            selected ? *_buttonSelector->SelectedStateStyle() : *_buttonSelector->NormalStateStyle());
    }

private:
    Ref<UIButtonSelector> _buttonSelector;
    Ref<Text> _myText;
    Ref<Button> _myButton;
};
REFLECT(DebugSpeedItem, _buttonSelector, _myText, _myButton);

/// A button for each game speed of its list.
class GameEngineSpeedDisplay final : public Behaviour {
    REFLECTED(GameEngineSpeedDisplay, Behaviour);

    void OnStart() override {
        _currentSpeed = GameEngine::Speed();
        // The speeds are copied once at start. _gameSpeedItems is then filled in the same order,
        // and Select relies on one index meaning the same entry in both.
        _speedValues = (_isEditor ? _editorGameSpeedValues : _buildGameSpeedValues)->SpeedValues();
        for (std::size_t i = 0; i < _speedValues.size(); ++i) {
            const Ref<DebugSpeedItem> item = Instantiate(_speedItem, _content);
            // Makes the new button visible even when the template it is copied from is kept
            // inactive.
            item->GetSceneObject().SetActive(true);
            _gameSpeedItems.push_back(item);
            // The index is captured by value, so each button keeps its own; a reference would
            // outlive the loop variable.
            item->Initialize(fmt::format("x{}", _speedValues[i]), [this, i] { Select(i); });
        }
    }

    // Walks the whole list so that one button at most is lit. With speeds 1, 2 and 5, index 2 dims
    // the first two, lights the third and sets the game to 5. Tapping the lit button again sets
    // the same speed once more.
    void Select(std::size_t index) {
        for (std::size_t i = 0; i < _gameSpeedItems.size(); ++i) {
            if (i != index) {
                _gameSpeedItems[i]->Show(false);
                continue;
            }
            _currentSpeed = _speedValues[i];
            _gameSpeedItems[i]->Show(true);
            GameEngine::UpdateGameSpeed(_currentSpeed);
        }
    }

    Ref<DebugSpeedItem> _speedItem;
    Ref<Transform> _content;
    // The speeds come from content, a list for the editor and one for a build.
    Ref<GameEngineSpeedValues> _editorGameSpeedValues, _buildGameSpeedValues;
    bool _isEditor = false;
    std::vector<int> _speedValues;
    std::vector<Ref<DebugSpeedItem>> _gameSpeedItems;
    int _currentSpeed = 0;
};
REFLECT(GameEngineSpeedDisplay, _speedItem, _content, _editorGameSpeedValues, _buildGameSpeedValues, _isEditor);

// Switches.

/// A toggle that shows a stored switch and stores each change.
class PreferenceToggle : public Behaviour {
    REFLECTED(PreferenceToggle, Behaviour);

protected:
    void OnCreate() override {
        _toggle->SetIsOnWithoutNotify(Read());
        // Changes only: a panel that wakes must not redo what its switches did, such as showing a board since closed.
        _toggle->OnValueChanged()
            .Subscribe([this](bool on) {
                // Stored before it is applied, so that code set off by Apply already reads the new
                // value.
                Write(on);
                Apply(on);
            })
            .AddTo(this);
    }
    // Called once, from OnCreate, to set the toggle; later changes of the preference made
    // elsewhere do not show until the toggle is created again.
    virtual bool Read() const = 0;
    virtual void Write(bool on) const = 0;
    // Does nothing by default, which suits a switch that other code simply reads when it needs it.
    // Override it when a change must also show at once.
    virtual void Apply(bool) const {}

    Ref<Toggle> _toggle;
};
REFLECT(PreferenceToggle, _toggle);

class ForceDisplayBubbleDebugButton final : public PreferenceToggle {
    REFLECTED(ForceDisplayBubbleDebugButton, PreferenceToggle);
    bool Read() const override { return DebugPreferences::GetForceDisplayBubbleValue(); }
    void Write(bool on) const override { DebugPreferences::SetForceDisplayBubble(on); }
};
REFLECT(ForceDisplayBubbleDebugButton);

class ShowEmbeddedProfilerBoardButton final : public PreferenceToggle {
    REFLECTED(ShowEmbeddedProfilerBoardButton, PreferenceToggle);
    bool Read() const override { return DebugPreferences::GetShowEmbeddedProfilerBoardValue(); }
    void Write(bool on) const override {
        DebugPreferences::SetEmbeddedProfilerBoard(on);
        // The board is shown or closed here rather than in Apply; the timing is the same, as Write
        // runs only on a change. With no board in the scene just the preference changes.
        if (const Ref<EmbeddedProfilerBoard> board = EmbeddedProfilerBoard::Instance())
            on ? board->Show() : board->Close();
    }
};
REFLECT(ShowEmbeddedProfilerBoardButton);

/// Shows or hides the memory gauge of the panel. It listens before it shows the stored switch, so the gauge follows
/// the switch from the start.
class ShowMemorySliderButton final : public Behaviour {
    REFLECTED(ShowMemorySliderButton, Behaviour);

    void OnCreate() override {
        // Inactive objects have to be searched too: a gauge hidden by this switch would otherwise
        // not be found and could not be brought back.
        const Ref<MemoryUsedSlider> gauge = FindObjectOfType<MemoryUsedSlider>(Inactive::Include);
        // Changes only: the toggle's state in the layout must not take the stored switch's place before it is read.
        _toggle->OnValueChanged()
            .Subscribe([gauge](bool on) {
                PlayerPrefsUtils::SetBool(DebugPreferences::MemorySliderKey, on);
                if (gauge) gauge->GetSceneObject().SetActive(on);
            })
            .AddTo(this);
        // The gauge shows by default, when nothing has been stored yet.
        _toggle->SetIsOn(PlayerPrefsUtils::GetBool(DebugPreferences::MemorySliderKey, true));
        // Needed when the stored value equals the toggle's state in the layout: that is no change,
        // so the listener does not run and the gauge has to be set directly.
        if (gauge) gauge->GetSceneObject().SetActive(_toggle->IsOn());
    }

    Ref<Toggle> _toggle;
};
REFLECT(ShowMemorySliderButton, _toggle);

class AlwaysDisplayWordOfDay final : public PreferenceToggle {
    REFLECTED(AlwaysDisplayWordOfDay, PreferenceToggle);
    // This switch and the "never" one below are stored apart: turning one on does not turn the
    // other off.
    bool Read() const override { return WordOfDayPlayerPrefSeen::GetAlwaysDisplayValue(); }
    void Write(bool on) const override { WordOfDayPlayerPrefSeen::SetAlwaysDisplay(on); }
};
REFLECT(AlwaysDisplayWordOfDay);

class NeverDisplayWordOfDay final : public PreferenceToggle {
    REFLECTED(NeverDisplayWordOfDay, PreferenceToggle);
    bool Read() const override { return WordOfDayPlayerPrefSeen::GetNeverDisplayValue(); }
    void Write(bool on) const override { WordOfDayPlayerPrefSeen::SetNeverDisplay(on); }
};
REFLECT(NeverDisplayWordOfDay);

/// Turned on, it shows the passenger popup of what is selected again; turned off, it closes that popup.
class ShowPopupPaxToggleDebug final : public PreferenceToggle {
    REFLECTED(ShowPopupPaxToggleDebug, PreferenceToggle);
    bool Read() const override { return DebugPreferences::GetShowPopupPaxValue(); }
    void Write(bool on) const override { DebugPreferences::SetShowPopupPax(on); }
    void Apply(bool on) const override {
        if (!on) {
            if (_popupPaxScreenElement) _popupPaxScreenElement->Close();
            return;
        }
        // With nothing selected there is nothing to show again, and only the stored switch
        // changes.
        if (const Ref<FocusableSceneObject> selected = SceneObjectFocuser::ObjectSelected().Value())
            SceneObjectFocuser::SetObjectSelected(selected);
    }

    Ref<ScreenElement> _popupPaxScreenElement;
};
REFLECT(ShowPopupPaxToggleDebug, _popupPaxScreenElement);

Ref<DebugPathfindingInfoDisplayer> DebugPathfindingInfoDisplayer::Instance() {
    return *registered;
}

void DebugPathfindingInfoDisplayer::OnCreate() {
    // Fetched before the base class runs, so that the canvas is there whenever the base calls
    // OnGameReady, which sets its visibility.
    _canvas = GetComponent<Canvas>();
    GameReadyBehaviour::OnCreate();
}

void DebugPathfindingInfoDisplayer::OnGameReady() {
    *registered = Ref<DebugPathfindingInfoDisplayer>(this);
    // Applies the stored switch here because the toggle does not do so when it is created. It also
    // covers a change made before the displayer had registered.
    SetVisibility(DebugPreferences::GetShowDebugPathfindingInfoValue());
}

void DebugPathfindingInfoDisplayer::SetVisibility(bool visible) {
    // Switches the canvas alone; the scene object stays active.
    if (_canvas) _canvas->SetEnabled(visible);
}

class ShowDebugPathfinding final : public PreferenceToggle {
    REFLECTED(ShowDebugPathfinding, PreferenceToggle);
    bool Read() const override { return DebugPreferences::GetShowDebugPathfindingInfoValue(); }
    void Write(bool on) const override { DebugPreferences::SetShowDebugPathfindingInfo(on); }
    void Apply(bool on) const override {
        // Before the game is ready there is no displayer to reach. The value is stored by then,
        // and OnGameReady picks it up.
        if (const Ref<DebugPathfindingInfoDisplayer> displayer = DebugPathfindingInfoDisplayer::Instance())
            displayer->SetVisibility(on);
    }
};
REFLECT(ShowDebugPathfinding);

/// Closes the panel and flashes every building of the airport, each with an effect of its own that the next tap
/// replays.
class FlashBuildablesDebugButton final : public BaseButton {
    REFLECTED(FlashBuildablesDebugButton, BaseButton);

    void OnClick() override {
        if (_debugPanelScreenElement) _debugPanelScreenElement->Close();
        for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().Buildables()) {
            if (!buildable) continue;
            // The effect is built from the building on its first flash only; on later taps
            // try_emplace finds the entry and builds nothing, so the same effect plays again.
            auto [flash, made] = _flashes.try_emplace(buildable, *buildable);
            flash->second.LaunchParticleSystemAnimation();
        }
    }

    Ref<ScreenElement> _debugPanelScreenElement;
    // Kept between taps, with one entry for each building flashed so far.
    std::map<Ref<Buildable>, BuildableParticles> _flashes;
};
REFLECT(FlashBuildablesDebugButton, _debugPanelScreenElement);

/// Closes the panel and chases the first aircraft with the developers' camera; the next tap gives the airport's camera
/// back. The chase ends by itself with the aircraft.
class ChaseAircraftDebugButton final : public BaseButton {
    REFLECTED(ChaseAircraftDebugButton, BaseButton);

    void OnClick() override {
        if (_debugPanelScreenElement) _debugPanelScreenElement->Close();
        // The chase camera may sit inactive in the scene, so the search includes inactive objects.
        const Ref<FollowAircraftTestCamera> chase = FindObjectOfType<FollowAircraftTestCamera>(Inactive::Include);
        if (!chase) return Log::Warning("This airport has no chase camera");
        const Ref<Camera> camera = chase->GetComponent<Camera>();
        // Whether a chase is on is asked of the camera and not remembered here. After a chase that
        // ended by itself, the next tap therefore starts a new one instead of stopping nothing.
        if (chase->IsFollowing()) {
            chase->StopFollowing();
            camera->SetEnabled(false);
            return;
        }
        const auto& aircraft = GameEngine::Instance()->AircraftList;
        // Checked before the first entry is read below; the list is empty whenever no aircraft is
        // at the airport.
        if (aircraft.Count() == 0) return UIManager::Instance()->OpenGenericFeedbackPopup("No aircraft to chase");
        // The target is set before the camera is enabled, so that it does not come on with nothing
        // to follow.
        chase->SetTransform(Ref<Transform>(&aircraft[0]->GetTransform()));
        camera->SetEnabled(true);
    }

    Ref<ScreenElement> _debugPanelScreenElement;
};
REFLECT(ChaseAircraftDebugButton, _debugPanelScreenElement);

/// While it is off, no tutorial funnel starts.
class TurnOnFunnelCheck final : public PreferenceToggle {
    REFLECTED(TurnOnFunnelCheck, PreferenceToggle);
    bool Read() const override { return FTUEPlayerPref::GetFunnelsToggledPlayerPref(true); }
    void Write(bool on) const override { FTUEPlayerPref::SetFunnelsToggledPlayerPref(on); }
};
REFLECT(TurnOnFunnelCheck);

}  // namespace paxhaven

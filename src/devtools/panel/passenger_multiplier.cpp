/*
 * Builds a row of buttons from a list of passenger multipliers and counts arriving passengers
 * between a start and a stop. The display makes one item per multiplier; an item's click calls
 * back with its index, and the display restyles the whole row and remembers the choice. Starting a
 * recording notes the game time and that choice, then counts additions to the simulation's
 * passengers; stopping turns these into a sentence that is logged, shown and returned. The two
 * recording buttons look for the display in the scene when clicked.
 */
#include "devtools/panel/passenger_multiplier.h"

#include <fmt/format.h>

#include "app/config/settings/ui_settings.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

// _button and _text are not listed because OnCreate finds them on the object itself and its
// children.
REFLECT(PAXMultiplierItem, _buttonSelector);
REFLECT(PAXMultiplierDisplay, _multiplierItem, _content, _multipliers, OPTIONAL(_recordingText));

void PAXMultiplierItem::OnCreate() {
    _button = GetComponent<Button>();
    _text = GetComponentInChildren<Text>(Inactive::Include);
}

void PAXMultiplierItem::Initialize(Action onClick, const std::string& valueText) {
    if (_text) _text->SetText("x" + valueText);
    SelectMultiplier(false);
    // Dropping earlier listeners makes a second Initialize replace the action instead of adding
    // another. _button comes from OnCreate, which must have run before this.
    _button->OnClick().RemoveAllListeners();
    _button->OnClick().Subscribe(std::move(onClick)).AddTo(this);
}

void PAXMultiplierItem::SelectMultiplier(bool selected) const {
    UserInterfaceUtils::SetButtonState(
        *_button, _text, {}, selected ? *_buttonSelector->SelectedStateStyle() : *_buttonSelector->NormalStateStyle());
}

std::string PAXMultiplierItem::Label() const {
    return _text ? _text->GetText() : std::string();
}

std::string PAXMultiplierDisplay::ValueText(float multiplier) {
    // The shortest text that reads back as the same value, with a point whatever the language.
    return fmt::format("{}", multiplier);
}

void PAXMultiplierDisplay::OnStart() {
    for (std::size_t i = 0; i < _multipliers.size(); ++i) {
        const Ref<PAXMultiplierItem> item = Instantiate(_multiplierItem, _content);
        item->GetSceneObject().SetActive(true);
        _items.push_back(item);
        item->Initialize([this, i] { MultiplierSelector(static_cast<int>(i)); }, ValueText(_multipliers[i]));
    }
}

void PAXMultiplierDisplay::MultiplierSelector(int index) {
    if (index < 0 || index >= std::ssize(_multipliers)) return;
    // Only an index that passed the check gets here, so Selected needs to test for nothing but the
    // initial -1.
    _selected = index;
    for (int i = 0; i < std::ssize(_items); ++i) {
        if (_items[i]) _items[i]->SelectMultiplier(i == index);
    }
    SetPAXMultiplier(_multipliers[index]);
}

std::optional<float> PAXMultiplierDisplay::Selected() const {
    if (_selected < 0) return std::nullopt;
    return _multipliers[_selected];
}

void PAXMultiplierDisplay::ShowRecording(const std::string& text) const {
    if (_recordingText) _recordingText->SetText(text);
}

void PAXMultiplierDisplay::StartRecording() {
    // Starting again during a recording replaces it: the count returns to 0, and the start time
    // and multiplier are taken afresh.
    _recording = Recording{GameEngine::GetTime(), Selected()};
    _arrivals = SimulationEngine::EnginePassengers().ObserveAdd().Subscribe([this](const auto&) {
        if (_recording) ++_recording->arrivals;
    });
    ShowRecording("Counting the passengers who come in...");
}

std::string PAXMultiplierDisplay::StopRecording() {
    if (!_recording) return {};
    // Taking the record out also ends the recording, so a second stop returns an empty string.
    const Recording recording = *std::exchange(_recording, std::nullopt);
    _arrivals = {};
    // Game time is in seconds, and a negative span counts as 0. For example, 3900 seconds give 65
    // minutes, written as 1h05m.
    const std::int64_t minutes = std::max<std::int64_t>(GameEngine::GetTime() - recording.startTime, 0) / 60;
    const std::string chosen = recording.multiplier ? "x" + ValueText(*recording.multiplier) : "no multiplier";
    std::string text = fmt::format("{} passengers came in {}h{:02}m of game time, with {} chosen.", recording.arrivals,
                                   minutes / 60, minutes % 60, chosen);
    Log::Info(text);
    ShowRecording(text);
    return text;
}

/// Starts counting, for the passenger multipliers' row of its panel.
class StartPaxMultiplierRecordingButton final : public BaseButton {
    REFLECTED(StartPaxMultiplierRecordingButton, BaseButton);
    void OnClick() override {
        if (const Ref<PAXMultiplierDisplay> display = FindObjectOfType<PAXMultiplierDisplay>())
            display->StartRecording();
    }
};
REFLECT(StartPaxMultiplierRecordingButton);

// Ends the count; the returned text can be dropped because StopRecording has already logged and
// shown it.
class StopPaxMultiplierRecordingButton final : public BaseButton {
    REFLECTED(StopPaxMultiplierRecordingButton, BaseButton);
    void OnClick() override {
        if (const Ref<PAXMultiplierDisplay> display = FindObjectOfType<PAXMultiplierDisplay>())
            display->StopRecording();
    }
};
REFLECT(StopPaxMultiplierRecordingButton);

/// Stands for a mocked server time, which nothing offers yet: it does nothing with its toggle, which the panel greys.
class TimeManagerMock final : public Behaviour {
    REFLECTED(TimeManagerMock, Behaviour);

    Ref<Toggle> _toggle;
};
REFLECT(TimeManagerMock, _toggle);

}  // namespace paxhaven

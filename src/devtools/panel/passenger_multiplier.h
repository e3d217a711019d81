#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/development_only.h"
#include "engine/core/function.h"
#include "engine/core/subscription.h"

namespace paxhaven {

class Button;
class Text;
class UIButtonSelector;

/// One multiplier of the passengers' row: a button labelled with its value.
class PAXMultiplierItem final : public Behaviour {
    REFLECTED(PAXMultiplierItem, Behaviour);

public:
    /// Labels it "x" and the value, in the normal style; a click runs the action.
    void Initialize(Action onClick, const std::string& valueText);
    void SelectMultiplier(bool selected) const;
    std::string Label() const;

private:
    void OnCreate() override;

    Ref<UIButtonSelector> _buttonSelector;
    Ref<Button> _button;
    Ref<Text> _text;
};

/// A row of passenger multipliers, of which one is chosen at a time. What would apply the chosen one to the airport's
/// passengers is not settled, so choosing one changes only the row. Its recording counts the passengers that come
/// into the airport between a start and a stop, under the multiplier chosen then.
class PAXMultiplierDisplay final : public DevelopmentOnlySceneObject {
    REFLECTED(PAXMultiplierDisplay, DevelopmentOnlySceneObject);

public:
    /// The multipliers as the row labels them: 1.5 gives "1.5", 2 gives "2".
    static std::string ValueText(float multiplier);

    void MultiplierSelector(int index);
    static void SetPAXMultiplier(float /*multiplier*/) {}
    /// The one chosen last, if any.
    std::optional<float> Selected() const;
    const std::vector<Ref<PAXMultiplierItem>>& Items() const { return _items; }

    void StartRecording();
    /// What the recording counted, also shown under the row; empty when none ran.
    std::string StopRecording();
    bool IsRecording() const { return _recording.has_value(); }

private:
    void OnStart() override;
    void ShowRecording(const std::string& text) const;

    Ref<PAXMultiplierItem> _multiplierItem;
    Ref<Transform> _content;
    std::vector<float> _multipliers;
    /// Optional: where the recording tells what it counts.
    Ref<Text> _recordingText;
    std::vector<Ref<PAXMultiplierItem>> _items;
    int _selected = -1;

    struct Recording {
        std::int64_t startTime;
        std::optional<float> multiplier;
        int arrivals = 0;
    };
    std::optional<Recording> _recording;
    Subscription _arrivals;
};

}  // namespace paxhaven

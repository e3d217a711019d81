/*
 * Fills the part of the information popup that buildables share, and lets the player renumber a
 * ramp. BuildablePopupInfo::Initialize resets the header for each buildable and hides the count
 * and the ramp number; whoever needs one of these calls its own Initialize afterwards, which shows
 * it again. Ramp numbers stay unique because a taken number is swapped, not refused.
 */
#include "ui/equipmentpopups/framework/buildable_popup_info.h"

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/equipment.h"
#include "airport/builder/selection/action_button_info.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/equipmentpopups/framework/popup_displays.h"
#include "ui/equipmentpopups/switches.h"

#include <charconv>

namespace paxhaven {

REFLECT(RampIDSelector, _inputField);
REFLECT(BuildablePopupInfoBuildableCountDisplay, _icon, _textMesh);
REFLECT(BuildablePopupInfo, _equipmentName, _equipmentSmallTitle, _detailsTitle, _equipmentImage, _detailsImage,
        _sellButton, _openCloseSwitch, _switchParent, _actionButtonInfoTable, _buildableCount, _rampIDSelector);

// Needs a ramp, as its number is shown at once. The callback runs after each accepted entry, even
// one that repeats the current number.
void RampIDSelector::Initialize(const Ref<Ramp>& ramp, Action onValueChanged) {
    _ramp = ramp;
    _onValueChanged = std::move(onValueChanged);
    _inputFieldDisposable = _inputField->OnEndEdit().Subscribe([this](const std::string& text) { ProcessInput(text); });
    GetSceneObject().SetActive(true);
    ShowNumber();
}

void RampIDSelector::ProcessInput(const std::string& text) {
    if (!_ramp) return;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number from 1 to 99: "7" and "07" both give 7, while "7b", "0" and
    // an empty text are refused.
    if (error == std::errc() && end == text.data() + text.size() && IsValidID(number)) {
        for (const Ref<Ramp>& other : GameEngine::BuildableManager().All<Ramp>()) {
            // The other ramp changes first, while this one still holds its old number. If ramp 3
            // is given 7, the ramp that had 7 gets 3, and then this one gets 7.
            if (other != _ramp && other->RampID().Value() == number) other->SetRampID(_ramp->RampID().Value());
        }
        _ramp->SetRampID(number);
        _onValueChanged();
    }
    // Also after a refused entry, to put the ramp's real number back in the field.
    ShowNumber();
}

void RampIDSelector::ShowNumber() {
    _inputField->SetTextWithoutNotify(fmt::format("{:02}", _ramp->RampID().Value()));
}

void BuildablePopupInfoBuildableCountDisplay::Initialize(const Ref<Sprite>& icon, int count) {
    GetSceneObject().SetActive(true);
    _icon->SetSprite(icon);
    _textMesh->SetText(std::to_string(count));
}

void BuildablePopupInfo::Initialize(const Ref<Buildable>& buildable) {
    // Set first, as the title and the miniature are read from it.
    _buildable = buildable;
    UpdateHeaderTitle();
    UpdateMiniature();
    _sellButton->Init(buildable);
    _rampIDSelector->GetSceneObject().SetActive(false);
    _buildableCount->GetSceneObject().SetActive(false);

    // A kind without a details page leaves nothing of the last one shown.
    _detailsTitle->SetText("");
    _detailsImage->SetSprite(nullptr);
    std::string detailsTitle;
    for (const auto& action : _actionButtonInfoTable->GetActions(*buildable->Configuration())) {
        const auto opener = action.As<OpenInfoPopupBuildableActionButtonInfo>();
        // The first details action in the table gives the title and picture; later ones are not
        // looked at.
        if (!opener || opener->Tab() != BuildableInfoPopupTab::Details) continue;
        detailsTitle = opener->Title();
        _detailsTitle->SetText(detailsTitle);
        _detailsImage->SetSprite(opener->Icon());
        break;
    }
    // The description keeps its second line whether or not the kind has a details tab.
    _equipmentSmallTitle->SetText("<color=#b0b1e6>" + detailsTitle + "</color><br>" +
                                  Translations::Translate(buildable->Configuration()->Description()));

    const Ref<Equipment> equipment = buildable.As<Equipment>();
    // Only equipment can be opened and closed, so other buildables show no switch.
    _switchParent->SetActive(static_cast<bool>(equipment));
    if (equipment) _openCloseSwitch->Initialize(equipment);
}

void BuildablePopupInfo::OnPopupClosed() {
    _openCloseSwitch->OnPopupClosed();
}

void BuildablePopupInfo::UpdateHeaderTitle() {
    _equipmentName->SetText(_buildable->BuildableName());
}

void BuildablePopupInfo::UpdateMiniature() {
    _equipmentImage->SetSprite(_buildable->GetCurrentMiniature());
}

}  // namespace paxhaven

/*
 * Fills the widgets that show a contract's state, a performance grade and the button that collects
 * a reward. The two displays funnel their public setters into a private Show, which writes text,
 * sprite and colour together. The button acts on the contract and row it was last given, and
 * leaves the collecting to the airline's player data.
 */
#include "airlines/contracts/contract_displays.h"

#include "airlines/contracts/player_contract_row.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/text/strings.h"
#include "planning/trackrecord/track_record_rows.h"

namespace paxhaven {

REFLECT(ContractStateDisplay, _image, _text, _inProgressImage, _successImage, _failedImage);
REFLECT(CollectContractRewardButton, _button, _container);
REFLECT(PerformanceDisplay, _grade, _border, _state, _colorGradient, _goodPerformanceSprite, _badPerformanceSprite,
        _warningSprite);

// The colour travels inside the text, so the text component's own colour need not change.
std::string ContractStatusUtility::ToColoredString(ContractStatus status) {
    return StringExtensions::ToColored(Translations::Translate("ContractStatus/" + ToString(status)), GetColor(status));
}

Color ContractStatusUtility::GetColor(ContractStatus status) {
    const bool isGreat = status == ContractStatus::Perfect || status == ContractStatus::Excellent;
    return isGreat ? Colors::PositiveValue : GetNegativeColor(status);
}

// Relies on the order of the enum: whatever sorts before Average is a warning. GetColor takes out
// Perfect and Excellent first, so from there white is left for the others above Average.
Color ContractStatusUtility::GetNegativeColor(ContractStatus status) {
    if (status < ContractStatus::Average) return Colors::WarningOrange;
    return status == ContractStatus::Average ? Colors::StatusMedium : Color::White();
}

// The completion status counts only for a success. A state other than these three leaves the
// display as it was.
void ContractStateDisplay::SetState(contracts::ContractState state, ContractStatus completionStatus) {
    using enum contracts::ContractState;
    if (state == InProgress)
        Show(Translations::Translate("Menus/TrackRecord/InProgress"), _inProgressImage, Color::White());
    if (state == Breakdown)
        Show(Translations::Translate("ContractStatus/Breakdown"), _failedImage, Colors::NegativeValue);
    if (state == Succeeded)
        Show(ContractStatusUtility::ToColoredString(completionStatus), _successImage, Colors::PositiveValue);
}

// The colour tints the image alone; a success brings its text already coloured.
void ContractStateDisplay::Show(const std::string& text, const Ref<Sprite>& sprite, Color color) {
    _text->SetText(text);
    _image->SetSprite(sprite);
    _image->SetColor(color);
}

void PerformanceDisplay::SetInfo(Ranking performance, bool inProgress, State state) {
    // Ranks below A take A's place on the gradient, though the text still shows the real rank.
    // Above that the steps shrink and never reach 1: a rank numbered 2 lands at 0.5, one numbered
    // 4 at 0.75.
    const float position = 1 - 1 / static_cast<float>(std::max(performance, Ranking::A));
    Show(RankingExtensions::Convert(performance), _colorGradient.Evaluate(position), inProgress, state);
}

void PerformanceDisplay::SetInfoForNoService(bool inProgress) {
    Show("-", Color::White(), inProgress, State::None);
    // Must follow Show, which colours the border along with the rest and would undo the hiding.
    _border->SetAlpha(0);
}

void PerformanceDisplay::Clear() {
    Show("-", Color::White(), true, State::None);
}

void PerformanceDisplay::SetColor(Color color) {
    _grade->SetColor(color);
    _border->SetColor(color);
    _state->SetColor(color);
}

void PerformanceDisplay::Show(const std::string& grade, Color color, bool faint, State state) {
    _grade->SetText(grade);
    SetColor(color.WithAlpha(faint ? Colors::GreyedOutAlpha : 1));
    // With None the icon is hidden and keeps its last sprite, as no case below matches.
    _state->GetSceneObject().SetActive(state != State::None);
    if (state == State::Success) _state->SetSprite(_goodPerformanceSprite);
    if (state == State::Failure) _state->SetSprite(_badPerformanceSprite);
    if (state == State::Warning) _state->SetSprite(_warningSprite);
}

void CollectContractRewardButton::OnCreate() {
    _button->OnClick().Subscribe([this] { OnClick(); }).AddTo(this);
}

void CollectContractRewardButton::Initialize(const Ptr<PlayerContractRow>& contract,
                                             const Ref<UITrackRecordContractCompleted>& row) {
    _contract = contract;
    _row = row;
}

void CollectContractRewardButton::OnClick() {
    // Asked again at the click, so a button without a contract, or one whose reward is already
    // taken, does nothing.
    if (!_contract || !_contract->CanCollectReward()) return;
    if (_container) _container->SetActive(false);
    const Ptr<PlayerAirline> airline =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*_contract->GetAirline());
    if (airline) airline->CollectReward(*_contract);
    // Comes after the collecting, so that the row is given the contract's new answer and not the
    // one checked above.
    if (_row) _row->SetState(*_contract, _contract->CanCollectReward());
}

}  // namespace paxhaven

/*
 * Shows the price and time left of one construction, and closes once it has been finished through
 * either button. SetContent names the building before the popup opens; from then until it closes,
 * the subscriptions in _whileOpen refresh the figures on every update and listen to the two
 * buttons.
 */
#include "ui/equipmentpopups/buildable_speed_up_popup.h"

#include "airport/buildables/buildable.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/ad_buttons.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(BuildableSpeedUpPopup, _buildableName, _speedUpCost, _timeLeft, _speedUpButton, _speedUpBuildableWithAdButton);

bool SpeedUpByAd(Buildable& buildable, const SpeedUpBuildableWithAdButton& adButton) {
    // The construction may have ended while the ad played.
    if (buildable.CurrentBuilderStatus().Value() != BuilderStatus::BeingConstructed) return false;
    // The time comes off first, as the check below reads what remains. With 300 seconds left and
    // 120 earned, 180 remain: the result is false and the construction goes on.
    buildable.RemoveTimeFromSpeedUp(adButton.CurrentSecondsReduced());
    return buildable.ConstructionTimeSpanLeft() <= TimeSpan() && buildable.TrySpeedUp();
}

void BuildableSpeedUpPopup::SetContent(const Ref<Buildable>& buildable) {
    _currentBuildable = buildable;
    // Set anew for each building, so the button never acts on the one shown before.
    _speedUpButton->SetCallback([buildable] { return buildable && buildable->TrySpeedUp(); });
    _buildableName->SetText(buildable->BuildableName());
    UpdateSpeedUpCost();
}

void BuildableSpeedUpPopup::OpenActions() {
    _whileOpen.Clear();
    // An attempt that fails leaves the popup open.
    _speedUpButton->OnClick().WhereTrue().Subscribe([this] { Close(); }).AddTo(_whileOpen);
    _speedUpBuildableWithAdButton->RewardedAdSeen().Subscribe([this] { PartialSpeedup(); }).AddTo(_whileOpen);
    // The price falls with the time, and what is shown must be what is charged.
    EveryUpdate().Subscribe([this] { UpdateSpeedUpCost(); }).AddTo(_whileOpen);
}

void BuildableSpeedUpPopup::CloseActions() {
    _whileOpen.Clear();
    // The tap that opened it selected the building, as the selection bar's does.
    if (_currentBuildable && !_currentBuildable->IsBeingMoved()) _currentBuildable->UnselectBuildable();
}

void BuildableSpeedUpPopup::UpdateSpeedUpCost() {
    // Without a building there is nothing to price, so the popup closes itself.
    if (!_currentBuildable) return Close();
    const int cost = _currentBuildable->GetSpeedUpCost();
    _speedUpCost->SetText(cost == 0 ? Translations::Translate("BaseTranslation/Free")
                                    : std::to_string(cost) + TextIconSheet::GetHardCurrencySpriteTag());
    _timeLeft->SetText(_currentBuildable->ConstructionTimeLeftAsString());
}

void BuildableSpeedUpPopup::PartialSpeedup() {
    // If time remains the popup stays, and the next update shows the shorter time and its price.
    if (_currentBuildable && SpeedUpByAd(*_currentBuildable, *_speedUpBuildableWithAdButton)) Close();
}

}  // namespace paxhaven

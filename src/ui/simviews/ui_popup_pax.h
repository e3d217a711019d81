#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class CommercialFlight;
class EnginePassenger;
class FocusableSceneObject;
class Image;
class Passenger;
class PaxSatisfactionConfig;
class Text;
struct PAXSatisfactionServiceExpectation;

/// A service that a passenger wants: how much, and how it has gone so far.
class UIPaxServiceExpectedItem final : public Component {
    REFLECTED(UIPaxServiceExpectedItem, Component);

public:
    /// Without a satisfaction the face is neutral.
    void Show(const PAXSatisfactionServiceExpectation& expectation, const PaxSatisfactionConfig& config,
              std::optional<float> satisfaction);

private:
    Ref<Image> _paxServiceIcon, _paxServiceFill, _satisfactionSmiley;
    /// Names the need while the mouse rests on its sign.
    Ref<Text> _paxServiceName;
};

/// The passport, the boarding pass and the mood of the selected passenger.
class UIPopupPax final : public UIPopup {
    REFLECTED(UIPopupPax, UIPopup);

public:
    void SetPassenger(const Ref<Passenger>& passenger);

private:
    void OnStart() override;
    void Refresh(const Ref<FocusableSceneObject>& focused);
    void OnStackChanged(bool isInStack) const;
    void SetPassportInfo(const EnginePassenger& passenger);
    void SetBoardingPassInfo(const CommercialFlight& flight);
    void SetTerminalInfo(const EnginePassenger& passenger);
    void SetPaxExpectationsInfo(const EnginePassenger& passenger);
    void SetPaxGlobalSatisfactionInfo(const EnginePassenger& passenger);

    Ref<PaxSatisfactionConfig> _paxSatisfactionConfig;
    Ref<Text> surnameText, nameText, genderText, birthPlaceText, birthDateText, nationalityText, bottomText;
    Ref<Text> departureHourText, fromText, destinationText, flightNumberText, gateText, seatText;
    Ref<Image> airlineTopBackground, airlineBackground, airlineLogo;
    Ref<Image> globalSmiley, signQualityImage, treatmentDelayQualityImage, densityQualityImage;
    std::vector<Ref<UIPaxServiceExpectedItem>> paxServiceExpectedItems;
    Ref<Passenger> _latestPassenger;
};

}  // namespace paxhaven

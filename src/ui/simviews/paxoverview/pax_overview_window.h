#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Airline;
class Image;
class PaxOverviewHeader;
class PaxOverviewPart;
class PlayerAirline;
class Toggle;
class UISidePanel;

/// One choice of the overview's side panel. It is hidden while its airline is locked.
class UIAirlineFilter final : public Behaviour {
    REFLECTED(UIAirlineFilter, Behaviour);

public:
    /// An empty one stands for all airlines.
    void SetAirline(const Ptr<PlayerAirline>& airline);
    void SetCallback(Function<void(Ref<Airline>)> callback) { _callback = std::move(callback); }
    void Select();

private:
    void OnEnable() override;

    Ref<Image> _icon, _tile;
    Ref<Toggle> _toggle;
    Function<void(Ref<Airline>)> _callback;
    Ref<Airline> _airline;
};

/// How the passengers of this week's or this month's flights fared, with all airlines or with one.
class PaxOverviewWindow final : public UIWindow {
    REFLECTED(PaxOverviewWindow, UIWindow);

public:
    /// Empty for all airlines.
    const Ref<Airline>& CurrentAirline() const { return _currentAirline; }
    void ForceCloseSidePanel();

private:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override { ForceCloseSidePanel(); }
    void OnFilterSelected(const Ref<Airline>& airline);
    void UpdateFilter();
    void ShowRequiredSteps() const;

    Ref<Image> _currentCompanyImage, _currentCompanyuBackgroundImage;
    Ref<UIAirlineFilter> _airlineFilter;
    Ref<UISidePanel> _sidePanel;
    Ref<PaxOverviewHeader> _header;
    Ref<PaxOverviewPart> _terminalQuality, _thoughtsPanel, _spendings, _needs;
    Ref<SceneObject> _stepRequired, _terminalStepRequiredParent, _needsStepRequiredParent;
    Ref<Airline> _currentAirline;
};

}  // namespace paxhaven

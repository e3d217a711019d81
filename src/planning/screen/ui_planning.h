#pragma once

#include <optional>
#include <string>

#include "engine/core/ptr.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class ContractInfo;
class ScreenElement;
class FlightsBinder;
class TogglePlanningSidePanel;

/// The window in which the player drags the flights of signed contracts onto the ramps' week.
class UIPlanning final : public UIWindow {
    REFLECTED(UIPlanning, UIWindow);

public:
    /// Whether the side panel has room for one more contract. The window need not be open.
    bool HasContractSlotAvailable() const;

    /// It may be asked for as soon as the window is, before that shows.
    void OpenContractSidePanel();
    void CloseContractSidePanel();

    // For the tutorial.
    void SetSidePanelCanClose(bool canClose);
    /// A ghost of the contract's flight at that hour of the shown day, on the first ramp's row until it is hidden,
    /// however often the rows are rebuilt meanwhile.
    void DisplayFTUEHintGhost(const Ptr<ContractInfo>& contract, float startingHour);
    void HideFTUEHintGhost();
    /// The ghost, when one is asked for: that ramp's row shows it.
    struct LessonGhost {
        std::string RampUid;
        Ptr<ContractInfo> Contract;
        float StartingHour = 0;
    };
    const std::optional<LessonGhost>& FTUEHintGhost() const { return _lessonGhost; }
    void ForcePlanNextFlight(float targetHour) const;
    /// Shows tomorrow when a flight of the first contract cannot land on the first ramp today at noon, where the
    /// lesson's hand drops it, as in the afternoon: the other days are out of the player's reach while a lesson points
    /// at the line.
    void ShowADayWithRoomForTheFirstContract() const;
    /// For a lesson that points at the whole line: shows the first day, today while the rest of it has room, whose
    /// first ramp takes a flight of the first contract, and rings that flight's block with the ghost at the first
    /// landing that a drop there takes an hour or more after the present, time for the lesson that follows to have the
    /// flight's needs bought. Asked for again as the clock runs, it moves the ghost on once the present comes within
    /// that hour of it; nothing changes while a flight is held. Without a day with room within the planning's reach,
    /// the ghost goes.
    void RingTheFirstLandingForTheFirstContract();

    /// The screen that the planning was left for, such as the auto-planning: coming back from it opens the side panel.
    static void SetPreviousScreenElement(const Ref<ScreenElement>& element);
    static Ref<ScreenElement> PreviousScreenElement();

private:
    void OpenActions() override;
    void CloseActions() override;
    void RefreshRows() const;

    /// Active only while the window shows.
    Ref<SceneObject> _content;
    Ref<TogglePlanningSidePanel> _sidePanel;
    bool _sidePanelWanted = false;
    std::optional<LessonGhost> _lessonGhost;
};

}  // namespace paxhaven

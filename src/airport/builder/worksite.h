#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/equipment.h"

namespace paxhaven {

class EngineWorksite;
class EngineWorksiteInfo;
struct WorksiteRow;

ENUM(WorksiteUnavailableReason, LevelTooLow, PrerequisiteWorksiteStillExists);

struct UnlockableState {
    bool Unlockable() const { return !Reason; }

    std::optional<WorksiteUnavailableReason> Reason;
};

/// An obstacle that the player pays to have cleared. Clearing it is a construction at whose end it is gone, and may
/// open an extension or leave buildings behind.
class Worksite final : public BuildableKind<EngineWorksite, WorksiteRow, Equipment> {
    REFLECTED(Worksite, Equipment);

public:
    const EngineWorksiteInfo& WorksiteInfo() const;
    bool IsExtension() const;
    /// Those linked to it directly, which are cleared together with it for nothing: the standing ones, then those whose
    /// clearing has begun.
    std::vector<Ref<Worksite>> LinkedWorksites() const;
    UnlockableState GetUnlockableState() const;
    /// Checks, pays and starts it, then starts its linked worksites for nothing.
    void TryRemove();
    /// Starts this one alone; cleared at once (no time, or given), it takes its linked worksites along.
    void StartRemove(bool skipConstructionTime, bool instantUnlock);

    int ConstructionTime() const override;
    int WorkersNeeded() const override;
    void Activate() override;
    void Select() override;
    void UnselectBuildable() override;
    void SpeedUp() override;
    void RemoveTimeFromSpeedUp(int seconds) override;

private:
    bool ShouldUpdateHygieneOnRemove() const override { return IsInterior(); }
    /// Itself, then all that its links reach, each once.
    std::vector<Ref<Worksite>> Group();
    /// Takes it off the grid and out of the game; the caller opens its extension afterwards.
    void FinishRemove();
    /// Finishes each that is not gone yet, then opens their extensions.
    static void FinishRemoveAll(const std::vector<Ref<Worksite>>& sites);
    void LogWorksiteRemoved(bool speedupDone) const;
};

}  // namespace paxhaven

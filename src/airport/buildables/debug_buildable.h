#pragma once

#include "airport/buildables/buildable.h"

namespace paxhaven {

/// A buildable for trying the builder out: it is placed, moved and sold as any other, but it is never saved, so the
/// next start does not have it, and it has no stash to go to.
class DebugBuildable final : public Buildable {
    REFLECTED(DebugBuildable, Buildable);

public:
    std::string_view GetTableName() const override { return {}; }
    void AddToSave() override {}
    void ActivateInSave() const override {}
    StashedRows GetStashedBuildablesOfSameType() const override { return {}; }
    bool CanStash() override { return false; }
};

}  // namespace paxhaven

#pragma once

#include <cstdint>
#include <string>

#include "airport/buildables/builder_status.h"
#include "engine/core/ptr.h"

namespace paxhaven {

class EngineBuildable;
struct BuildableRow;

/// The component at the root of a building's prefab, as the registry that creates and files it sees it.
class IPlacedBuildable {
public:
    virtual ~IPlacedBuildable() = default;

    virtual const std::string& UID() const = 0;
    /// The id of its configuration.
    virtual const std::string& BuildableId() const = 0;
    virtual bool IsInterior() const = 0;
    virtual bool IsActive() const = 0;
    /// Empty for a decoration.
    virtual Ptr<EngineBuildable> EngineTwin() const = 0;

    /// The first call, once it stands in its place. It neither saves nor shows anything.
    virtual void InitializeFromSave(BuilderStatus status) = 0;
    /// `row` is of the class of its kind's table.
    virtual void RestoreInfoFromSave(const BuildableRow& row) = 0;
    /// These three set up one that is not restored. Initialize gives it its UID.
    virtual void SetAsDefaultBuildable(bool isDefault) = 0;
    virtual void SetActivationDate(std::int64_t gameTime) = 0;
    virtual void Initialize() = 0;

    /// Files it with AddNewBuildable, and then its twin in the SimulationEngineData.
    virtual void AddToGameEngine() = 0;
    virtual void AddToSave() = 0;
};

}  // namespace paxhaven

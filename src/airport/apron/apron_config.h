#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace paxhaven {

class ApronExpansion;
class EquipmentExpansionInfo;
class GeneralAviationRampOnPlace;
class HaulRampOnAddToGameEngine;

/// The name of a piece of apron. An empty one is none.
using ApronExpansionIdentifier = std::string;
using ApronExpansionIdentifiers = std::vector<ApronExpansionIdentifier>;

/// A piece of apron, and where it goes.
struct IApronExpansionData {
    REFLECTED(IApronExpansionData);

    Ref<ApronExpansion> Expansion;
    Vector3 LocalPosition{0};
};

struct ApronExpansionData : IApronExpansionData {
    REFLECTED(ApronExpansionData, IApronExpansionData);

    bool IsActive(const ApronExpansionIdentifiers& unlocked) const;

    ApronExpansionIdentifier Identifier;
    /// Empty for a piece that is not for sale.
    Ref<EquipmentExpansionInfo> EquipmentExpansion;
};

/// Exists while all of some expansions do, and replaces what it overlaps: a junction between them, say.
struct ApronExpansionOverride : IApronExpansionData {
    REFLECTED(ApronExpansionOverride, IApronExpansionData);

    bool IsActive(const ApronExpansionIdentifiers& unlocked) const;

    ApronExpansionIdentifiers WhenContaining;
};

/// The pieces that an airport's apron is made of. Where two overlap, the later one holds.
class ApronConfig final : public Asset {
    REFLECTED(ApronConfig, Asset);

public:
    struct IdToName {
        REFLECTED(IdToName);

        /// As the save and the EquipmentExpansionInfo have it.
        std::string Id;
        ApronExpansionIdentifier Identifier;
    };

    /// Null when there is none.
    const ApronExpansionData* Get(const ApronExpansionIdentifier& identifier) const;
    /// Throws std::out_of_range for an unknown id.
    const ApronExpansionIdentifier& GetName(std::string_view id) const;
    /// Null for an unknown id.
    const ApronExpansionIdentifier* FindName(std::string_view id) const;
    int GetPriority(const ApronExpansionData& expansion) const;
    /// It must be one of Overrides.
    int GetPriority(const ApronExpansionOverride& piece) const;

    /// The first is always there, and the other two come with the runway's upgrades.
    ApronExpansionIdentifier DefaultIdentifier, MediumHaulIdentifier, LongHaulIdentifier;
    std::vector<ApronExpansionData> Expansions;
    std::vector<ApronExpansionOverride> Overrides;
    Rect GlobalBounds{-800, -300, 1800, 1800};
    Ref<GeneralAviationRampOnPlace> OnGeneralAviationRampPlaced;
    Ref<HaulRampOnAddToGameEngine> OnHaulRampAdded;

private:
    void CheckContent(ContentCheck& check) const override;

    std::vector<IdToName> _idsToNames;
};

struct UnlockedExpansionRetriever {
    /// Those that the player has bought in the current airport.
    static std::vector<std::string> GetUnlockedExpansionIds();
    /// Those, the default piece, and the pieces of the runway's upgrades.
    static ApronExpansionIdentifiers GetUnlockedExpansionNames(const ApronConfig& config);
    static bool ExpansionIsUnlocked(const ApronConfig& config, const ApronExpansionIdentifier& identifier);
};

}  // namespace paxhaven

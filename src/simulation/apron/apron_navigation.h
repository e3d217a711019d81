#pragma once

#include <optional>

#include "app/config/aircraft/haul_type.h"
#include "foundation/core/singleton.h"
#include "simulation/navigation/apron_network.h"

namespace paxhaven {

ENUM(TaxiwayLinkType, In, Out, InAndOut);

/// An aircraft enters only chunks that have the tag of its haul and those of its direction.
struct NavigationTags {
    static constexpr char Arrival[] = "Arrival";
    static constexpr char Departure[] = "Departure";

    static std::string GetNavigationTag(HaulType haul) { return ToString(haul); }
    static std::vector<std::string> GetNavigationTags(TaxiwayLinkType link);
    static std::vector<std::string> GetNavigationTags(HaulType haul, TaxiwayLinkType link);
};

/// The graph on which aircraft taxi.
class ApronNavigation final : public Singleton<ApronNavigation> {
public:
    /// Links the chunks anew. A path found earlier keeps its own.
    void InitAircraftNavigation(std::vector<Ptr<ApronChunkNavigation>> chunks, Rect globalBounds);
    const std::vector<Ptr<ApronChunkNavigation>>& Chunks() const { return _chunks; }

    /// Empty when there is no way.
    NavigationPath FindPath(const ApronChunkNavigation& from, const ApronChunkNavigation& to,
                            std::vector<std::string> tags) const;
    /// The entry in the rectangle whose chunk is nearest its centre, and that chunk. Both are empty when it holds none.
    std::pair<Ptr<ApronConnector>, Ptr<ApronChunkNavigation>> GetClosestConnector(Rect area) const;

    /// Forgets which aircraft are on which chunks.
    void Reset() const;
    void Clear();
    /// Builds the current airport's apron anew.
    static void RefreshTaxiway();

private:
    std::vector<Ptr<ApronChunkNavigation>> _chunks;
    std::optional<ApronConnectivity> _connectivity;
    std::optional<AircraftNavigationNetwork> _aircraftNetwork;
};

}  // namespace paxhaven

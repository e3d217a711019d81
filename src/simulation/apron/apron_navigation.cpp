/*
 * Owns the chunks that aircraft taxi on, together with two structures built from them: one finds
 * connectors by area, the other finds paths by tags. InitAircraftNavigation must run before either
 * can answer; until then, and after Clear, searches come back empty.
 */
#include "simulation/apron/apron_navigation.h"

#include <algorithm>

#include "airport/apron/apron_constructor.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "foundation/helpers/geometry/vectors.h"
#include "foundation/logging/logs.h"
#include "simulation/apron/aircraft_tracker.h"

namespace paxhaven {

std::vector<std::string> NavigationTags::GetNavigationTags(TaxiwayLinkType link) {
    switch (link) {
        case TaxiwayLinkType::In: return {Arrival};
        case TaxiwayLinkType::Out: return {Departure};
        case TaxiwayLinkType::InAndOut: return {Arrival, Departure};
    }
    return {};
}

std::vector<std::string> NavigationTags::GetNavigationTags(HaulType haul, TaxiwayLinkType link) {
    std::vector<std::string> tags = GetNavigationTags(link);
    // The haul's tag goes in front: a link of InAndOut gives the haul, Arrival, Departure.
    tags.insert(tags.begin(), GetNavigationTag(haul));
    return tags;
}

void ApronNavigation::InitAircraftNavigation(std::vector<Ptr<ApronChunkNavigation>> chunks, Rect globalBounds) {
    // The chunks must be stored first, since both structures are built from the member and the
    // argument is empty after the move.
    _chunks = std::move(chunks);
    _connectivity.emplace(_chunks, globalBounds);
    _aircraftNetwork.emplace(_chunks);
}

NavigationPath ApronNavigation::FindPath(const ApronChunkNavigation& from, const ApronChunkNavigation& to,
                                         std::vector<std::string> tags) const {
    return _aircraftNetwork ? _aircraftNetwork->FindPath(from, to, {std::move(tags)}) : NavigationPath();
}

// Distance is measured on the ground from the centre of the area to the connector's parent chunk,
// not to the connector itself. Of two equally near, the one found first wins.
std::pair<Ptr<ApronConnector>, Ptr<ApronChunkNavigation>> ApronNavigation::GetClosestConnector(Rect area) const {
    if (!_connectivity) return {};
    const std::vector<Ptr<ApronConnector>> found = _connectivity->Search(area);
    const auto closest = std::ranges::min_element(found, {}, [&](const Ptr<ApronConnector>& connector) {
        return glm::distance(area.Center(), VectorExtensions::To2D(_connectivity->GetParent(connector)->Position()));
    });
    if (closest == found.end()) return {};
    return {*closest, _connectivity->GetParent(*closest)};
}

void ApronNavigation::Reset() const {
    for (const Ptr<ApronChunkNavigation>& chunk : _chunks) ApronChunkAircraftTracker::ClearOn(*chunk);
}

void ApronNavigation::Clear() {
    // Must come before the chunks are dropped, because it walks them to empty their trackers.
    Reset();
    _aircraftNetwork.reset();
    _connectivity.reset();
    _chunks.clear();
}

void ApronNavigation::RefreshTaxiway() {
    Logs::AircraftNavigation.Write("Refresh Taxiway");
    ApronConstructor::Instance()->Construct(*Airport::Current()->GetApronConfig());
}

}  // namespace paxhaven

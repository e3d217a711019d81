#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "save/rows/shop_event_type.h"

namespace paxhaven {

class DatabaseUserSave;
class ShopOffer;
struct ShopEventRow;

/// Something that happened to an offer, at an airport.
struct IShopEvent {
    virtual ~IShopEvent() = default;
    virtual ShopEventType Type() const = 0;

    std::string OfferId;
    /// Unix seconds.
    std::int64_t Timestamp = 0;
    int AirportId = 0;
};

template <ShopEventType Kind>
struct ShopEventOf final : IShopEvent {
    ShopEventOf(std::string offerId, std::int64_t timestamp, int airportId) {
        OfferId = std::move(offerId);
        Timestamp = timestamp;
        AirportId = airportId;
    }
    ShopEventType Type() const override { return Kind; }
};

/// The first time the shop showed an offer that lasts for a while from then.
using OfferFirstTimeViewedShopEvent = ShopEventOf<ShopEventType::FirstView>;
using OfferPurchasedShopEvent = ShopEventOf<ShopEventType::Purchase>;
/// The purchase that opened a rotation of prices.
using RotationFirstPurchaseShopEvent = ShopEventOf<ShopEventType::RotationFirstPurchase>;

/// The save's image of an event.
struct ShopEventData {
    int AirportId = 0;
    /// Unix seconds.
    std::int64_t Date = 0;
    /// Of the offer.
    std::string Id;
    ShopEventType Type = ShopEventType::None;

    /// Stamped with the present.
    static ShopEventData Of(std::string offerId, ShopEventType type, int airportId);
    ShopEventRow Save() const;
};

/// Every event of every airport, in the order it happened. Each is also a row of the save, never changed.
class ShopHistory {
public:
    template <class Event>
    std::vector<Ptr<IShopEvent>> GetEvents() const {
        return EventsOf(Event("", 0, 0).Type());
    }
    std::vector<Ptr<IShopEvent>> EventsOf(ShopEventType type) const;
    const ReactiveCollection<Ptr<IShopEvent>>& Events() const { return _events; }

    /// Only in memory.
    void AddEvent(Ptr<IShopEvent> event) { _events.Add(std::move(event)); }
    /// In memory, and in the open save; without one it is kept in memory only.
    void RecordShopEvent(Ptr<IShopEvent> event);
    void Restore(DatabaseUserSave& save);
    void Drop() { _events.Clear(); }

private:
    ReactiveCollection<Ptr<IShopEvent>> _events;
};

namespace ShopHistoryRecordFactory {

Ptr<IShopEvent> CreateFirstTimeViewedEvent(const std::string& offerId, std::int64_t timestamp, int airportId);
Ptr<IShopEvent> CreateRotationFirstPurchaseEvent(const std::string& offerId, std::int64_t timestamp, int airportId);
Ptr<IShopEvent> CreatePurchaseEvent(const std::string& offerId, std::int64_t timestamp, int airportId);
/// Records the purchase, opening a rotation of its prices first when one is due.
void CreatePurchaseEvent(const ShopOffer& offer, std::int64_t timestamp, int airportId);
/// Throws std::out_of_range for a type that is no event.
Ptr<IShopEvent> CreateFromRow(const ShopEventRow& row);

}  // namespace ShopHistoryRecordFactory

/// Filters over purchases, which keep their order and are read as they are walked.
namespace OfferPurchasedShopEventExtensions {

inline auto ByShopOfferId(const std::vector<Ptr<IShopEvent>>& events, const std::string& offerId) {
    return events | std::views::filter([&offerId](const Ptr<IShopEvent>& each) { return each->OfferId == offerId; });
}

template <std::ranges::viewable_range Events>
auto ByAirport(Events&& events, int airportId) {
    return std::forward<Events>(events) |
           std::views::filter([airportId](const Ptr<IShopEvent>& each) { return each->AirportId == airportId; });
}

/// Later than the date, in Unix seconds.
template <std::ranges::viewable_range Events>
auto IsDateExceeded(Events&& events, std::int64_t date) {
    return std::forward<Events>(events) |
           std::views::filter([date](const Ptr<IShopEvent>& each) { return each->Timestamp > date; });
}

template <std::ranges::viewable_range Events>
auto IsDateNotExceeded(Events&& events, std::int64_t date) {
    return std::forward<Events>(events) |
           std::views::filter([date](const Ptr<IShopEvent>& each) { return each->Timestamp <= date; });
}

/// Both ends included.
template <std::ranges::viewable_range Events>
auto InPeriod(Events&& events, double start, double end) {
    return std::forward<Events>(events) | std::views::filter([start, end](const Ptr<IShopEvent>& each) {
               const auto at = static_cast<double>(each->Timestamp);
               return start <= at && at <= end;
           });
}

}  // namespace OfferPurchasedShopEventExtensions

}  // namespace paxhaven

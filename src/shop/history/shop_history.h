#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "shop/history/shop_event_type.h"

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

}  // namespace paxhaven

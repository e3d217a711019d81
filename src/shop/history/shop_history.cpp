/*
 * Keeps the log of what happened to shop offers, both in memory and as rows of the save.
 * RecordShopEvent adds an event to the list and, when a save is open, writes a row for it. Restore
 * goes the other way: it turns rows back into events through CreateFromRow and replaces the list
 * with them. Purchases enter through the factory overload that takes an offer, which may record
 * two events on the shop's shared history.
 */
#include "shop/history/shop_history.h"

#include "save/gateway/database_user_save.h"
#include "save/gateway/save_table.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/shop_history_table.h"
#include "shop/model/shop_offer.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_manager.h"

namespace paxhaven {

std::vector<Ptr<IShopEvent>> ShopHistory::EventsOf(ShopEventType type) const {
    std::vector<Ptr<IShopEvent>> events;
    for (const Ptr<IShopEvent>& event : _events) {
        if (event->Type() == type) events.push_back(event);
    }
    return events;
}

ShopEventData ShopEventData::Of(std::string offerId, ShopEventType type, int airportId) {
    return {
        .AirportId = airportId, .Date = WallClock::UtcNow().ToUnixSeconds(), .Id = std::move(offerId), .Type = type};
}

ShopEventRow ShopEventData::Save() const {
    return {.Id = Id, .Date = Date, .Type = Type, .AirportId = AirportId};
}

void ShopHistory::RecordShopEvent(Ptr<IShopEvent> event) {
    // Taken before the move on the next line, after which the event can no longer be read here.
    // The event must not be null.
    const ShopEventData data = ShopEventData::Of(event->OfferId, event->Type(), event->AirportId);
    _events.Add(std::move(event));
    if (UserSaveManager::UserSave()) Saved<ShopHistoryTable>().AddShopEventItem(data.Save());
}

void ShopHistory::Restore(DatabaseUserSave& save) {
    // Built in full before the list is cleared: a row whose type is no event throws in
    // CreateFromRow, and the history then stays as it was. The events go in through Add, not
    // RecordShopEvent, which would write their rows to the save a second time.
    std::vector<Ptr<IShopEvent>> events;
    for (const ShopEventRow& row : save.Table<ShopHistoryTable>().FetchShopHistoryFromSave()) {
        events.push_back(ShopHistoryRecordFactory::CreateFromRow(row));
    }
    _events.Clear();
    for (Ptr<IShopEvent>& event : events) _events.Add(std::move(event));
}

namespace ShopHistoryRecordFactory {

Ptr<IShopEvent> CreateFirstTimeViewedEvent(const std::string& offerId, std::int64_t timestamp, int airportId) {
    return Ptr<IShopEvent>(std::make_shared<OfferFirstTimeViewedShopEvent>(offerId, timestamp, airportId));
}

Ptr<IShopEvent> CreateRotationFirstPurchaseEvent(const std::string& offerId, std::int64_t timestamp, int airportId) {
    return Ptr<IShopEvent>(std::make_shared<RotationFirstPurchaseShopEvent>(offerId, timestamp, airportId));
}

Ptr<IShopEvent> CreatePurchaseEvent(const std::string& offerId, std::int64_t timestamp, int airportId) {
    return Ptr<IShopEvent>(std::make_shared<OfferPurchasedShopEvent>(offerId, timestamp, airportId));
}

void CreatePurchaseEvent(const ShopOffer& offer, std::int64_t timestamp, int airportId) {
    // When a rotation is due, one purchase leaves two events with the same timestamp, first
    // RotationFirstPurchase and then Purchase; otherwise it leaves the Purchase alone.
    if (ShopOfferExtensions::HasDelayPassedSinceRotationFirstPurchase(offer)) {
        ShopManager::History().RecordShopEvent(CreateRotationFirstPurchaseEvent(offer.Id(), timestamp, airportId));
    }
    ShopManager::History().RecordShopEvent(CreatePurchaseEvent(offer.Id(), timestamp, airportId));
}

Ptr<IShopEvent> CreateFromRow(const ShopEventRow& row) {
    switch (row.Type) {
        case ShopEventType::FirstView: return CreateFirstTimeViewedEvent(row.Id, row.Date, row.AirportId);
        case ShopEventType::Purchase: return CreatePurchaseEvent(row.Id, row.Date, row.AirportId);
        case ShopEventType::RotationFirstPurchase:
            return CreateRotationFirstPurchaseEvent(row.Id, row.Date, row.AirportId);
        default: throw std::out_of_range("No shop event has the type " + ToString(row.Type));
    }
}

}  // namespace ShopHistoryRecordFactory

}  // namespace paxhaven

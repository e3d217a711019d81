#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/function.h"
#include "engine/core/json_fwd.h"
#include "platform/backend/backend_client.h"

namespace paxhaven {

/// A shop event of the remote configuration: packs bought while it runs count apart.
struct BackendShopShopEventConfig {
    std::string ID;
    std::optional<DateTime> StartDate, EndDate;
    bool IsValid() const;
};

/// The same, in the spelling that the remote configuration's authors write: "id", "startDate" and "endDate". The
/// game reads either spelling; the content check holds the configuration to this one.
struct BackendStoreShopEventConfig {
    std::string id;
    std::optional<DateTime> startDate, endDate;
    bool IsValid() const;
    /// Throws std::invalid_argument for an entry that is not an object, has another key, no id or a date that does
    /// not read.
    static BackendStoreShopEventConfig Read(const Json& entry);
};

namespace BackendShopEvent {

std::optional<BackendShopShopEventConfig> CurrentShopEvent();
/// Takes the remote key "shop_events". "{}" is no event; any other text that is not a list of events is logged and
/// keeps the current event.
void OnShopEventsUpdated(const std::string& json);
/// "pack!event" while an event runs.
std::string GetPackIdWithShopEventIdIfApplicable(const std::string& packId);
/// Whether the backend still doubles the pack: it has not been bought, in the running event when there is one.
bool IsPackDoubled(const std::string& packId);

}  // namespace BackendShopEvent

/// The catalogue's bundles, by their tags.
struct BackendBundles {
    std::vector<CatalogItem> SpecialPacks, SpecialPacksType2, SpecialPacksType3, HardCurrency, SoftCurrency, Workers,
        Tokens, Hidden;
    static BackendBundles From(const std::vector<CatalogItem>& catalog);
    /// By the "order" of their custom data, then by id; each once.
    static std::vector<CatalogItem> ReorderBundles(const std::vector<CatalogItem>& items);
};

ENUM(BackendInventoryStatus, Idle = 0, CheckingInventory = 1, CheckingInventoryWithAnotherCheckQueued = 2);

/// Sends a coupon's code, in capitals; an accepted one's items come through the inventory, and the player is told why
/// one is refused. From the profile's button and the coupon links.
void TryCouponRedeem(const std::string& code);

/// Gives what the server has put in the player's inventory: coupons, and the contents of what the store sold.
namespace BackendShop {

inline constexpr std::string_view Coupon = "coupon";
inline constexpr std::string_view ApplicationId = "com.brellix.paxhaven";

/// Starts a check, or queues one behind the running check.
void ApplyPlayerInventoryItems();
/// Runs `action` once a check that begins after this call has read the inventory and noted on the disk what it took
/// from it. A check that cannot read it leaves it to a later one.
void AfterNextInventoryCheck(Action action);
BackendInventoryStatus InventoryStatus();
void GrantItem(const std::string& itemId, int amount);
/// Whether an entry of the journal of items to give holds what the game writes there: an object with an "item" text
/// and, when it has one, an "amount" of whole uses that an int holds. Any other entry is a damaged file's, left out.
bool IsGivableJournalEntry(const Json& entry);
/// The digits of the id, in order, as one number; 1 when it has none.
std::int64_t ExtractNumberFromString(const std::string& text);

}  // namespace BackendShop

}  // namespace paxhaven

/*
 * Handles two deep-link actions: opening the shop on a category or an offer, and redeeming a
 * coupon. IsValid checks for the parameters that ActionToTake reads. The shop receiver resolves
 * its target as soon as the link is handled, then RegisterShopOpening leaves the opening itself to
 * RelaynScheduler, which waits for the home page. The coupon receiver passes its code straight to
 * TryCouponRedeem.
 */
#include <cctype>

#include "app/content/deep_linking_manager.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/logging/logs.h"
#include "services/backend/backend_shop.h"
#include "services/links/deep_link_data.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/shell/post_load/relayn_state_factory.h"

namespace paxhaven {

namespace {

std::string Normalised(std::string_view text) {
    std::string sanitised = StringExtensions::Sanitize(text);
    // Goes through unsigned char, because tolower is undefined for most negative values, which a
    // plain char can hold.
    for (char& each : sanitised) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return sanitised;
}

/// Opens the shop once the home page is on top, if that comes within half a minute.
void RegisterShopOpening(Function<void()> open) {
    using namespace RelaynStateFactory;
    RelaynScheduler::Instance().Register(
        {[open] {
             open();
             // Gives true at once and false a frame later.
             return TimerFrame(1).Select([](const Unit&) { return false; }).StartWith(true);
         },
         RelaynPriority::DeepLinkRedirection,
         ReadyWhenHomepageOnTop(ExpiredFromTimeSpan(RelaynExpirationTimeSpan::WordOfTheDay)),
         "DeepLinkReceiverShopRedirection.ActionToTake"});
}

}  // namespace

/// A link that names a category or an offer opens the shop on it.
class DeepLinkReceiverShopRedirection final : public DeepLinkReceiver {
    REFLECTED(DeepLinkReceiverShopRedirection, DeepLinkReceiver);

    static constexpr char CategoryField[] = "category";
    static constexpr char OfferField[] = "offerId";

    std::string ActionName() const override { return "ShopRedirection"; }
    bool IsValid(const ApplicationDeepLinkData& link) const override {
        return DeepLinkReceiver::IsValid(link) &&
               (link.Parameters.contains(CategoryField) || link.Parameters.contains(OfferField));
    }
    void ActionToTake(const ApplicationDeepLinkData& link) override {
        // A category wins when the link carries both fields; the offer id is then not read.
        if (const auto category = link.Parameters.find(CategoryField); category != link.Parameters.end()) {
            ShopOfferCategory found = ShopOfferCategory::None;
            for (const ShopOfferCategory each : EnumValues<ShopOfferCategory>()) {
                // Both names are normalised, so letter case does not matter. A name that matches
                // nothing leaves None, and the shop is still asked to open with it.
                if (Normalised(ToString(each)) == Normalised(category->second)) found = each;
            }
            RegisterShopOpening([found] { ShopManager::TryOpenShop(found); });
            return;
        }
        // IsValid asks that the field is there, not that it has a value, so an empty id gets this
        // far and is turned away below.
        const std::string id = link.Parameters.contains(OfferField) ? link.Parameters.at(OfferField) : "";
        if (id.empty()) return Logs::DeepLinking.Error().Write("Trying to open shop with null offer Id");
        Ptr<ShopOffer> offer;
        if (ShopManager::Instance()) {
            if (const Ptr<ShopData>& data = ShopManager::Data().Value()) {
                // Searches the player's offers, so one that the filters refused counts as not
                // available.
                for (const Ptr<ShopOffer>& each : data->PlayerOffers()) {
                    if (each->Id() == id) {
                        offer = each;
                        break;
                    }
                }
            }
        }
        if (!offer) {
            return Logs::Shop.Error().Write("Trying to open shop offer id \"" + id +
                                            "\" with deeplink, but it's not available.");
        }
        // TryOpenShop needs a real offer, which the check above ensures; the capture keeps the
        // pointer for the later call.
        RegisterShopOpening([offer] { ShopManager::TryOpenShop(offer); });
    }
};

/// A link that carries a coupon's code redeems it, as the profile's button does.
class DeepLinkReceiverUseCoupon final : public DeepLinkReceiver {
    REFLECTED(DeepLinkReceiverUseCoupon, DeepLinkReceiver);

    static constexpr char CodeField[] = "code";

    std::string ActionName() const override { return "UseCoupon"; }
    bool IsValid(const ApplicationDeepLinkData& link) const override {
        return DeepLinkReceiver::IsValid(link) && link.Parameters.contains(CodeField);
    }
    // A missing key would make at() throw, so this relies on IsValid having found the code.
    void ActionToTake(const ApplicationDeepLinkData& link) override { TryCouponRedeem(link.Parameters.at(CodeField)); }
};

REFLECT(DeepLinkReceiverShopRedirection);
REFLECT(DeepLinkReceiverUseCoupon);

}  // namespace paxhaven

/*
 * Reports progress, spending and purchases to the attribution service. Subscribe connects the
 * progress streams and two shop streams to the Track functions, and the owner ends the
 * subscriptions. Each Track function has MakeEvent look up the event's token in the service
 * settings and add the parameters, then Track logs and sends the result. Store purchases and shop
 * offers arrive on separate streams, and the handlers divide them so that a store purchase is
 * counted once.
 */
#include "services/attribution/attribution_event_logs.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/stream_extensions.h"
#include "platform/attribution/attribution.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/backend/backend_manager.h"
#include "shop/purchase/shop_purchase_utils.h"

namespace paxhaven {

REFLECT(AttributionEventLogs);

AttributionEventLogs::Sources AttributionEventLogs::GameSources() {
    Sources sources{PlayerProgressSources::OfTheGame()};
    // A function rather than a value: the id is read when the tutorial ends, so a login that comes
    // after the subscription still counts.
    sources.PlayerId = [] { return BackendManager::PlayerBackendId().Value(); };
    return sources;
}

void AttributionEventLogs::Subscribe(const Sources& sources, Behaviour* owner) {
    // Level 3 is the first to be reported.
    sources.PlayerLevel.Where([](int level) { return level > 2; })
        .Subscribe([](int level) {
            TrackEvent(&ServiceSettings::AttributionLevelReachedToken, "level reached",
                       {{"level", std::to_string(level)}});
        })
        .AddTo(owner);

    // A balance going from 50 to 20 gives the pair (50, 20) and an amount of 30; gains send
    // nothing. Changes during a funnel are left out.
    SwitchWhenFalse(sources.FunnelInProgress, sources.HardCurrency.Pairwise())
        .Subscribe([](const auto& pair) {
            const auto& [previous, current] = pair;
            if (current < previous)
                TrackEvent(&ServiceSettings::AttributionHardCurrencySpentToken, "hard currency spent",
                           {{"amount", std::to_string(previous - current)}});
        })
        .AddTo(owner);

    // Take(1) ends the subscription after the first match. The handler copies PlayerId because the
    // sources may be a temporary, as in OnGameReady, and be gone by the time it runs.
    sources.CompletedFunnelIds.Where([](const std::string& id) { return id == FunnelManager::TutorialEndFunnelId; })
        .Take(1)
        .Subscribe([playerId = sources.PlayerId](const std::string&) {
            TrackEvent(&ServiceSettings::AttributionTutorialCompletedToken, "tutorial completed",
                       {{"player_id", playerId()}});
        })
        .AddTo(owner);

    sources.UnlockedAirlineIds
        .Subscribe([](const std::string& id) {
            TrackEvent(&ServiceSettings::AttributionAirlineUnlockedToken, "airline unlocked", {{"airline_id", id}});
        })
        .AddTo(owner);

    // Only this stream gives the price and currency code that the revenue needs. It is taken
    // straight from the shop and is not part of Sources.
    ShopPurchaseUtils::OnIAPProcessed()
        .Subscribe([](const BasicIAPInfo& info) { TrackIAPPurchaseEvent(info.Id, info.Price, info.CurrencyCode); })
        .AddTo(owner);
    ShopPurchaseUtils::OnPurchaseProcessed()
        .Subscribe([](const Ptr<ShopOffer>& offer) {
            switch (offer->PriceType()) {
                case ShopOfferPriceType::Ad: return TrackAdPurchaseEvent(offer->Id());
                case ShopOfferPriceType::GameCurrency:
                    // An offer in game currency that has no price is not tracked.
                    if (offer->Price())
                        TrackInGameCurrencyPurchaseEvent(offer->Id(), offer->Price()->Currency, offer->Price()->Amount);
                    return;
                case ShopOfferPriceType::IAP:
                    // Tracked when the store reports the purchase.
                    return;
                default:
                    // A price type added to the shop needs a case of its own above, or its first
                    // purchase ends here.
                    throw std::out_of_range(
                        fmt::format("Shop offer {} has price type {}", offer->Id(), ToString(offer->PriceType())));
            }
        })
        .AddTo(owner);
}

namespace {

AttributionEvent MakeEvent(AttributionEventLogs::Token token,
                           std::vector<std::pair<std::string, std::string>> parameters) {
    // The token is a pointer to a member of ServiceSettings, so its text is looked up anew for
    // each event.
    AttributionEvent event{ServiceSettings::Get().*token};
    for (auto& [name, value] : parameters) event.AddCallbackParameter(std::move(name), std::move(value));
    return event;
}

// The name goes to the log alone; the service knows the event by its token.
void Track(const AttributionEvent& event, const std::string& name) {
    Log::Info(fmt::format("Attribution: {}.", name));
    IAttribution::Instance().TrackEvent(event);
}

}  // namespace

void AttributionEventLogs::TrackEvent(Token token, const std::string& event,
                                      std::vector<std::pair<std::string, std::string>> parameters) {
    Track(MakeEvent(token, std::move(parameters)), event);
}

// Builds the event itself instead of calling TrackEvent, because the revenue has to be set between
// making and sending it.
void AttributionEventLogs::TrackIAPPurchaseEvent(const std::string& productId, double price,
                                                 const std::string& currencyCode) {
    AttributionEvent event = MakeEvent(&ServiceSettings::AttributionIAPPurchaseToken, {{"pack_id", productId}});
    event.SetRevenue(price, currencyCode);
    Track(event, "in-app purchase");
}

void AttributionEventLogs::TrackAdPurchaseEvent(const std::string& offerId) {
    TrackEvent(&ServiceSettings::AttributionAdPurchaseToken, "offer bought with an ad", {{"pack_id", offerId}});
}

void AttributionEventLogs::TrackInGameCurrencyPurchaseEvent(const std::string& offerId, const std::string& currency,
                                                            std::int64_t amount) {
    // The amount is sent as a callback parameter, not as revenue, which is kept for purchases with
    // real money.
    TrackEvent(&ServiceSettings::AttributionInGameCurrencyPurchaseToken, "offer bought with game currency",
               {{"pack_id", offerId}, {"currency", currency}, {"amount", std::to_string(amount)}});
}

}  // namespace paxhaven

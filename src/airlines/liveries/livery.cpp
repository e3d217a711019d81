/*
 * Resolves a livery's images, texts, unlock state and worth in currency. Unlocking follows the
 * type: a default livery depends on its airline and the player's aircraft, a specific or universal
 * one on PlayerLiveryManager. IsUnlockedInInventory asks a separate question, about the livery
 * inventory, and that answer decides whether an offer turns into currency. A content rule checks
 * that each model an airline flies has the liveries it needs.
 */
#include "airlines/liveries/livery.h"

#include "airlines/liveries/livery_objective_data.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/logging/logs.h"
#include "shop/shop_settings.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {

REFLECT(LiveryType, _aircraftLiveryType);
REFLECT(LiveryHDTexture, _paint);
REFLECT(Livery, _aircraftModelReference, _paint, OPTIONAL(_hdTextureReference), _sprite2DReference, _sprite3DReference,
        _liveryButtonUrl, _liveryType, _liveryObjectives);

namespace {

// The match is on airline and model together, so another airline's default livery for the same
// model does not count. The liveries are loaded once, ahead of the loops, and a pair that lacks
// either livery or both logs a single error.
const ContentRule everyFlownModelHasItsLiveries([] {
    const auto liveries = Assets::LoadAllOfType<Livery>();
    for (const Ref<Airline>& airline : Assets::LoadAllOfType<Airline>()) {
        for (const auto& entry : airline->AircraftModelProbabilities()) {
            const Ref<AircraftModel>& model = entry.GetAircraftModel();
            const auto isItsDefault = [&](const Ref<Livery>& each) {
                return each->IsDefault() && each->GetAirline() == airline && each->GetAircraftModel() == model;
            };
            if (!model->HangarLivery() || std::ranges::none_of(liveries, isItsDefault))
                Log::Error(airline->Path() + ": " + model->Id() + " needs a default livery and a hangar livery");
        }
    }
});

}  // namespace

Ref<AircraftModel> Livery::GetAircraftModel() const {
    return _aircraftModelReference.GetOrLoad();
}

std::string Livery::AirlineId() const {
    return GetAirline() ? GetAirline()->Id() : "";
}

Ref<Sprite> Livery::Sprite2D() const {
    return _sprite2DReference.GetOrLoad();
}

Ref<Sprite> Livery::Sprite3D() const {
    return _sprite3DReference.GetOrLoad();
}

std::string Livery::LiveryButtonUrl() const {
    return BucketImageUrl("livery", _liveryButtonUrl);
}

std::string Livery::DisplayNameReward() const {
    return GetAircraftModel()->Name() + " " + GetDisplayName();
}

// The livery's name goes in first, then the aircraft's: with the names "Sunset" and "A1", "#LIVERY
// for #AIRCRAFT" becomes "Sunset for A1". Without an airline, "#AIRLINE" stays in the text.
std::string Livery::FillIn(const std::string& text) const {
    const std::string filled =
        ReplaceAll(ReplaceAll(text, "#LIVERY", GetDisplayName()), "#AIRCRAFT", GetAircraftModel()->Name());
    return GetAirline() ? ReplaceAll(filled, "#AIRLINE", GetAirline()->BaseName()) : filled;
}

bool Livery::IsUnlocked() const {
    if (GetLiveryType() == AircraftLiveryType::Hangar) return false;
    if (!IsDefault()) return PlayerLiveryManager::IsLiveryAvailable(Id());
    const AircraftModel& model = *GetAircraftModel();
    // A default livery must have an airline, as it is dereferenced here. There are two ways to be
    // unlocked: as the default model of an unlocked airline of this airport, or through the
    // player's aircraft, which is asked even when the airline is not in this airport.
    const Airline& airline = *GetAirline();
    // Asking an airline that this airport does not have whether it is unlocked is an error.
    return (AirlineExtensions::IsAvailableInCurrentAirport(airline) &&
            AirlineExtensions::IsUnlockedInCurrentAirport(airline) &&
            AircraftModelExtensions::IsDefaultModel(model, airline)) ||
           PlayerInventory::Get().Aircraft->Contains(model, airline);
}

bool Livery::IsAssignedInAirline(const std::string& airlineId, bool randomMode) const {
    return PlayerLiveryManager::IsLiveryAssignedInAirline(Id(), airlineId, randomMode);
}

// Default and hangar liveries are turned away before the inventory is asked.
bool Livery::IsUnlockedInInventory() const {
    const AircraftLiveryType type = GetLiveryType();
    if (type != AircraftLiveryType::Specific && type != AircraftLiveryType::Universal) return false;
    return PlayerInventory::Get().AircraftLiveries->Count(*this) > 0;
}

CurrencyOperationInfo Livery::LiveryCurrencyEquivalent() const {
    const ShopSettings& shop = ShopSettings::Instance();
    const CurrencyOperationInfo& fallback = shop.LiveryDefaultConversion();
    // Empty entries are passed over, and only the first skippable objective counts, even if a
    // later one has a usable price.
    const auto skippable = std::ranges::find_if(_liveryObjectives, [](const Ref<LiveryObjectiveData>& objective) {
        return objective && objective->Skippable();
    });
    if (skippable == _liveryObjectives.end()) return fallback;
    const LiveryObjectiveData& objective = **skippable;
    // The order of the tests matters: the price is read only once it is known to exist, and its
    // currency is checked before its type is asked below.
    if (!objective.HasSkipPrice() || !objective.SkipPrice().Currency() || objective.SkipPrice().Value() < 1) {
        Logs::Livery.Error().Write(
            "[Shop Currency Equivalent] Livery {0} has skippable livery objective invalid! Returning {1} {2}", Id(),
            fallback.Value(), fallback.Currency() ? fallback.Currency()->Id() : std::string());
        return fallback;
    }
    const CurrencyOperationInfo& skip = objective.SkipPrice();
    // The result is paid in hard currency, so a price in any other currency cannot be scaled into
    // it and gives the default.
    if (skip.Currency()->Type() != CurrencyType::HardCurrency) return fallback;
    // Counted in single precision, as the prices have always been.
    const auto worth = static_cast<std::int32_t>(shop.LiveryPercentage() * static_cast<float>(skip.Value()));
    return CurrencyOperationInfo(CurrencyManager::GetInfo(CurrencyType::HardCurrency), worth);
}

ShopOfferContent Livery::LiveryToCurrencyOfferContentIfNeeded(const ShopOfferContent& content) const {
    if (!TransformToCurrency()) return content;
    return ShopOfferContentExtensions::ToCurrencyContent(content, LiveryCurrencyEquivalent());
}

Ref<Sprite> Livery::ShopAirlineLogo() const {
    if (GetAirline()) return GetAirline()->GetLogoSmall();
    return SpriteLoader::LoadFromSheet("SP_Icon_Skin", SpriteLoader::SheetNames::Icons);
}

}  // namespace paxhaven

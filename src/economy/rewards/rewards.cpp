/*
 * Turns reward objects into player gains: experience, currency, workers, inventory items, unlocks
 * and consumables. A reward is built with its contents or filled by RestoreData, which finds its
 * subject in the game's data by the id in a saved row; the id, name and grant methods then read
 * that subject, so it must be set first. A grant goes straight to the manager or inventory
 * concerned. The origin matters to currency and consumables, which label their transactions with
 * it through RecordingOf, and to aircraft liveries, which send an extra event for the airline
 * pass.
 */
#include "economy/rewards/rewards.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/config_images.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "economy/inventory/blueprint.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/art/sprite_sheet.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/text/display_names.h"
#include "liveops/cross_event/cross_event.h"
#include "save/tables/reward_table.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

// Each entry names fields of a class that carries REFLECTED in the header, so a field renamed
// there has to be renamed here too. AirlineReward and ConsumableReward are not reflected and have
// no entry.
REFLECT(ExperienceReward, _amount);
REFLECT(CurrencyReward, _currency, _amount);
REFLECT(InsideWorkerReward, _amount);
REFLECT(OutsideWorkerReward, _amount);
REFLECT(BuildableReward, _buildable, _amount);
REFLECT(BlueprintReward, _blueprint);
REFLECT(AircraftModelReward, _livery);
REFLECT(AircraftLiveryReward, _livery);
REFLECT(BuildableSkinReward, _skin);
REFLECT(FLCurrencyReward, _reward);
REFLECT(VehicleReward, _vehicle, _amount, _minimumLevel);
REFLECT(FLCurrencyRewardInfo, _flRewardId, _currency, _amount);

namespace {

/// How the grants of one origin are recorded.
struct Recording {
    FinancialOperationId operation;
    ConsumableTransactionContext context;
};

// Pairs both labels of one origin, so currency and consumable grants from the same source are
// recorded under matching names; each caller takes the half it needs. `kind` appears only in the
// error message.
Recording RecordingOf(RewardOrigin origin, std::string_view kind) {
    using Id = FinancialOperationId;
    using Context = ConsumableTransactionContext;
    // Known origins return inside the switch, so reaching the code after it means the origin has
    // no case. A new origin needs a case here, or its grants get the fallback labels.
    switch (origin) {
        case RewardOrigin::Mission: return {Id::MissionReward, Context::MissionReward};
        case RewardOrigin::LevelUp: return {Id::LevelReward, Context::LevelReward};
        case RewardOrigin::FTUE: return {Id::FunnelReward, Context::FunnelReward};
        case RewardOrigin::AirlinePass: return {Id::AirlinePassReward, Context::AirlinePassReward};
        case RewardOrigin::Calendar: return {Id::CalendarDailyReward, Context::CalendarDailyReward};
        case RewardOrigin::Achievement: return {Id::AchievementReward, Context::AchievementReward};
        case RewardOrigin::DurevAdUzudi: return {Id::DurevAdUzudiReward, Context::DurevAdUzudiReward};
        case RewardOrigin::LiveryObjective: return {Id::LiveryObjectiveReward, Context::LiveryObjectiveReward};
        case RewardOrigin::RecurringReward: return {Id::RecurringReward, Context::RecurringReward};
    }
    Log::Error(fmt::format("Unknown origin for {} reward: {}", kind, static_cast<int>(origin)));
    // The grant still goes ahead after the error, booked as a mission reward for currency and
    // under the general reward context for consumables.
    return {Id::MissionReward, Context::Reward};
}

std::int64_t WithStreak(std::int64_t amount, float streak) {
    return ToInt64(static_cast<float>(amount) * streak);
}

int ToCount(std::int64_t amount) {
    return ToInt(static_cast<double>(amount));
}

}  // namespace

Ref<Sprite> ExperienceReward::GetRewardSprite() const {
    return SpriteSheet::FindSprite("A_UI_Common/SP_Common_Xp");
}

void ExperienceReward::CollectStreak(RewardOrigin, float streak) {
    PlayerLevelManager::Instance()->GrantExperience(WithStreak(_amount, streak));
}

void ExperienceReward::Grant(RewardOrigin) const {
    PlayerLevelManager::Instance()->GrantExperience(_amount);
}

void ExperienceReward::RestoreData(const RewardRow& row) {
    _amount = ToCount(row.Amount);
}

std::optional<int> ExperienceReward::TextSprite() const {
    return TextIconSheet::Experience;
}

Ref<ICurrencyInfo> CurrencyReward::GetCurrency() const {
    return _currency;
}

std::string CurrencyReward::GetRewardId() const {
    return _currency->Id();
}

std::string CurrencyReward::FullName() const {
    return _currency->Name();
}

Ref<Sprite> CurrencyReward::GetRewardSprite() const {
    return _currency->Icon();
}

// Grants a temporary reward that carries the multiplied amount, so the sum takes the same booking
// path as a plain grant and this reward keeps its own amount. With 200 stored and a streak of 1.5,
// the temporary grants 300 while `_amount` stays 200.
void CurrencyReward::CollectStreak(RewardOrigin origin, float streak) {
    CurrencyReward(WithStreak(_amount, streak), _currency).Grant(origin);
}

// Describes the payment without carrying it out; Grant passes the result to the currency manager.
// A value is returned on each call, which is why Grant can dereference it directly.
std::optional<FinancialOperation> CurrencyReward::ToFinancialOperation(FinancialOperationId id, bool notify) const {
    return FinancialOperation(id, _currency, _amount, FinancialOperationCategory::Default, notify);
}

void CurrencyReward::Grant(RewardOrigin origin) const {
    CurrencyManager::AddAmount(*ToFinancialOperation(RecordingOf(origin, "currency").operation, false));
}

// CurrencyId serves as the row's general id: here it names a currency, in the kinds below a
// buildable, blueprint, livery, skin, airline, vehicle or consumable.
void CurrencyReward::RestoreData(const RewardRow& row) {
    _currency = CurrencyManager::GetInfo(row.CurrencyId);
    _amount = row.Amount;
}

std::optional<int> CurrencyReward::TextSprite() const {
    switch (_currency->Type()) {
        case CurrencyType::Dollar: return TextIconSheet::Dollar;
        case CurrencyType::HardCurrency: return TextIconSheet::HardCurrency;
        case CurrencyType::AirlineToken: return TextIconSheet::AirlineToken;
        case CurrencyType::ConstructToken: return TextIconSheet::ConstructToken;
        case CurrencyType::Event: return TextIconSheet::EventToken;
        case CurrencyType::Ad: return TextIconSheet::Ad;
        case CurrencyType::AirportToken: return TextIconSheet::AirportToken;
        default: return std::nullopt;
    }
}

Ref<Sprite> InsideWorkerReward::GetRewardSprite() const {
    return SpriteSheet::FindSprite("A_UI_BigIcons/SP_BigIcon_Delivery");
}

// A zero or negative amount is skipped, so the builder engine is called only for a positive one.
void InsideWorkerReward::Grant(RewardOrigin) const {
    if (_amount > 0) BuilderEngine::AddInsideWorkers(ToInt(_amount));
}

void InsideWorkerReward::RestoreData(const RewardRow& row) {
    _amount = row.Amount;
}

std::optional<int> InsideWorkerReward::TextSprite() const {
    return TextIconSheet::Delivery;
}

Ref<Sprite> OutsideWorkerReward::GetRewardSprite() const {
    return SpriteSheet::FindSprite("A_UI_BigIcons/SP_BigIcon_Worker");
}

void OutsideWorkerReward::Grant(RewardOrigin) const {
    if (_amount > 0) BuilderEngine::AddOutsideWorkers(ToInt(_amount));
}

void OutsideWorkerReward::RestoreData(const RewardRow& row) {
    _amount = row.Amount;
}

std::optional<int> OutsideWorkerReward::TextSprite() const {
    return TextIconSheet::Worker;
}

std::string BuildableReward::GetRewardId() const {
    return _buildable->Id();
}

std::string BuildableReward::FullName() const {
    return _buildable->BuildableName();
}

Ref<Sprite> BuildableReward::GetRewardSprite() const {
    return _buildable->DefaultMiniature();
}

void BuildableReward::Grant(RewardOrigin) const {
    PlayerInventory::Get().Buildables->Add(*_buildable, ToCount(_amount));
}

void BuildableReward::RestoreData(const RewardRow& row) {
    _buildable = GameData::GetBuildableConfiguration(row.CurrencyId);
    _amount = row.Amount;
}

std::optional<int> BuildableReward::TextSprite() const {
    return TextIconSheet::Buildable;
}

std::string BlueprintReward::GetRewardId() const {
    return _blueprint->Id();
}

std::string BlueprintReward::FullName() const {
    return _blueprint->BuildableName();
}

Ref<Sprite> BlueprintReward::GetRewardSprite() const {
    return _blueprint->GetMiniatureForCurrentAirport();
}

// A blueprint has no amount: one grant adds the one blueprint.
void BlueprintReward::Grant(RewardOrigin) const {
    PlayerInventory::Get().Blueprints->Add(*_blueprint);
}

void BlueprintReward::RestoreData(const RewardRow& row) {
    _blueprint = GameData::GetBlueprint(row.CurrencyId);
}

std::optional<int> BlueprintReward::TextSprite() const {
    return TextIconSheet::Blueprint;
}

std::string AircraftModelReward::GetRewardId() const {
    return _livery->Id();
}

// Names the model behind the livery, while AircraftLiveryReward names the livery itself. Both
// kinds use the livery's id, so the id alone does not tell them apart.
std::string AircraftModelReward::FullName() const {
    return _livery->GetAircraftModel()->Name();
}

Ref<Sprite> AircraftModelReward::GetRewardSprite() const {
    return _livery->Sprite3D();
}

// The aircraft is added before OnUnlock fires, so a listener that reads the inventory already
// finds it there.
void AircraftModelReward::Grant(RewardOrigin) const {
    PlayerInventory::Get().Aircraft->Add(*_livery);
    PlayerLiveryManager::Instance().OnUnlock.Trigger();
}

void AircraftModelReward::RestoreData(const RewardRow& row) {
    _livery = GameData::GetAircraftLivery(row.CurrencyId);
}

std::string AircraftLiveryReward::GetRewardId() const {
    return _livery->Id();
}

std::string AircraftLiveryReward::FullName() const {
    return _livery->DisplayNameReward();
}

Ref<Sprite> AircraftLiveryReward::GetRewardSprite() const {
    return _livery->Sprite3D();
}

void AircraftLiveryReward::Grant(RewardOrigin origin) const {
    // The airline pass event goes out before the livery is unlocked; other origins skip it and go
    // straight to the unlock.
    if (origin == RewardOrigin::AirlinePass)
        PlayerLiveryManager::EventOnUnlockLivery(*_livery, "aircraft_livery_unlock_airline_pass");
    PlayerLiveryManager::Instance().UnlockLivery(_livery, PlayerInventory::Get());
}

void AircraftLiveryReward::RestoreData(const RewardRow& row) {
    _livery = GameData::GetAircraftLivery(row.CurrencyId);
}

std::string BuildableSkinReward::GetRewardId() const {
    return _skin->Id();
}

std::string BuildableSkinReward::FullName() const {
    return Translations::Translate(_skin->DisplayNameKey());
}

Ref<Sprite> BuildableSkinReward::GetRewardSprite() const {
    return _skin->Miniature();
}

void BuildableSkinReward::Grant(RewardOrigin) const {
    BuildableSkinExtensions::Unlock(*_skin);
}

void BuildableSkinReward::RestoreData(const RewardRow& row) {
    _skin = GameData::GetBuildableSkin(row.CurrencyId);
}

Ref<ICurrencyInfo> FLCurrencyReward::GetCurrency() const {
    return _reward->GetCurrencyInfo();
}

std::string FLCurrencyReward::GetRewardId() const {
    return GetCurrency()->Id();
}

Ref<Sprite> FLCurrencyReward::GetRewardSprite() const {
    return GetCurrency()->Icon();
}

// Pays nothing into this game's own wallet or inventory: the info is passed to the cross-event
// requester, when there is one.
void FLCurrencyReward::Grant(RewardOrigin) const {
    if (const Ref<CrossEventRequester>& requester = CrossEventRequester::Instance())
        requester->SendFlotaniReward(*_reward);
}

std::optional<int> FLCurrencyReward::TextSprite() const {
    switch (_reward->GetCurrencyInfo()->Type()) {
        case FLCurrencyType::FLTravelCard: return TextIconSheet::FLTravelCard;
        case FLCurrencyType::FLCoin: return TextIconSheet::FLCoin;
        default: return std::nullopt;
    }
}

std::string AirlineReward::GetRewardId() const {
    return _airline->Id();
}

std::string AirlineReward::FullName() const {
    return _airline->BaseName();
}

// Unlocks the airline in the current airport only; when that airport has no player data for it,
// nothing happens. The airline manager must already exist when this runs.
void AirlineReward::Grant(RewardOrigin) const {
    PlayerAirlineManager& airlines = *PlayerAirlineManager::Instance();
    if (const auto own = airlines.GetAirlinePlayerDataInCurrentAirport(*_airline)) airlines.Unlock(own);
}

void AirlineReward::RestoreData(const RewardRow& row) {
    _airline = GameData::GetAirline(row.CurrencyId);
}

std::string VehicleReward::GetRewardId() const {
    return _vehicle->Id();
}

std::string VehicleReward::FullName() const {
    return Translations::Translate(Utils::GetNameKey(_vehicle->GetVehicleType()));
}

// A minimum level below 2 adds nothing to the base text; 3 vehicles with a minimum level of 4 read
// "3 (lvl 4)".
std::string VehicleReward::FullAmount() const {
    return _minimumLevel < 2 ? Reward::FullAmount() : fmt::format("{} (lvl {})", _amount, _minimumLevel);
}

Ref<Sprite> VehicleReward::GetRewardSprite() const {
    return _vehicle->ThumbnailSprite();
}

void VehicleReward::Grant(RewardOrigin) const {
    PlayerInventory::Get().Vehicles->Add(*_vehicle, ToCount(_amount));
    if (_minimumLevel < 2) return;
    // A kind without levels, or a grant while no airport is loaded, has nothing to raise: the vehicles stay given.
    const Ptr<EngineVehicleLevel> level = GlobalUpgradeManager::TryFindEngineVehicleUpgrade(_vehicle->GetVehicleType());
    // Capped at the number of upgrades the kind has: a minimum level of 5 with 3 upgrades in all
    // asks for 3.
    if (level) level->ForceUpgrade(std::min(_minimumLevel, level->GetTotalUpgradeCount()));
}

// Leaves `_minimumLevel` as constructed; at the default of 1 a restored reward adds its vehicles
// and raises nothing.
void VehicleReward::RestoreData(const RewardRow& row) {
    _vehicle = GameData::GetVehicleInfo(row.CurrencyId);
    _amount = row.Amount;
}

std::string ConsumableReward::GetRewardId() const {
    return _consumableInfo->Id();
}

void ConsumableReward::Grant(RewardOrigin origin) const {
    const ConsumableType type = _consumableInfo->Type();
    // For a recurring reward the current stock counts against the amount: with 5 promised and 3
    // held, 2 are granted, and with 5 or more held none are. Other origins count a stock of 0, so
    // they grant the full amount, or nothing when it is 0 or less.
    const std::int64_t stock = origin == RewardOrigin::RecurringReward ? ConsumableManager::GetAmount(type) : 0;
    if (_amount > stock) ConsumableManager::Grant(type, _amount - stock, RecordingOf(origin, "consumable").context);
}

void ConsumableReward::RestoreData(const RewardRow& row) {
    _consumableInfo = ConsumableManager::GetInfo(row.CurrencyId);
    _amount = row.Amount;
}

}  // namespace paxhaven

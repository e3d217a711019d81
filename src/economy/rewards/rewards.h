/*
 * Declares the concrete kinds of reward, each tied to its RewardType through RewardOf and holding
 * what it gives: a plain amount, a reference to a game item, or both. The public part answers what
 * the reward is and how to show it, while Grant and RestoreData are private, so outside code
 * cannot call them on these types directly. Where a constructor has default arguments, a reward
 * can start empty and be filled later. A reward that holds a reference needs it set before it is
 * asked for its id or granted, since both go through it.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "economy/rewards/reward.h"

namespace paxhaven {

// Forward declarations are enough because the inline bodies here only store or hand out references
// to these classes; a body that calls into one belongs in the source file.
class Livery;
class Airline;
class Blueprint;
class BuildableSkin;
class BuildableConfiguration;
class ConsumableInfo;
class FLCurrencyInfo;
class VehicleInfo;

// Has nothing to look up, so its id is a fixed word and an amount is all it needs. Of the rewards
// declared here, this one and CurrencyReward override the streak handling.
class ExperienceReward final : public RewardOf<ExperienceReward, RewardType::Experience> {
    REFLECTED(ExperienceReward);

public:
    explicit ExperienceReward(int amount = 0) : _amount(amount) {}

    void SetAmount(int amount) { _amount = amount; }

    std::string GetRewardId() const override { return "experience"; }
    std::int64_t Amount() const override { return _amount; }
    Ref<Sprite> GetRewardSprite() const override;
    void CollectStreak(RewardOrigin origin, float streak) override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;
    std::optional<int> TextSprite() const override;

    // An int, unlike the 64-bit amount fields of the other kinds, so a restored amount is narrowed
    // on the way in.
    int _amount;
};

// Also an ICurrencyReward, like FLCurrencyReward, so a caller can ask for the currency without
// knowing which of the two it holds.
class CurrencyReward final : public RewardOf<CurrencyReward, RewardType::Currency>, public ICurrencyReward {
    REFLECTED(CurrencyReward);

public:
    explicit CurrencyReward(std::int64_t amount = 0, const Ref<CurrencyInfo>& currency = {})
        : _currency(currency), _amount(amount) {}

    // Gives the concrete currency, where GetCurrency gives the same one through the shared
    // interface.
    const Ref<CurrencyInfo>& GetCurrencyInfo() const { return _currency; }
    void SetAmount(std::int64_t amount) { _amount = amount; }

    Ref<ICurrencyInfo> GetCurrency() const override;
    std::string GetRewardId() const override;
    std::int64_t Amount() const override { return _amount; }
    std::string FullName() const override;
    Ref<Sprite> GetRewardSprite() const override;
    void CollectStreak(RewardOrigin origin, float streak) override;
    std::optional<FinancialOperation> ToFinancialOperation(FinancialOperationId id, bool notify) const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;
    std::optional<int> TextSprite() const override;

    // Must be set before the id, name, icon or text sprite is asked for, as all of them read it.
    Ref<CurrencyInfo> _currency;
    std::int64_t _amount;
};

/// Deliverers, who build in the terminal.
class InsideWorkerReward final : public RewardOf<InsideWorkerReward, RewardType::InsideWorker> {
    REFLECTED(InsideWorkerReward);

public:
    // The int only widens here; RestoreData writes the 64-bit field directly, and Grant narrows it
    // again for the builder engine.
    explicit InsideWorkerReward(int amount = 0) : _amount(amount) {}

    std::string GetRewardId() const override { return "inside_worker"; }
    std::int64_t Amount() const override { return _amount; }
    Ref<Sprite> GetRewardSprite() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;
    std::optional<int> TextSprite() const override;

    std::int64_t _amount;
};

// Mirrors InsideWorkerReward but grants through AddOutsideWorkers, so a change to the guard or the
// narrowing in one usually belongs in the other.
class OutsideWorkerReward final : public RewardOf<OutsideWorkerReward, RewardType::OutsideWorker> {
    REFLECTED(OutsideWorkerReward);

public:
    explicit OutsideWorkerReward(int amount = 0) : _amount(amount) {}

    std::string GetRewardId() const override { return "outside_worker"; }
    std::int64_t Amount() const override { return _amount; }
    Ref<Sprite> GetRewardSprite() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;
    std::optional<int> TextSprite() const override;

    std::int64_t _amount;
};

class BuildableReward final : public RewardOf<BuildableReward, RewardType::Buildable> {
    REFLECTED(BuildableReward);

public:
    explicit BuildableReward(std::int64_t amount = 0, const Ref<BuildableConfiguration>& buildable = {})
        : _buildable(buildable), _amount(amount) {}

    const Ref<BuildableConfiguration>& GetBuildable() const { return _buildable; }

    std::string GetRewardId() const override;
    std::int64_t Amount() const override { return _amount; }
    std::string FullName() const override;
    Ref<Sprite> GetRewardSprite() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;
    std::optional<int> TextSprite() const override;

    Ref<BuildableConfiguration> _buildable;
    std::int64_t _amount;
};

// Carries no amount of its own: a grant adds the blueprint once, and Amount is left to the base
// class.
class BlueprintReward final : public RewardOf<BlueprintReward, RewardType::Blueprint> {
    REFLECTED(BlueprintReward);

public:
    explicit BlueprintReward(const Ref<Blueprint>& blueprint = {}) : _blueprint(blueprint) {}

    const Ref<Blueprint>& GetBlueprint() const { return _blueprint; }
    Ref<Sprite> GetRewardSprite() const override;

    std::string GetRewardId() const override;
    std::string FullName() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;
    std::optional<int> TextSprite() const override;

    Ref<Blueprint> _blueprint;
};

/// A model for one airline, named by that airline's default livery of it.
class AircraftModelReward final : public RewardOf<AircraftModelReward, RewardType::AircraftModel> {
    REFLECTED(AircraftModelReward);

public:
    explicit AircraftModelReward(const Ref<Livery>& livery = {}) : _livery(livery) {}

    const Ref<Livery>& GetLivery() const { return _livery; }
    Ref<Sprite> GetRewardSprite() const override;

    std::string GetRewardId() const override;
    std::string FullName() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;

    Ref<Livery> _livery;
};

// Has the same shape as AircraftModelReward, down to the source of its id, but a grant unlocks the
// livery through the livery manager instead of adding an aircraft itself.
class AircraftLiveryReward final : public RewardOf<AircraftLiveryReward, RewardType::AircraftLivery> {
    REFLECTED(AircraftLiveryReward);

public:
    explicit AircraftLiveryReward(const Ref<Livery>& livery = {}) : _livery(livery) {}

    const Ref<Livery>& GetLivery() const { return _livery; }
    Ref<Sprite> GetRewardSprite() const override;

    std::string GetRewardId() const override;
    std::string FullName() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;

    Ref<Livery> _livery;
};

// Refers to the skin alone and has no amount field; a grant unlocks the skin rather than adding a
// buildable to the inventory.
class BuildableSkinReward final : public RewardOf<BuildableSkinReward, RewardType::BuildableSkin> {
    REFLECTED(BuildableSkinReward);

public:
    explicit BuildableSkinReward(const Ref<BuildableSkin>& skin = {}) : _skin(skin) {}

    const Ref<BuildableSkin>& GetSkin() const { return _skin; }
    Ref<Sprite> GetRewardSprite() const override;

    std::string GetRewardId() const override;
    std::string FullName() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;

    Ref<BuildableSkin> _skin;
};

/// Something that is paid in the studio's other game.
class FLCurrencyRewardInfo final : public ServerUpdatableConfig {
    REFLECTED(FLCurrencyRewardInfo, ServerUpdatableConfig);

public:
    /// The id by which the other game knows it.
    const std::string& FLRewardId() const { return _flRewardId; }
    // An FLCurrencyInfo is a different type from the CurrencyInfo of this game's wallet, so it
    // cannot be handed to a CurrencyReward.
    const Ref<FLCurrencyInfo>& GetCurrencyInfo() const { return _currency; }
    std::int64_t Amount() const { return _amount; }

private:
    std::string _flRewardId;
    Ref<FLCurrencyInfo> _currency;
    std::int64_t _amount = 0;
};

/// The save does not hold its info, so it cannot be restored from a row alone.
class FLCurrencyReward final : public RewardOf<FLCurrencyReward, RewardType::FLCurrencyReward>, public ICurrencyReward {
    REFLECTED(FLCurrencyReward);

public:
    // The info must be present before Amount, GetCurrency or SavedId is called, since the reward
    // keeps no copy of their values.
    explicit FLCurrencyReward(const Ref<FLCurrencyRewardInfo>& info = {}) : _reward(info) {}

    const Ref<FLCurrencyRewardInfo>& Info() const { return _reward; }

    Ref<ICurrencyInfo> GetCurrency() const override;
    std::string GetRewardId() const override;
    std::int64_t Amount() const override { return _reward->Amount(); }
    Ref<Sprite> GetRewardSprite() const override;

private:
    void Grant(RewardOrigin origin) const override;
    std::optional<int> TextSprite() const override;
    // Saves the info's id rather than the currency id that GetRewardId returns: two infos can pay
    // the same currency in different amounts, and the currency id would not tell them apart.
    std::string SavedId() const override { return _reward->Id(); }

    Ref<FLCurrencyRewardInfo> _reward;
};

// Declares no amount, picture or text sprite, so the base class answers for those.
class AirlineReward final : public RewardOf<AirlineReward, RewardType::Airline> {
public:
    explicit AirlineReward(const Ref<Airline>& airline = {}) : _airline(airline) {}

    const Ref<Airline>& GetAirline() const { return _airline; }

    std::string GetRewardId() const override;
    std::string FullName() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;

    Ref<Airline> _airline;
};

// Besides adding vehicles, a grant can raise the level of their kind; a minimum level of 1, the
// default, leaves levels alone.
class VehicleReward final : public RewardOf<VehicleReward, RewardType::Vehicle> {
    REFLECTED(VehicleReward);

public:
    explicit VehicleReward(std::int64_t amount = 0, const Ref<VehicleInfo>& vehicle = {}, int minimumLevel = 1)
        : _vehicle(vehicle), _amount(amount), _minimumLevel(minimumLevel) {}

    const Ref<VehicleInfo>& GetVehicle() const { return _vehicle; }
    /// The airport's vehicles of this kind are raised to it. It is not saved.
    int MinimumLevel() const { return _minimumLevel; }

    std::string GetRewardId() const override;
    std::int64_t Amount() const override { return _amount; }
    std::string FullName() const override;
    std::string FullAmount() const override;
    Ref<Sprite> GetRewardSprite() const override;

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;

    Ref<VehicleInfo> _vehicle;
    std::int64_t _amount;
    int _minimumLevel;
};

/// As a recurring reward it only tops the stock up to its amount.
class ConsumableReward final : public RewardOf<ConsumableReward, RewardType::Consumable> {
public:
    // Both arguments are required, so unlike the other rewards here this one cannot be created
    // empty and then filled.
    ConsumableReward(std::int64_t amount, const Ref<ConsumableInfo>& info) : _consumableInfo(info), _amount(amount) {}

    const Ref<ConsumableInfo>& GetConsumableInfo() const { return _consumableInfo; }

    std::string GetRewardId() const override;
    std::int64_t Amount() const override { return _amount; }

private:
    void Grant(RewardOrigin origin) const override;
    void RestoreData(const RewardRow& row) override;

    Ref<ConsumableInfo> _consumableInfo;
    std::int64_t _amount;
};

}  // namespace paxhaven

/*
 * Runs the steps that all kinds of reward share and leaves the rest to virtual hooks. Collect
 * marks the reward and then calls Grant, while Copy calls Clone and clears the mark. Save and
 * Restore pass the state through a RewardRow, with SavedId and RestoreData supplying what differs
 * by kind.
 */
#include "economy/rewards/reward.h"

#include "save/gateway/database_utils.h"
#include "save/tables/reward_table.h"

namespace paxhaven {

namespace {

[[noreturn]] void ThrowNotSupported(const Reward& reward) {
    throw std::out_of_range("Reward " + reward.Name() + " not supported.");
}

}  // namespace

std::string Reward::Name() const {
    switch (Type()) {
        case RewardType::InsideWorker: return "Inside Worker Reward";
        case RewardType::OutsideWorker: return "Outside Worker Reward";
        case RewardType::AircraftModel: return "Aircraft Model Reward";
        case RewardType::BuildableSkin: return "Buildable Skin Reward";
        case RewardType::AircraftLivery: return "Aircraft Livery Reward";
        case RewardType::FLCurrencyReward: return "FL Currency Reward";
        default: return ToString(Type()) + " Reward";
    }
}

Ref<Sprite> Reward::GetRewardSprite() const {
    ThrowNotSupported(*this);
}

std::string Reward::GetRewardAtlasString() const {
    const std::optional<int> sprite = TextSprite();
    if (!sprite) ThrowNotSupported(*this);
    return fmt::format("<sprite={} tint=1>", *sprite);
}

void Reward::Collect(RewardOrigin origin) {
    // Grant is const, so the flag has to be set here. It is set first, and stays set if Grant
    // throws.
    IsCollected.SetValue(true);
    Grant(origin);
}

Ptr<Reward> Reward::Copy() const {
    const Ptr<Reward> copy = Clone();
    // Clone copy-constructs the concrete kind, so a collected reward would otherwise hand on its
    // flag.
    copy->IsCollected.SetValue(false);
    return copy;
}

RewardRow Reward::Save() const {
    using enum RewardType;
    // The type alone identifies these three, so their CurrencyId stays empty.
    const bool isOnlyAnAmount = Type() == Experience || Type() == InsideWorker || Type() == OutsideWorker;
    // A consumable's row is read as a currency's: only the id tells them apart.
    return {.Type = ToString(Type() == Consumable ? Currency : Type()),
            .CollectionId = CollectionId,
            .CurrencyId = isOnlyAnAmount ? "" : SavedId(),
            .Amount = Amount(),
            .Collected = IsCollected.Value(),
            .AirportId = DatabaseUtils::CurrentAirportId()};
}

void Reward::Restore(const RewardRow& row) {
    RestoreData(row);
    IsCollected.SetValue(row.Collected);
}

}  // namespace paxhaven

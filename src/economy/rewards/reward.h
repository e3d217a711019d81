#pragma once

#include "economy/rewards/reward_type.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class ICurrencyInfo;
class Sprite;
struct RewardRow;

/// One thing that the game grants. The kinds are in rewards.h.
class Reward {
public:
    virtual ~Reward() = default;

    virtual RewardType Type() const = 0;
    /// The id of what is granted.
    virtual std::string GetRewardId() const = 0;
    virtual std::int64_t Amount() const { return 1; }
    /// For logs.
    std::string Name() const;
    /// These two are for the player.
    virtual std::string FullName() const { return Name(); }
    virtual std::string FullAmount() const { return std::to_string(Amount()); }
    /// These two throw std::out_of_range for a kind that has no picture.
    virtual Ref<Sprite> GetRewardSprite() const;
    std::string GetRewardAtlasString() const;

    /// Grants it each time: ask IsCollected first.
    void Collect(RewardOrigin origin);
    /// Money and experience are multiplied, and stay uncollected. Other kinds are collected as they are.
    virtual void CollectStreak(RewardOrigin origin, float) { Collect(origin); }
    /// What collecting it would record, if it is money.
    virtual std::optional<FinancialOperation> ToFinancialOperation(FinancialOperationId, bool) const {
        return std::nullopt;
    }

    /// The copy is uncollected.
    Ptr<Reward> Copy() const;
    /// Its row in the current airport.
    RewardRow Save() const;
    /// Leaves the CollectionId as it is.
    void Restore(const RewardRow& row);

    std::string CollectionId;
    ReactiveProperty<bool> IsCollected;

protected:
    virtual void Grant(RewardOrigin origin) const = 0;
    virtual Ptr<Reward> Clone() const = 0;
    /// What its row names.
    virtual std::string SavedId() const { return GetRewardId(); }
    virtual void RestoreData(const RewardRow&) {}
    /// The number of its picture in a text.
    virtual std::optional<int> TextSprite() const { return std::nullopt; }
};

/// A reward of a currency, of this game or of the other.
class ICurrencyReward {
public:
    virtual ~ICurrencyReward() = default;
    virtual Ref<ICurrencyInfo> GetCurrency() const = 0;
};

/// Gives a kind its type and its copies.
template <class Self, RewardType Kind>
class RewardOf : public Reward {
public:
    RewardType Type() const final { return Kind; }

private:
    Ptr<Reward> Clone() const final { return Make<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace paxhaven

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "economy/rewards/reward_type.h"
#include "engine/core/ref.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class Sprite;

/// What a reward or an offer gives: an amount of the thing that the id names. What the id names depends on the kind.
class RewardContentBase {
public:
    RewardContentBase(std::string id, std::int64_t amount, std::optional<std::int64_t> duration = std::nullopt)
        : Id(std::move(id)), Amount(amount), Duration(duration) {}
    virtual ~RewardContentBase() = default;

    virtual RewardType GetRewardType() const = 0;

    /// Of the same class, with the same fields.
    bool operator==(const RewardContentBase& other) const {
        return typeid(*this) == typeid(other) && Id == other.Id && Amount == other.Amount &&
               Duration == other.Duration && GetRewardType() == other.GetRewardType();
    }

    std::string Id;
    /// A count, a number of currency units, of segments or of ranks.
    std::int64_t Amount = 0;
    std::optional<std::int64_t> Duration;

protected:
    RewardContentBase() = default;
    RewardContentBase(const RewardContentBase&) = default;
    RewardContentBase& operator=(const RewardContentBase&) = default;
};

/// A content of a reward given outside the shop.
class RewardContent final : public RewardContentBase {
public:
    RewardContent(std::string id, std::int64_t amount, RewardType type)
        : RewardContentBase(std::move(id), amount), _type(type) {}
    RewardContent(const RewardContent&) = default;
    RewardContent& operator=(const RewardContent&) = default;

    RewardType GetRewardType() const override { return _type; }

private:
    RewardType _type;
};

/// How one kind of reward content shows: its title, its category's icon and its description. Every answer is none
/// when what the content names cannot be found, which is logged.
class IRewardContentDisplay {
public:
    virtual ~IRewardContentDisplay() = default;

    /// The base amount serves the shop's displays.
    virtual std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const = 0;
    virtual Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const = 0;
    virtual std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const = 0;
    /// Takes the player to what it gives, for the kinds that have a place in the airport.
    virtual void RedirectAction(const RewardContentBase&) const {}
    virtual bool HasRedirectAction() const { return false; }
    /// The kind whose pictures stand for it.
    virtual RewardType ConvertToRewardType(const RewardContentBase& content) const = 0;
};

namespace RewardUtils {

/// One shared display for each kind that has one, none for the others.
const IRewardContentDisplay* GetRewardContentDisplay(RewardType type);

}  // namespace RewardUtils

}  // namespace paxhaven

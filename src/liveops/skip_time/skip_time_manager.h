#pragma once

#include <deque>

#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "save/tables/skip_time_table.h"

namespace paxhaven {

class SkipTimeInfo;
class SkipTimeInfoColorThreshold;
class SkipTimeInfoColorThresholds;

/// The last is no skip: it is the panel's way to the shop.
ENUM(SkipTimeType, Free, Ad, Paid, Shop, RedirectionFiller);

/// The free, ad and paid skips that were taken in the present period.
struct SkipTimeDefault {
    int CounterFree = 0, CounterAd = 0, CounterPaid = 0;
    /// The real time at which the period ends; 0 while none runs.
    std::int64_t IrlResetDate = 0;
};

/// Skips of one kind that were bought in the shop. They never run out by themselves.
class SkipTimeShop {
public:
    SkipTimeShop(std::string id, int duration, int remaining, int order)
        : _id(std::move(id)), _duration(duration), _order(order), _remaining(remaining) {}
    explicit SkipTimeShop(const SkipTimeShopRow& row) : SkipTimeShop(row.Id, row.Duration, row.Remaining, row.Order) {}

    /// The shop content's id.
    const std::string& Id() const { return _id; }
    /// The game seconds that one use skips.
    int Duration() const { return _duration; }
    /// Where it stands in the panel.
    int Order() const { return _order; }
    int Remaining() const { return _remaining; }
    void SetRemaining(int remaining) { _remaining = remaining; }
    void AddRemaining(int count) { _remaining += count; }
    void RemoveRemaining(int count) { _remaining -= count; }
    SkipTimeShopRow Save() const {
        return {.Id = _id, .Duration = _duration, .Remaining = _remaining, .Order = _order};
    }

private:
    std::string _id;
    int _duration, _order;
    int _remaining;
};

/// Grants the time skips, and keeps their counts.
class SkipTimeManager final : public BehaviourSingleton<SkipTimeManager> {
    REFLECTED(SkipTimeManager, BehaviourSingleton);

public:
    struct PaidSkips {
        int Remaining = 0;
        /// Of the next one, in the hard currency.
        std::optional<int> Price;
    };

    const SkipTimeInfo& SkipTimeConfig() const { return *_skipTimeConfig; }
    void UpdateSkipTimeConfig(const Ref<SkipTimeInfo>& config) { _skipTimeConfig = config; }
    const SkipTimeDefault& GetSkipTimeDefault() const { return _default; }
    const std::vector<SkipTimeShop>& SkipTimesShop() const { return _shop; }
    Observable<Unit> SkipTimesUpdatedSubject() const { return _updated; }

    int RemainingFreeSkips() const;
    int RemainingAdSkips() const;
    PaidSkips RemainingPaidSkipsWithPrice() const;
    /// Null for a skip that is shorter than every threshold.
    const SkipTimeInfoColorThreshold* GetSkipTimeColorThreshold(std::int64_t seconds) const;

    /// Takes the price of a paid one first. It ignores an ad skip, which is proceeded once its ad has been watched.
    void RequestSkipTime(SkipTimeType type, const std::string& shopId = {});
    /// Uses one up, and runs it as soon as no other replay runs.
    void ProceedSkipTime(SkipTimeType type, const std::string& shopId = {});
    /// An item that the player holds keeps its duration and its order.
    void AddSkipTimeShop(const std::string& id, int amount, int duration, int order);
    /// That many more free skips in this period: the count used goes down, below 0 if need be.
    void GiveFreeSkips(int amount);

    void Restore(const std::vector<SkipTimeShopRow>& rows);
    void InitializeDefaultSkipTimeReset();

private:
    void Update() override;
    /// Both give the game seconds to skip, or nothing when none remains.
    std::optional<int> ConsumeDefaultSkip(SkipTimeType type);
    std::optional<int> ConsumeSkipTimeShop(const std::string& id);
    void StartCooldownIfNeeded();
    void ResetDefaultSkipTimeCounter();
    void SaveDefault() const;

    Ref<SkipTimeInfo> _skipTimeConfig;
    Ref<SkipTimeInfoColorThresholds> _skipTimeColorThresholds;

    SkipTimeDefault _default;
    std::vector<SkipTimeShop> _shop;
    Subject<> _updated;
    /// The durations of those that are paid for and have yet to run.
    std::deque<int> _waitingSkips;
    Subscription _reset;
};

}  // namespace paxhaven

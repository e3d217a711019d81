#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Button;
class Image;
class SkipOrderTimeWithAdButton;
class Text;
enum class FinancialOperationCategory;

/// An order on its way: the time that it has left, and the two ways to shorten that.
class OrderCountdown final : public Behaviour {
    REFLECTED(OrderCountdown, Behaviour);

public:
    /// What tells an order of fuel from one of garbage cleaning. Times are in real seconds.
    struct Terms {
        std::int64_t Duration = 0;
        FinancialOperationCategory SpeedUpCategory{};
        /// Nothing while no order runs.
        Function<std::optional<std::int64_t>()> DeliveryTime;
        Function<void(int seconds)> SpeedUp;
        Action Deliver;
        /// Written to the log when the player cannot pay to end the order at once; none when empty.
        std::string UnaffordableLog;
    };

    /// "59m 59s", then "3h 0m".
    static std::string DescribeRemaining(std::int64_t seconds);
    /// It follows the order until the subscription ends.
    [[nodiscard]] Subscription Follow(Terms terms);

private:
    void OnCreate() override;
    std::optional<std::int64_t> Remaining() const;
    float ShareOf(std::int64_t seconds) const;
    void Show();
    void DeliverAtOnce();
    void ShortenByAd();

    Ref<Text> _timeLeft, _speedUpCost;
    Ref<Image> _gauge, _adGauge;
    Ref<Button> _speedUpButton;
    Ref<SkipOrderTimeWithAdButton> _adButton;
    Terms _terms;
};

}  // namespace paxhaven

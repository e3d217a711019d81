#include "app/content/deep_linking_manager.h"
#include "engine/reflect/reflect.h"
#include "services/backend/backend_shop.h"
#include "services/links/deep_link_data.h"

namespace paxhaven {

/// A link that carries a coupon's code redeems it, as the profile's button does.
class DeepLinkReceiverUseCoupon final : public DeepLinkReceiver {
    REFLECTED(DeepLinkReceiverUseCoupon, DeepLinkReceiver);

    static constexpr char CodeField[] = "code";

    std::string ActionName() const override { return "UseCoupon"; }
    bool IsValid(const ApplicationDeepLinkData& link) const override {
        return DeepLinkReceiver::IsValid(link) && link.Parameters.contains(CodeField);
    }
    void ActionToTake(const ApplicationDeepLinkData& link) override { TryCouponRedeem(link.Parameters.at(CodeField)); }
};

REFLECT(DeepLinkReceiverUseCoupon);

}  // namespace paxhaven

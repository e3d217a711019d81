#include "app/content/deep_linking_manager.h"
#include "engine/reflect/reflect.h"
#include "platform/attribution/attribution.h"
#include "services/links/deep_link_data.h"

namespace paxhaven {

/// Every link that opens the game tells the attribution service where the player came from.
class DeepLinkReceiverAttributionReattribution final : public DeepLinkReceiver {
    REFLECTED(DeepLinkReceiverAttributionReattribution, DeepLinkReceiver);

    bool RequireAction() const override { return false; }
    void ActionToTake(const ApplicationDeepLinkData& link) override {
        IAttribution::Instance().ProcessDeepLink(link.DeepLink);
    }
};

REFLECT(DeepLinkReceiverAttributionReattribution);

}  // namespace paxhaven

/*
 * Passes each livery that PlayerLiveryManager reports as unlocked to listeners that share one
 * subscription in their base. One opens the popup screen, while the others set the picture and the
 * name, each on its own and in no set order.
 */
#include "ui/rewards/livery_reward_popup.h"

#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(LiveryObjectiveRewardListener);
REFLECT(LiveryObjectiveRewardPopupOpener, _rewardScreenElement);
REFLECT(LiveryObjectiveRewardImage, _image);
REFLECT(LiveryObjectiveRewardName, _text);
REFLECT(UILiveryObjectiveRewardPopup);

void LiveryObjectiveRewardListener::OnStart() {
    // NotNull has to stay ahead of the subscription, because the lambda dereferences the livery.
    PlayerLiveryManager::Instance()
        .LastLiveryUnlocked()
        .NotNull()
        .Subscribe([this](const Ref<Livery>& livery) { OnLiveryUnlocked(*livery); })
        .AddTo(this);
}

void LiveryObjectiveRewardPopupOpener::OnLiveryUnlocked(const Livery&) {
    _rewardScreenElement->Open(ScreenLayer::Popup);
}

void LiveryObjectiveRewardImage::OnLiveryUnlocked(const Livery& livery) {
    _image->SetSprite(livery.Sprite3D());
}

void LiveryObjectiveRewardName::OnLiveryUnlocked(const Livery& livery) {
    _text->SetText(livery.ShopDisplayName());
}

}  // namespace paxhaven

/*
 * Plays a one-shot sound for each result that ShopManager publishes. OnCreate subscribes to the
 * stream of success flag and price type, PlaySound chooses the clip, and GetSoundPurchaseType maps
 * the price type to its success sound.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_event.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "shop/shop_manager.h"

namespace paxhaven {

/// Each finished purchase sounds: its kind's success, or the failure.
class ShopAudioController final : public Behaviour {
    REFLECTED(ShopAudioController, Behaviour);

public:
    const AssetReference<SoundEvent>& GetSoundPurchaseType(ShopOfferPriceType type) const {
        switch (type) {
            case ShopOfferPriceType::IAP: return _onPurchaseSuccessIAP;
            case ShopOfferPriceType::GameCurrency:
            case ShopOfferPriceType::Ad: return _onPurchaseSuccessCurrency;
            default: throw std::out_of_range("shopOfferPriceType");
        }
    }

    // The success sound is looked up before the flag is read, so the type must be one that
    // GetSoundPurchaseType knows, even for a failure.
    void PlaySound(bool success, ShopOfferPriceType type) const {
        const AssetReference<SoundEvent>& sound = GetSoundPurchaseType(type);
        Audio::PlayOneShot(success ? sound.Address() : _onPurchaseFailure.Address());
    }

private:
    void OnCreate() override {
        // Tied to this component, since the callback captures it while the subject lives on in
        // static state.
        ShopManager::PurchaseResult()
            .Subscribe(
                [this](const std::pair<bool, ShopOfferPriceType>& result) { PlaySound(result.first, result.second); })
            .AddTo(this);
    }

    AssetReference<SoundEvent> _onPurchaseSuccessIAP, _onPurchaseSuccessCurrency, _onPurchaseFailure;
};

REFLECT(ShopAudioController, _onPurchaseSuccessIAP, _onPurchaseSuccessCurrency, _onPurchaseFailure);

}  // namespace paxhaven

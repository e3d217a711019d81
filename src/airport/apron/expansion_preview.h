#pragma once

#include "engine/animation/tween.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ApronConfig;
class ApronExpansion;
class Buildable;
class EquipmentExpansionInfo;
class SoundEvent;

/// Buys the piece on whose root it is.
class TaxiwayExpansionPurchase final : public Component {
    REFLECTED(TaxiwayExpansionPurchase, Component);

public:
    /// Saves the piece and builds it, for free.
    static void Unlock(const EquipmentExpansionInfo& expansion);

    /// False, with nothing changed, when the player cannot pay.
    bool TryPurchaseExpansion() const;

private:
    const EquipmentExpansionInfo& Info() const;
    /// Pays if it can.
    bool CanPayForExpansion() const;
    void ProcessPurchase() const;
    void PurchaseAnimation() const;
};

/// Flies the camera to a piece, then backs off to show all of it.
class ExpansionSelectionCameraMovement final : public Component {
    REFLECTED(ExpansionSelectionCameraMovement, Component);

public:
    static constexpr float ZoomOutFactor = 35;

    /// Calls `onEnd` when the camera has backed off.
    void CameraTransitionToExpansion(const EquipmentExpansionInfo& expansion, Vector3 focus, Action onEnd);
    void Stop();

private:
    Tween _flight;
    Subscription _zoomOut;
};

/// Shows a taxiway expansion in its place, for the player to confirm or cancel.
class TaxiwayExpansionPreview final : public BehaviourSingleton<TaxiwayExpansionPreview> {
    REFLECTED(TaxiwayExpansionPreview, BehaviourSingleton);

public:
    /// Replaces the one on show. Throws, before anything is shown, for an id that the configuration lacks.
    void ShowExpansionPreview(const ApronConfig& config, const EquipmentExpansionInfo& expansion);
    void HideExpansionPreview();

    /// Once the camera has come to rest, and only if nothing stands in the way.
    bool CanConfirm() const { return _isAsking && _obstacles.empty(); }
    const std::vector<Ref<Buildable>>& Obstacles() const { return _obstacles; }
    /// The two buttons of the floating menu.
    void Confirm();
    void Cancel();

private:
    void AskPlayer();

    Ref<SoundEvent> _purchaseSuccess, _purchaseFailure, _purchaseCancel;
    Ref<ApronExpansion> _previewedExpansion;
    std::vector<Ref<Buildable>> _obstacles;
    bool _isAsking = false;
};

}  // namespace paxhaven

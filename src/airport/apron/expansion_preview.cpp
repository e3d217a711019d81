/*
 * Shows a piece on offer in the scene, flies the camera to it and lets the player buy or decline
 * it. ShowExpansionPreview makes a temporary copy; when the flight and the zoom-out are over,
 * AskPlayer marks what stands in the way and opens the menu, whose buttons lead to Confirm or
 * Cancel. The copy is destroyed in either case: a purchase is saved and the taxiway refreshed,
 * rather than the copy being kept.
 */
#include "airport/apron/expansion_preview.h"

#include "airport/apron/apron_constructor.h"
#include "airport/apron/apron_expansion.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/views/buildable_animations.h"
#include "airport/camera/player_camera.h"
#include "airport/grid/grid_manager.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "engine/animation/transform_tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/core/game_engine.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

constexpr float kButtonSlideSeconds = 0.5F;

}  // namespace

REFLECT(TaxiwayExpansionPurchase);
REFLECT(ExpansionSelectionCameraMovement);
REFLECT(TaxiwayExpansionPreview, _purchaseSuccess, _purchaseFailure, _purchaseCancel);

void TaxiwayExpansionPurchase::Unlock(const EquipmentExpansionInfo& expansion) {
    // Saved first, so that the refresh can find the new piece among those unlocked.
    Taxiway::First()->SaveExpansion(expansion.Id(), GameEngine::GetTime());
    ApronNavigation::RefreshTaxiway();
}

const EquipmentExpansionInfo& TaxiwayExpansionPurchase::Info() const {
    // The piece needs both data and an EquipmentExpansion, so this is not for overrides or for
    // pieces that are not for sale.
    return *GetComponent<ApronExpansion>()->Data()->EquipmentExpansion;
}

bool TaxiwayExpansionPurchase::TryPurchaseExpansion() const {
    // The call to CurrencyManager::Pay is in CanPayForExpansion. ProcessPurchase makes none, so it
    // must not be reached without this test.
    if (!CanPayForExpansion()) return false;
    ProcessPurchase();
    return true;
}

bool TaxiwayExpansionPurchase::CanPayForExpansion() const {
    FinancialOperation operation(Info().Price(), FinancialOperationCategory::AirportApron, true);
    const std::string error = Translations::Translate("FloatingText/BuildablePlacer/PurchaseFundsError");
    return CurrencyManager::Pay(operation, ReplaceAll(error, "#EQUIPMENT", Info().Id()), true);
}

void TaxiwayExpansionPurchase::ProcessPurchase() const {
    PurchaseAnimation();
    Unlock(Info());
    Messenger::Broadcast(MessengerEvents::TaxiwayExpandedByPlayer);
    VelkorAnalytics::LogEvent("taxiway_expansion", true, false,
                              {{"expansion_type", Info().Id()}, {"airport_id", Airport::Current()->Id()}});
    // The hour is skipped last, so the purchase is saved with the time before the skip.
    GameEngine::SkipOneHour();
}

void TaxiwayExpansionPurchase::PurchaseAnimation() const {
    PunchScale(this, {0.025F, 0.25F, 0.025F}, 0.6F, 5, 0);
    UIManager::Instance()->OpenGenericFeedbackPopup(
        fmt::format("{} activated!", Translations::Translate(Info().NameKey())));
}

void ExpansionSelectionCameraMovement::CameraTransitionToExpansion(const EquipmentExpansionInfo& expansion,
                                                                   Vector3 focus, Action onEnd) {
    const float duration = expansion.CameraTransitionDuration();
    _flight = PlayerCamera::Instance()->MoveCameraToExpansionFocusPoint(focus, duration);
    // The zoom-out has to end as well before onEnd is called. After a flight of 2 seconds it takes
    // 3.5, so the player is asked after 5.5.
    _flight.OnComplete([this, onEnd, zoomOutDuration = duration * 1.75F] {
        PlayerCamera::Instance()->ZoomOutCameraBy(ZoomOutFactor, zoomOutDuration);
        _zoomOut = Timer(TimeSpan::FromSeconds(zoomOutDuration)).Subscribe([onEnd] { onEnd(); });
    });
}

void ExpansionSelectionCameraMovement::Stop() {
    // Both stages have to be stopped: a finished flight would start the zoom-out, and the timer
    // would ask about a piece that is gone.
    _flight.Kill();
    _zoomOut = {};
    PlayerCamera::Instance()->ZoomOutCameraBy(0, 0);
}

void TaxiwayExpansionPreview::ShowExpansionPreview(const ApronConfig& config, const EquipmentExpansionInfo& expansion) {
    // The lookup can throw, so it comes before an earlier preview is taken down.
    const ApronExpansionIdentifier& identifier = config.GetName(expansion.Id());
    HideExpansionPreview();
    // Kept off the grid, since the player may still decline and the ground must not be taken until
    // then.
    _previewedExpansion = ApronConstructor::Instance()->InstantiateExpansion(config, identifier, false);
    UIManager::Instance()->HideBottomHomepageButtons(kButtonSlideSeconds);
    PlayerCamera::Instance()->FreezePlayerCameraActions(true);
    const Vector3 focus = _previewedExpansion->GetComponent<CameraFocusPointHolder>()->CameraFocusPoint->Position();
    GetComponent<ExpansionSelectionCameraMovement>()->CameraTransitionToExpansion(expansion, focus,
                                                                                  [this] { AskPlayer(); });
}

void TaxiwayExpansionPreview::AskPlayer() {
    // The list is kept so that HideExpansionPreview can stop the animation on the same buildables.
    _obstacles = GridManager::ExteriorGrid()->GetObstaclesOnGrid(_previewedExpansion->GridBlocks());
    for (const Ref<Buildable>& obstacle : _obstacles) obstacle->Animations().ObstacleAnimation(true);
    _isAsking = true;
    UIElementDisplayer& displayer = *UIElementDisplayer::Instance();
    displayer.ShowEquipmentExpansionInteractiveMenu(true);
    displayer.UpdateEquipmentExpansionInteractiveMenu(
        _previewedExpansion->GetComponent<CameraFocusPointHolder>()->CameraFocusPoint->Position(), CanConfirm());
    displayer.UpdateEquipmentExpansionButtonActions([this] { Confirm(); }, [this] { Cancel(); });
}

void TaxiwayExpansionPreview::Confirm() {
    if (!CanConfirm()) return;
    // The purchase component sits on the previewed piece, so this must come before the piece is
    // destroyed. A failed payment closes the preview as well.
    const bool isPaid = _previewedExpansion->GetComponent<TaxiwayExpansionPurchase>()->TryPurchaseExpansion();
    Audio::Play(isPaid ? _purchaseSuccess : _purchaseFailure);
    HideExpansionPreview();
}

void TaxiwayExpansionPreview::Cancel() {
    HideExpansionPreview();
    Audio::Play(_purchaseCancel);
}

void TaxiwayExpansionPreview::HideExpansionPreview() {
    // With no preview this does nothing, so ShowExpansionPreview can call it without asking.
    if (!_previewedExpansion) return;
    UIElementDisplayer::Instance()->ShowEquipmentExpansionInteractiveMenu(false);
    _isAsking = false;
    GetComponent<ExpansionSelectionCameraMovement>()->Stop();
    PlayerCamera::Instance()->FreezePlayerCameraActions(false);
    for (const Ref<Buildable>& obstacle : std::exchange(_obstacles, {})) {
        if (obstacle) obstacle->Animations().ObstacleAnimation(false);
    }
    UIManager::Instance()->ShowBottomHomepageButtons(kButtonSlideSeconds);
    // The member is emptied in the same step, so a second call returns at the top.
    Destroy(&std::exchange(_previewedExpansion, {})->GetSceneObject());
}

}  // namespace paxhaven

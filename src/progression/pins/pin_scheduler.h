#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class NotificationBadgeSingleElement;
class PinFlowConfig;
class PinFlowLibrary;
class PinModel;
class PinModelBinder;

/// One pin that an anchor asked for.
struct PinBinding {
    Ref<PinFlowConfig> Flow;
    Ptr<PinModel> Model;
    Ref<PinModelBinder> Binder;

    /// Hands the model to its anchor.
    void Bind() const;
};

/// Shows at most the library's number of pins at once; the others wait, and a free place goes to the waiting pin of
/// the highest priority.
class PinScheduler final : public BehaviourSingleton<PinScheduler> {
    REFLECTED(PinScheduler, BehaviourSingleton);

public:
    void SchedulePin(const Ref<PinFlowConfig>& flow, const Ptr<PinModel>& model, const Ref<PinModelBinder>& binder);
    /// True only when a pin that showed was taken away.
    bool RemovePin(const Ref<PinModelBinder>& binder);
    /// In the order they were shown.
    const ReactiveCollection<Ptr<PinBinding>>& ActivatedPins() const { return activatedPins; }
    int WaitingCount() const { return static_cast<int>(waitingPins.size()); }

    /// The library's.
    int Limit() const;

private:
    void OnCreate() override;
    void ActivatePin(const Ptr<PinBinding>& binding);
    Ptr<PinBinding> GetNextWaitingPin() const;
    void AddWaitingPinsIfNecessary();

    Ref<PinFlowLibrary> library;
    ReactiveCollection<Ptr<PinBinding>> activatedPins;
    std::vector<Ptr<PinBinding>> waitingPins;
};

/// The badge that counts the pins on show.
class PinCountNotificationSetter final : public GameReadyBehaviour {
    REFLECTED(PinCountNotificationSetter, GameReadyBehaviour);

    void OnGameReady() override;

    Ref<PinScheduler> pinScheduler;
    Ref<NotificationBadgeSingleElement> singleElement;
};

}  // namespace paxhaven

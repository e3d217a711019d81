/*
 * Keeps three labels showing figures about the airlines, and none of them asks a manager for its
 * figure before the game is ready. Two go through a shared percentage base, which leaves the
 * subclass to supply only a share; the third adds up a list of relationships and rebuilds that
 * list when the number of airlines changes.
 */
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/combine.h"
#include "foundation/helpers/numbers/numbers.h"
#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

// Labels that each follow one figure about the airlines.

/// Writes a share, from 0 to 1, in per cent, once the game is ready.
class PercentageDisplay : public Text2DDisplayWithReactiveProperty<float> {
protected:
    virtual Observable<float> Share() const = 0;

private:
    Observable<float> PropertyToObserve() final {
        // Share runs inside the continuation, so a subclass may reach for its manager there
        // without checking that it is up.
        return GameInitializationStatus::ObserveGameReady().ContinueWith([this] { return Share(); });
    }
    void UpdateComponent(const float& share) final {
        // Caps the top only: a share of 1.2 is written as 1.0 would be.
        GetText()->SetText(Numbers::ToPercentageDisplay(std::min(share, 1.0F)));
    }
};

class SatisfactionDisplay final : public PercentageDisplay {
    REFLECTED(SatisfactionDisplay, ReactiveComponent);

    Observable<float> Share() const override {
        // The manager's figure is on a scale of 100, so 85 becomes 0.85.
        return PlayerAirlineManager::Instance()->GlobalSatisfaction().Select([](float value) { return value / 100; });
    }
};
REFLECT(SatisfactionDisplay);

class PAXSatisfactionDisplay final : public PercentageDisplay {
    REFLECTED(PAXSatisfactionDisplay, ReactiveComponent);

    Observable<float> Share() const override { return PlayerContractManager::Instance().AveragePaxSatisfaction(); }
};
REFLECT(PAXSatisfactionDisplay);

/// The sum of the relationships with the airport's airlines, those that an event brings during play included.
class RelationshipTotalAmountTextView final : public Text2DDisplayWithReactiveProperty<std::vector<int>> {
    REFLECTED(RelationshipTotalAmountTextView, ReactiveComponent);

    Observable<std::vector<int>> PropertyToObserve() override {
        return GameInitializationStatus::ObserveGameReady().ContinueWith([] {
            const Ref<PlayerAirlineManager>& manager = PlayerAirlineManager::Instance();
            return manager->AllAirlines().ObserveCountChanged(true).SelectSwitch([manager = Ref(manager)](int) {
                std::vector<Observable<int>> relationships;
                if (manager) {
                    for (const auto& airline : manager->AllAirlines()) relationships.push_back(airline->Relationship());
                }
                // CombineLatest over nothing would give no value, so an empty list is sent instead
                // and the label writes 0.
                return relationships.empty() ? Observable<std::vector<int>>::Return({}) : CombineLatest(relationships);
            });
        });
    }

    void UpdateComponent(const std::vector<int>& relationships) override {
        GetText()->SetText(Numbers::FormatNumberWithSeparator(std::reduce(relationships.begin(), relationships.end())));
    }
};
REFLECT(RelationshipTotalAmountTextView);

}  // namespace paxhaven

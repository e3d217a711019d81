/*
 * Collects broken contracts and shows their totals in a popup once the planning is visible. The
 * aggregator keeps one map for the whole cycle: a penalty event adds to it, the combined stream
 * opens the popup, and the popup leaving the stack empties it. The view only reads that map and
 * turns it into text, so the map has to stay filled for as long as the popup is open.
 */
#include "airlines/scoring/flight_penalty_computer.h"
#include "engine/core/math.h"
#include "engine/locale/format.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/text.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/helpers/text/strings.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

/// Gathers the contracts that broke, until the player has closed the popup that tells of them. That popup opens as
/// soon as the planning shows. Its object must always be active.
class ContractBreakDataAggregator final : public BehaviourSingleton<ContractBreakDataAggregator> {
    REFLECTED(ContractBreakDataAggregator, BehaviourSingleton);

public:
    /// The cancelled flights, by contract id.
    using BrokenContracts = std::map<std::string, int>;
    const ReadOnlyReactiveProperty<BrokenContracts>& BrokenContractList() const { return _broken; }

private:
    void OnStart() override {
        FlightPenaltyComputer::Instance()
            ->BrokenContract()
            .Subscribe([this](const BrokenContractData& contract) {
                // The change is made on a copy and then set as a whole, so subscribers are told
                // once, with the complete map.
                BrokenContracts broken = _broken.Value();
                broken.try_emplace(contract.ContractId, contract.FlightCancelledAmount);
                // A contract told of twice is told of again, though it keeps its first count.
                _broken.SetValueAndForceNotify(std::move(broken));
            })
            .AddTo(this);

        _popupElement->IsInStack()
            .WhereFalse()
            .Subscribe([this] {
                // Emptying the map also keeps the stream below from opening the popup again: after
                // closing, it takes a newly broken contract.
                _broken.SetValue({});
                UIManager::Instance()->EnableBrokenContractIcon(false);
            })
            .AddTo(this);

        // Waiting for the end of a frame lets contracts that break together share one opening. If
        // the planning is hidden, the map simply waits, and the change of visibility sets this off
        // later.
        CombineLatest(_broken, _planningElement->IsVisible())
            .ThrottleFrame(1, FramePhase::EndOfFrame)
            .Where([this](const BrokenContracts& broken, bool planningShows) {
                // The stack is only read here, not combined, so closing the popup is no trigger by
                // itself. A contract that breaks while the popup is open updates its text instead
                // of opening a second one.
                return planningShows && !broken.empty() && !_popupElement->IsInStack().Value();
            })
            .Subscribe([this] { _popupElement->Open(ScreenLayer::Popup); })
            .AddTo(this);
    }

    Ref<ScreenElement> _popupElement, _planningElement;
    ReactiveProperty<BrokenContracts> _broken;
};
REFLECT(ContractBreakDataAggregator, _popupElement, _planningElement);

class ContractBreakView final : public Behaviour {
    REFLECTED(ContractBreakView, Behaviour);

    void OnEnable() override {
        ContractBreakDataAggregator::Instance()
            ->BrokenContractList()
            .Subscribe([this](const auto& broken) {
                // The map is emptied when the popup closes; the text then keeps its last words
                // rather than showing zeros.
                if (broken.empty()) return;
                int flights = 0;
                // Two contracts with 3 and 2 cancelled flights give 2 as the contracts' amount and
                // 5 as the flights' amount.
                for (const auto& [contractId, cancelled] : broken) flights += cancelled;
                const auto red = [](auto number) {
                    return StringExtensions::ToColored(ToText(number), Color{1, 0, 0, 1});
                };
                GetComponent<Text>()->SetText(LocalizedString::FromKey("Menus/Planning/Popup/BrokenContractsPopup")
                                                  .Replace("#BROKEN_CONTRACTS_AMOUNT", red(broken.size()))
                                                  .Replace("#CANCELLED_FLIGHTS_AMOUNT", red(flights)));
            })
            .AddToOnDisable(this);
    }
};
REFLECT(ContractBreakView);

}  // namespace paxhaven

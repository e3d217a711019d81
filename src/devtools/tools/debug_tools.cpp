/*
 * Turns debugging buttons, a key and a start scene into calls on the game's managers. The scripts
 * work apart from each other except for the popup, where OpenPopupDebugButton looks up
 * PopupManagerDebug and shows the PopupDebug that it holds. DebugGASpaceStart checks that the game
 * engine exists before it acts, while MakeItRain and SimulateAllFTUE use their managers directly
 * and so need an airport that is already running.
 */
#include "devtools/tools/debug_tools.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/aircraft/aircraft.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "app/startup/game_master.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "economy/wallet/player_level_settings.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/ftue_controller.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/gateway/database_utils.h"
#include "save/tables/currency_table.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(DebugGASpaceStart);
REFLECT(OpenHub, _debugPanelScreenElement);
REFLECT(PopupDebug, _title, _text, _positiveButton, _screenElement);
REFLECT(PopupManagerDebug, _popup);
REFLECT(OpenPopupDebugButton, _title, _text);
REFLECT(MakeItRain);
REFLECT(SimulateAllFTUE, METHOD(Simulate));
REFLECT(RecurringRewardDebug, _typeDropdown, _rewardDropdown, _element);
REFLECT(RecurringRewardForceSkip, _rewardDropdown, _typeDropdown, _increaseStreak, _debugPopup);
REFLECT(RecurringRewardResetStreak);
REFLECT(StartLoadingScene);

void DebugGASpaceStart::Update() {
    // Acts on the key's release, so holding it down doesn't send one aircraft per frame.
    if (!Input::GetKeyUp(Key::Space) || !GameEngine::Instance()) return;
    for (const Ref<Aircraft>& aircraft : GameEngine::Instance()->AircraftList.ToList()) {
        const auto light = dynamic_cast<GeneralAviationAircraft*>(aircraft.Get());
        const auto twin =
            light ? std::dynamic_pointer_cast<GeneralAviationEngineAircraft>(light->EngineAircraft()) : nullptr;
        // Other kinds of aircraft fail the cast above and leave `twin` null, so they are passed
        // over together with light aircraft whose cooldown isn't running.
        if (!twin || !twin->CooldownTimerIsRunning()) continue;
        light->Tap();
        // One release taps one aircraft; the next in the list needs another press.
        return;
    }
}

void OpenHub::OnClick() {
    _debugPanelScreenElement->Close();
    GameMaster::Instance()->LoadHub();
}

void PopupDebug::Show(const std::string& title, const std::string& text, Action positive) {
    _title->SetText(title);
    _text->SetText(text);
    // The field holds one subscription, so each Show puts its own in the place of the last one.
    // The action may be empty, as it is by default, hence the test before the call. It runs while
    // the popup is still open.
    _positiveClick = _positiveButton->OnClick().Subscribe([this, positive = std::move(positive)] {
        if (positive) positive();
        _screenElement->Close();
    });
    _screenElement->Open(ScreenLayer::Popup);
}

void OpenPopupDebugButton::OnClick() {
    // Inactive objects are searched too, as the manager may sit on a part of the interface that is
    // switched off. No action is passed on, so the popup's button only closes it.
    const Ref<PopupManagerDebug> manager = FindObjectOfType<PopupManagerDebug>(Inactive::Include);
    if (!manager) return Log::Warning("There is no debug popup in this interface");
    manager->Popup()->Show(_title, _text);
}

// Sets the amounts instead of adding to them, so a second press leaves the current airport's
// wallets at the same 1,000,000,000. That figure fits both signed and unsigned 32-bit numbers.
void MakeItRain::O_o() {
    const int airportId = DatabaseUtils::CurrentAirportId();
    for (const auto& [id, currency] : CurrencyManager::Currencies().Items()) {
        CurrencyManager::SetAmount(*currency, Amount);
        // A currency that isn't shared has an amount for each airport, so the others get theirs
        // through the save table; the current airport's id tells which one has been dealt with.
        if (!currency->Info()->Shared()) Saved<CurrencyTable>().AddCurrencyToOtherAirports(id, Amount, airportId);
    }
    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    levels.SetExperience(levels.Settings()->MaxExperience(), true);
    BuilderEngine::AddInsideWorkers(100);
    BuilderEngine::AddOutsideWorkers(100);
}

// Works in the order of buildings, airline, contract, experience and lesson. Nothing is rolled
// back: if no contract is on offer, the buildings have already been added, but no airline is
// unlocked and the lesson goes on.
void SimulateAllFTUE::Simulate() {
    const Ref<AirportData> airport = Airport::Current();
    // An airport whose first steps build nothing has none to add: asked to, the game would call its list missing.
    if (const Ref<DefaultBuildableList>& buildables = airport->FunnelBuildables();
        buildables && !buildables->Items().empty())
        GameEngine::BuildableManager().AddFunnelBuildablesToGame(airport->DatabaseId());
    // The first airline is the one whose contract the shop offers first, as the first lesson's own: no airline of a
    // fixed name is ours in every airport.
    const auto contracts = ContractManager::Instance()->GetAvailableContracts();
    // Entries may be null or lack an airline. Both are tested here, which is why the code below
    // can use the contract and its airline without asking again.
    const auto contract =
        std::ranges::find_if(contracts, [](const Ptr<ContractInfo>& each) { return each && each->GetAirline(); });
    if (contract == contracts.end()) return Logs::Contracts.Error().Write("No contract on offer to sign");
    const Ref<Airline>& airline = (*contract)->GetAirline();
    const Ptr<PlayerAirline> ours = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
    if (!ours) return Logs::Airline.Error().Write("The player has no airline " + airline->Id());
    // The airline is unlocked before its contract is signed, so the contract never belongs to a
    // locked one.
    PlayerAirlineManager::Instance()->Unlock(ours);
    PlayerContractManager::Instance().AddSignedContract(**contract);
    PlayerLevelManager::Instance()->SetExperience(5210, false);
    // The lesson that teaches all this would go on over it: it is skipped, without a question, with the steps that
    // carry it on, as the panel's skip does once confirmed.
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    // The tests run from left to right, so a skip is tried only when a lesson is under way. If the
    // skip is refused, the method returns and the dialog stays up.
    if (!funnels || !funnels->CurrentFunnel() || !funnels->TryToSkipCurrentFunnel()) return;
    // The overlay may be absent even when the skip worked; then there is no dialog to dismiss.
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->Dialog()->Dismiss();
}

void RecurringRewardDebug::OnGameReady() {
    _element->IsInStack().WhereTrue().Subscribe([] {}).AddToOnDisable(this);
    _typeDropdown->OnValueChanged()
        .Subscribe([](int index) { SetRewardDropdownValues(index * 10); })
        .AddToOnDisable(this);
    // Cleared first, so the list holds just the types added below and no options left from before.
    // They follow the order of EnumValues, which makes the selected index a position in that enum.
    _typeDropdown->ClearOptions();
    std::vector<std::string> types;
    for (const RecurringRewardType type : EnumValues<RecurringRewardType>()) types.push_back(ToString(type));
    _typeDropdown->AddOptions(types);
}

void RecurringRewardForceSkip::OnClick() {
    const std::vector<std::string>& options = _rewardDropdown->Options();
    const int selected = _rewardDropdown->Value();
    // A selection outside the options gives an empty id: with three options, 0 to 2 are read and
    // -1 or 3 are not. The id is a copy taken before the popup closes, so it doesn't depend on
    // what closing does to the drop-down.
    const std::string id = selected >= 0 && selected < std::ssize(options) ? options[selected] : "";
    _debugPopup->Close();
    // "All" is an entry of the list and not the id of a reward, so it must not reach the lookup,
    // which would report it as missing.
    if (id == "All") return;
    if (!RecurringRewardManager::Instance()->GetPlayerRecurringReward(id))
        Logs::RecurringReward.Error().Write("There is no active reward with id " + id);
}

void RecurringRewardForceSkip::ForceAllReward(int) {
    _debugPopup->Close();
}

void StartLoadingScene::OnStart() {
    // The count tells how the scene was started. Alone, it is replaced by the game's first scene;
    // beside others, it only has to go, and the rest stay loaded.
    if (SceneManager::LoadedScenes().size() == 1) {
        SceneManager::Load(std::string(Application::kFirstScene), LoadSceneMode::Single);
    } else {
        // The scene is found by this literal name, so renaming the scene means changing it here
        // too.
        SceneManager::UnloadAsync("StartingDebugScene").Subscribe().Detach();
    }
}

}  // namespace paxhaven

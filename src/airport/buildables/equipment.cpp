/*
 * Ties a building on the map to its simulation twin: closure, wear and upgrades live in the twin,
 * while the number and the grade are kept here. Creation subscribes to the twin's save signals,
 * Initialize or RestoreInfoFromSave sets up the upgrades, and joining the game engine starts the
 * hourly grading. Row gathers both halves into one save row, and each write to the tables here
 * passes it along with the table name. State therefore has to be changed before the write that
 * reports it.
 */
#include "airport/buildables/equipment.h"

#include <set>

#include "airport/buildables/views/buildable_view.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_equipment.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(Equipment);

// The cast to a reference throws std::bad_cast if the engine buildable is of another type, and the
// dereference needs that object to exist. Nearly everything below goes through here, so none of
// that may run before there is a twin.
EngineEquipment& Equipment::Twin() const {
    return dynamic_cast<EngineEquipment&>(*GetEngineBuildable());
}

const EquipmentInfo& Equipment::Info() const {
    return Twin().GetEquipmentInfo();
}

bool Equipment::IsRelatedToService() const {
    return Info().IsRelatedToService();
}

const Ref<Service>& Equipment::GetService() const {
    return Info().GetService();
}

Vector3 Equipment::GetBuildablePosition() const {
    return Twin().Position();
}

void Equipment::SetActivationDate(std::int64_t gameTime) {
    Buildable::SetActivationDate(gameTime);
    Twin().ActivationDate = gameTime;
}

void Equipment::OnCreate() {
    BuildableWithEngineEquivalent::OnCreate();
    // The row is built when the signal fires and not when it is subscribed to, so it carries the
    // values of that moment.
    Twin()
        .OnSaveWear()
        .Subscribe([this] { Saved<BuildableTables>().SaveCurrentWear(GetTableName(), Row()); })
        .AddTo(this);
    Twin()
        .OnSaveWearResistance()
        .Subscribe([this] { Saved<BuildableTables>().SaveWearResistance(GetTableName(), Row()); })
        .AddTo(this);
    // Numbering looks through the engine's buildables, so it is skipped while there is no engine.
    // RestoreInfoFromSave replaces the number taken here if the saved one is 1 or more.
    if (GameEngine::Instance()) InitIndex();
}

void Equipment::OnGameReady() {
    BuildableWithEngineEquivalent::OnGameReady();
    if (!CanWearOut()) return;
    // Wear changes are dropped here while the light simulation runs. Its end is merged in, so that
    // one redraw then catches up with the current wear.
    Twin()
        .WearPercentage()
        .Where([] { return !LightSimulation::SimulationIsRunning().Value(); })
        .AsUnit()
        .Merge(LightSimulation::ObserveEnd())
        .Subscribe([this] { UpdateWearMaterial(); })
        .AddTo(this);
}

void Equipment::Initialize() {
    BuildableWithEngineEquivalent::Initialize();
    InitializeUpgrades();
}

void Equipment::InitializeUpgrades() {
    // The callback tests its reference before use, so a level reported once that reference is
    // empty is ignored.
    Twin().InitializeUpgrades([self = Ref<Equipment>(this)](int level) {
        if (self) self->OnUpgrade(level);
    });
}

void Equipment::RestoreInfoFromSave(const BuildableRow& saved) {
    BuildableWithEngineEquivalent::RestoreInfoFromSave(saved);
    const auto& row = static_cast<const EquipmentRow&>(saved);
    // The upgrades are set up before RestoreUpgrades puts the saved levels into them.
    InitializeUpgrades();
    Twin().RestoreUpgrades(row);
    Twin().Closed.SetValue(row.Closed);
    // Every later write of the row carries the date back, and the day's costs spare what stayed closed since then.
    Twin().ClosedToggleDate = row.ClosedToggleDate;
    SetIndex(row.Index);
    if (CanWearOut()) {
        Twin().SetWearResistance(row.WearResistance, false);
        // Nothing needs writing back, as the value has just come from the save. This call also
        // redraws the wear.
        SetWearPercentage(row.WearPercentage, false);
    }
    // A row without a grade counts as an A.
    if (HasPerformanceRating()) _performanceRating = row.PerformanceRating.ValueOr(Ranking::A);
}

void Equipment::AddToGameEngine() {
    BuildableWithEngineEquivalent::AddToGameEngine();
    // A resistance below 0 is taken as not set yet and becomes the maximum. A restored one of 0 or
    // more is kept.
    if (CanWearOut() && Twin().CurrentWearResistance() < 0)
        Twin().SetWearResistance(Twin().GetMaxWearResistance(), true);
    if (!HasPerformanceRating()) return;
    // Grades once on joining, then at each change of the game hour. A closed building keeps its
    // last grade, and Dismantle ends the subscription.
    UpdateRating();
    _hourlyRating = GameEngine::TimeManager().HourChanged().Subscribe([this] {
        if (!IsClosed()) UpdateRating();
    });
}

void Equipment::Dismantle() {
    BuildableWithEngineEquivalent::Dismantle();
    _hourlyRating.Dispose();
}

void Equipment::Unstash() {
    Buildable::Unstash();
    // The building comes back open, whatever it was before. The qualified name skips the overrides
    // of derived classes.
    Equipment::SetClosed(false, GameEngine::GetTime());
}

std::vector<Ref<Equipment>> Equipment::GetListOfSameEquipments() const {
    std::vector<Ref<Equipment>> same = GameEngine::BuildableManager().All<Equipment>().ToList();
    std::erase_if(same, [this](const Ref<Equipment>& other) { return other->GetTableName() != GetTableName(); });
    return same;
}

void Equipment::SetIndex(int index) {
    if (index >= 1) {
        _index = index;
    } else {
        InitIndex();
    }
}

// Takes the lowest free number from 1 up: with 1, 2 and 4 taken it becomes 3. Inactive buildings
// count as well, so a number that one of them holds is not given out twice. This building is in
// the list too, but its own -1 does no harm, as the search starts at 1.
void Equipment::InitIndex() {
    if (_index >= 0) return;
    std::set<int> taken;
    for (const Ref<Equipment>& other : GetListOfSameEquipments()) taken.insert(other->_index);
    for (const Ref<Buildable>& other : GameEngine::BuildableManager().InactiveBuildables()) {
        const Equipment* waiting = other.As<Equipment>().Get();
        if (waiting && typeid(*waiting) == typeid(*this)) taken.insert(waiting->_index);
    }
    for (_index = 1; taken.contains(_index);) ++_index;
}

bool Equipment::MustStayOpen() const {
    return Configuration()->CantCloseLast() && !IsClosed() && IsLast(false);
}

bool Equipment::CanClose() {
    // Refuse is reached only when the building must stay open, and what it returns is then the
    // answer.
    return !MustStayOpen() || Refuse("FloatingText/Equipment/LastEquipmentErrorClose");
}

bool Equipment::TrySetClosed(bool closed, std::int64_t toggleDate) {
    // Only closing can be turned down here; opening goes straight through.
    if (closed && !CanClose()) return false;
    SetClosed(closed, toggleDate);
    return true;
}

void Equipment::SetClosed(bool closed, std::int64_t toggleDate) {
    // Both values go into the twin before the save, because Row reads them back from there.
    Twin().Closed.SetValue(closed);
    Twin().ClosedToggleDate = toggleDate;
    Saved<BuildableTables>().UpdateIsBuildableClosed(GetTableName(), Row());
}

bool Equipment::CanWearOut() const {
    return Info().CanWearOut();
}

float Equipment::WearPercentage() const {
    return Twin().WearPercentage().Value();
}

void Equipment::SetWearPercentage(float wear, bool save) {
    Twin().SetWearPercentage(wear, save);
    UpdateWearMaterial();
}

void Equipment::UpdateWearMaterial() {
    if (!CanWearOut()) return;
    // The wear is read when the skin is ready and not when this is called, so a view that comes
    // late still shows the latest value.
    _wearUpdate = ViewController().SkinReady().WhereTrue().Subscribe(
        [this] { ViewController().UpdateWearViews(WearPercentage()); });
}

// Wear is the worn share, so 0.25 at 4 dollars per percent costs 25 * 4 = 100. Very light wear is
// free: at 0.005 the condition of 99.5 is rounded up to 100, which is above the threshold.
int Equipment::RepairCost() const {
    constexpr float kRepairThresholdPercentage = 99;
    if (!CanWearOut() || std::ceil((1 - WearPercentage()) * 100) > kRepairThresholdPercentage) return 0;
    return ToInt(WearPercentage() * 100 * static_cast<float>(Info().RepairCostPerWearPercent()));
}

bool Equipment::RepairEquipment() {
    if (!CanWearOut() || WearPercentage() == 0) return false;
    // The price is worked out from the wear, so it has to be fixed before the twin is repaired.
    // Wear too light to cost anything is still repaired, for 0 dollars.
    FinancialOperation repair(FinancialOperationId::Repairs, CurrencyType::Dollar, RepairCost(),
                              FinancialOperationCategory::Default, true);
    // A repair is never refused: it may run the balance into debt.
    CurrencyManager::Pay(repair, {}, false);
    Twin().RepairAndMaxWearResistance();
    Messenger::Broadcast(MessengerEvents::EquipmentRepairedByPlayer,
                         *Twin().GetEngineBuildableInfo().As<EquipmentInfo>());
    UIManager::Instance()->OpenGenericFeedbackPopup(
        ReplaceAll(Translations::Translate("GenericFeedback/BuildableIsRepaired/Buildable"), "#BUILDABLE",
                   BuildableName()),
        SpriteLoader::LoadFromSheet("SP_Icon_BuildTime", SpriteLoader::SheetNames::Icons));
    return true;
}

bool Equipment::HasPerformanceRating() const {
    return Info().HasRatingSystem();
}

Ranking Equipment::GetPerformanceRating() const {
    if (HasPerformanceRating()) return _performanceRating;
    Log::Error("Attempted to get performance rating on an equipment with no performance rating!");
    return Ranking::A;
}

void Equipment::SetPerformanceRating(Ranking rating) {
    if (!HasPerformanceRating())
        return Log::Error("Attempted to set performance rating on an equipment with no performance rating!");
    _performanceRating = rating;
}

void Equipment::UpdateRating() {
    // The grade is taken before the waiting times are cleared, so the next hour starts with an
    // empty record.
    _performanceRating = Twin().GetPerformance();
    Twin().ClearWaitingTimes();
    // AddToGameEngine can get here while a game is still loading, and nothing is written until its
    // state has been loaded.
    if (GameInitializationStatus::GameStateLoaded().Value())
        Saved<BuildableTables>().SavePerformanceRating(GetTableName(), Row());
}

bool Equipment::IsRefunded(const Upgrade& upgrade) const {
    // Compares addresses, so it leaves out that one upgrade object and not others that are merely
    // like it.
    return &upgrade != Twin().EngineEquipmentPAXSpeed().get();
}

// With 1000 from the base, refunds of 200 and 300, and 150 on the upgrade that IsRefunded leaves
// out, the sale pays 1500.
std::int64_t Equipment::GetRefundValue() const {
    std::int64_t dollars = Buildable::GetRefundValue();
    for (const auto& upgrade : Twin().Upgrades()) {
        if (IsRefunded(*upgrade)) dollars += upgrade->GetRefundValue();
    }
    return dollars;
}

std::vector<EquipmentUpgradeRow> Equipment::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    for (const auto& upgrade : Twin().Upgrades()) std::ranges::move(upgrade->Save(), std::back_inserter(rows));
    return rows;
}

void Equipment::FillRow(EquipmentRow& row) const {
    Buildable::FillRow(row);
    row.Closed = IsClosed();
    row.ClosedToggleDate = Twin().ClosedToggleDate;
    row.Index = _index;
    // Columns that do not apply keep the defaults of the row. RestoreInfoFromSave makes the same
    // two tests before it reads them, so the two methods have to change together.
    if (CanWearOut()) {
        row.WearPercentage = WearPercentage();
        row.WearResistance = Twin().CurrentWearResistance();
    }
    if (HasPerformanceRating()) row.PerformanceRating = _performanceRating;
}

EquipmentRow Equipment::Row() const {
    EquipmentRow row;
    FillRow(row);
    return row;
}

void Equipment::ActivateInSave() const {
    Saved<BuildableTables>().ActivateEquipment(GetTableName(), Row());
}

}  // namespace paxhaven

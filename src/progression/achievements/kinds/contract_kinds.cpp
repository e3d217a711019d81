/*
 * Measures achievements by the player's contracts in two ways. Signed and completed contracts are
 * counted as they are added to the manager's lists, each match raising the stored progress by one.
 * Met objectives are instead recounted from zero at each start, over the completed contracts
 * present and those added later. The definitions supply the haul types, day parts or airline that
 * narrow a count, and their Create functions build the matching achievement.
 */
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/objectives/contract_objective.h"
#include "app/config/airlines/airline.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/dictionary_streams.h"
#include "progression/achievements/achievement.h"

// The player's contracts: signed, completed, and the objectives that the completed ones met.

namespace paxhaven {

namespace {

// True if the value passes: an empty list sets no limit, otherwise the value must be in it.
bool Limits(const auto& list, const auto& value) {
    return list.empty() || std::ranges::count(list, value) > 0;
}

/// "#HAULTYPE" is the largest haul of the list, "#SLOTTIME" the day parts joined; either is empty without a list.
std::string WithContractPlaceholders(std::string text, const std::vector<HaulType>& hauls,
                                     const std::vector<SlotTime>& slots) {
    // The empty case is split off because std::ranges::max needs at least one element.
    const std::string haul =
        hauls.empty() ? std::string() : HaulTypeExtensions::ToLocalizedString(std::ranges::max(hauls));
    std::vector<std::string> names;
    for (const SlotTime slot : slots) names.push_back(ToString(slot));
    text = ReplacePlaceholder(std::move(text), "#HAULTYPE", haul);
    return ReplacePlaceholder(std::move(text), "#SLOTTIME", Join(names, " / "));
}

}  // namespace

/// It counts the signed contracts that match, on from the saved progress.
class ContractSignedAchievementData final : public AchievementData {
    REFLECTED(ContractSignedAchievementData, AchievementData);

public:
    const std::vector<HaulType>& HaulTypes() const { return _haulTypes; }
    const std::vector<SlotTime>& SlotTimes() const { return _slotTimes; }
    Ptr<Achievement> Create() const override;

private:
    std::vector<HaulType> _haulTypes;
    std::vector<SlotTime> _slotTimes;
};
REFLECT(ContractSignedAchievementData, _haulTypes, _slotTimes);

class ContractObjectivesCompletedAchievementData final : public AchievementData {
    REFLECTED(ContractObjectivesCompletedAchievementData, AchievementData);

public:
    const Ref<Airline>& GetAirline() const { return _airline; }
    Ptr<Achievement> Create() const override;

private:
    Ref<Airline> _airline;
};
// The airline may be left out; Create then picks the count over all airlines.
REFLECT(ContractObjectivesCompletedAchievementData, OPTIONAL(_airline));

namespace {

/// Counts each matching contract added to one of the player's lists while it listens.
template <class TData>
class ContractCountAchievement : public AchievementOf<TData> {
public:
    void ObserveProgressUpdate() override {
        // ObserveAdd is used, and not the variant that begins with the current items, because the
        // count goes on from the saved progress. With 3 saved and 3 contracts listed, the next
        // match gives 4; replaying the list would give 7.
        this->Disposable().Add(Contracts().ObserveAdd().Subscribe([this](const auto& added) {
            if (IsValidContract(*added.Value)) this->SetProgress(this->Progress().Value() + 1);
        }));
    }

    std::string GetDescription(const AchievementStep& step) const override {
        return WithContractPlaceholders(Achievement::GetDescription(step), this->GetData()->HaulTypes(),
                                        this->GetData()->SlotTimes());
    }

protected:
    virtual const PlayerContractManager::Contracts& Contracts() const = 0;
    // Haul type and day part must both pass. An override that narrows the count further has to
    // call this one to keep those limits.
    virtual bool IsValidContract(const PlayerContractRow& contract) const {
        const TData& data = *this->GetData();
        return Limits(data.HaulTypes(), contract.Info->GetHaulType()) &&
               Limits(data.SlotTimes(), contract.Info->GetSlotTime());
    }
};

class ContractSignedAchievement final : public ContractCountAchievement<ContractSignedAchievementData> {
    const PlayerContractManager::Contracts& Contracts() const override {
        return PlayerContractManager::Instance().SignedContracts();
    }
};

/// Its airline, if any, narrows the count; it is shown in every airport.
class ContractCompletedAchievement final : public ContractCountAchievement<ContractCompletedAchievementData> {
    const PlayerContractManager::Contracts& Contracts() const override {
        return PlayerContractManager::Instance().CompletedContracts();
    }
    bool IsValidContract(const PlayerContractRow& contract) const override {
        const Ref<Airline>& airline = GetData()->GetAirline();
        // A contract without an airline fails as soon as the definition names one. Those that get
        // past this test still have to meet the shared limits.
        if (airline && (!contract.Info->GetAirline() || contract.Info->GetAirline()->Id() != airline->Id()))
            return false;
        return ContractCountAchievement::IsValidContract(contract);
    }
};

/// Counts again at each start the met objectives of the completed contracts, and each one met later.
template <bool OfOneAirline>
class ContractObjectivesAchievement : public AchievementOf<ContractObjectivesCompletedAchievementData> {
public:
    void ObserveProgressUpdate() override {
        const auto& completed = PlayerContractManager::Instance().CompletedContracts();
        // Starts with the contracts already completed, since _contractObjectiveCompleted begins at
        // zero in a new object. Two contracts with 2 and 1 met objectives bring the progress to 3.
        Disposable().Add(ObserveAddStartingWithCurrentItems(completed).Subscribe([this](const auto& entry) {
            const Ptr<PlayerContractRow>& contract = entry.second;
            // OfOneAirline is fixed at compile time, so the version for all airlines does without
            // the lookup.
            if (OfOneAirline && !IsOfAirline(*contract)) return;
            for (const Ptr<ContractObjective>& objective : contract->Objectives) {
                // An objective's state is watched and not just read once, so one that is met later
                // still counts. The filter lets true alone through.
                Disposable().Add(
                    Observable<bool>(objective->IsCompleted()).Where([](bool met) { return met; }).Subscribe([this] {
                        AddContractObjectiveCompleted();
                    }));
            }
        }));
    }

protected:
    void AddContractObjectiveCompleted() { SetProgress(static_cast<float>(++_contractObjectiveCompleted)); }

private:
    bool IsOfAirline(const PlayerContractRow& contract) const {
        const Ref<ContractManager>& contracts = ContractManager::Instance();
        // The airline is taken from the generated contract with the same id. If there is no
        // manager or no such entry, the contract does not count.
        const Ptr<ContractInfo> generated =
            contracts ? contracts->GeneratedContracts.GetValueOrDefault(contract.ContractId) : nullptr;
        return generated && generated->GetAirline() == GetData()->GetAirline();
    }

    int _contractObjectiveCompleted = 0;
};

class ContractObjectivesCompletedAchievement final : public ContractObjectivesAchievement<false> {};

// Create builds this one when the airline is set, which is why GetDescription uses it without a
// test.
class ContractObjectivesCompletedAirlineAchievement final : public ContractObjectivesAchievement<true>,
                                                            public IRequireAirline {
public:
    Ref<Airline> GetAirline() const override { return GetData()->GetAirline(); }
    std::string GetDescription(const AchievementStep& step) const override {
        return ReplacePlaceholder(Achievement::GetDescription(step), "#AIRLINE", GetAirline()->BaseName());
    }
};

}  // namespace

// Defined down here because Make needs the complete achievement class, which in turn needs the
// complete definition above.
Ptr<Achievement> ContractSignedAchievementData::Create() const {
    return Achievement::Make<ContractSignedAchievement>(*this);
}

Ptr<Achievement> ContractCompletedAchievementData::Create() const {
    return Achievement::Make<ContractCompletedAchievement>(*this);
}

Ptr<Achievement> ContractObjectivesCompletedAchievementData::Create() const {
    if (_airline) return Achievement::Make<ContractObjectivesCompletedAirlineAchievement>(*this);
    return Achievement::Make<ContractObjectivesCompletedAchievement>(*this);
}

}  // namespace paxhaven

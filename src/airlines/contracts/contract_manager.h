#pragma once

#include "engine/reactive/reactive_dictionary.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ContractInfo;
class ContractSettings;
class DatabaseUserSave;
struct PlayerContractRow;
enum class ServiceType;

/// Every contract that was generated at the current airport, on offer or signed.
class ContractManager final : public BehaviourSingleton<ContractManager> {
    REFLECTED(ContractManager, BehaviourSingleton);

public:
    /// The current airport's.
    static const ContractSettings& Settings();

    /// An unknown id is reported, and throws.
    static Ptr<ContractInfo> GetContract(const std::string& contractId);
    /// Those that were never signed, oldest first.
    std::vector<Ptr<ContractInfo>> GetAvailableContracts() const;
    static bool IsAvailable(const ContractInfo& contract);
    /// A signed contract stays in the shop until the next refresh.
    static bool IsHidden(const ContractInfo& contract);

    /// These two also write the save.
    void RemoveUnsignedContracts();
    static void HideSignedContracts();
    /// With the date of the shop's next refresh.
    void Restore(DatabaseUserSave& userSave);

    ReactiveDictionary<std::string, Ptr<ContractInfo>> GeneratedContracts;
};

namespace ContractHelpers {
/// Running and ended.
std::vector<Ptr<PlayerContractRow>> GetSignedContractsByService(ServiceType type);
}  // namespace ContractHelpers

}  // namespace paxhaven

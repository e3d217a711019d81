#pragma once

#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class ContractInfo;
class LicenceScreenLicence;
class RedirectionAction;

/// Signs the contract of the popup, on the BooleanButton of its object.
class UIContractSignButton final : public Behaviour {
    REFLECTED(UIContractSignButton, Behaviour);

public:
    static constexpr char AirlineContractSignedEvent[] = "airlines_contract_signed";

    void SetContract(Ptr<ContractInfo> contract);
    /// Without a licence or a free slot of the planning it says so, and changes nothing.
    bool TrySignContract();
    /// That of the haul first, then those of the services.
    Ptr<LicenceScreenLicence> GetMissingLicenceIfAny() const;

private:
    void TellMissing(const LicenceScreenLicence& licence) const;

    Ref<RedirectionAction> _licenceScreenRedirection;
    Ptr<ContractInfo> _contractInfo;
};

}  // namespace paxhaven

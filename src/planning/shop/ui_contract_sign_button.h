#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class ContractInfo;
class Image;
class LicenceScreenLicence;
class Sprite;
class Text;

/// Signs the contract of the popup, on the BooleanButton of its object. While a licence is missing it looks locked and
/// names beside it the first licence missing, and how many more; a tap still says so and leads to the licences.
class UIContractSignButton final : public Behaviour {
    REFLECTED(UIContractSignButton, Behaviour);

public:
    static constexpr char AirlineContractSignedEvent[] = "airlines_contract_signed";

    /// Call once the footer has shown or hidden the button: the licence's note follows it.
    void SetContract(Ptr<ContractInfo> contract);
    /// Without a licence or a free slot of the planning it says so, and changes nothing.
    bool TrySignContract();
    /// That of the haul first, then those of the services.
    Ptr<LicenceScreenLicence> GetMissingLicenceIfAny() const;
    /// Every licence that the contract needs and the airport does not hold, in that order, each once.
    static std::vector<Ptr<LicenceScreenLicence>> MissingLicences(const ContractInfo& contract, bool logUndefined);

private:
    void TellMissing(const LicenceScreenLicence& licence) const;
    void ShowLocked(const std::vector<Ptr<LicenceScreenLicence>>& missing);

    Ref<Image> _face;
    Ref<Image> _icon;
    Ref<Text> _licenceNeeded;
    Color _lockedColor;
    Ref<Sprite> _lockedIcon;
    Ptr<ContractInfo> _contractInfo;
    // The look that the prefab gives the button, for a contract that may be signed.
    bool _signLookKept = false;
    Color _signColor;
    Ref<Sprite> _signIcon;
};

}  // namespace paxhaven

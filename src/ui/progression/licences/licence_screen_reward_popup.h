#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Airline;
class LicenceScreenLicenceData;

struct LicenceScreenRewardPopupModel {
    explicit LicenceScreenRewardPopupModel(const Ref<LicenceScreenLicenceData>& licence);

    Ref<LicenceScreenLicenceData> Licence;
    /// At most three: for a haul those still to be won, and for a service those that already fly here.
    std::vector<Ref<Airline>> AirlinesToShow;
};

/// Congratulates the player on a licence. It shows for as long as there is a model.
class LicenceScreenRewardPopup final : public UIPopup {
    REFLECTED(LicenceScreenRewardPopup, UIPopup);

public:
    using Model = Ptr<LicenceScreenRewardPopupModel>;

    static ReadOnlyReactiveProperty<Model> CurrentModel();
    static void SetModel(const Model& model);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Model _shownModel;
};

}  // namespace paxhaven

// The debug panel's controls for setting a save up by hand: an initial upload, a forced upload for listed players, a
// second save launch and an airport made ready for one haul. None of them has an operation yet; the panel shows them
// disabled, with a word on why.

#include "app/config/aircraft/haul_type.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class UploadInitialSaveToBackendButton final : public BaseButton {
    REFLECTED(UploadInitialSaveToBackendButton, BaseButton);

    void OnClick() override {}

    Ref<Text> _text;
};
REFLECT(UploadInitialSaveToBackendButton, _text);

/// Would upload the save of the players that the remote parameters list, whatever the upload's own guard says.
class ForceUploadButton final : public BaseButton {
    REFLECTED(ForceUploadButton, BaseButton);

public:
    static constexpr char DebugParametersRemoteConfigKey[] = "debug_parameters";

    /// The remote parameters' list of the players allowed a forced upload.
    struct ForceUploadAllowedIdsConfig {
        REFLECTED(ForceUploadAllowedIdsConfig);

    public:
        std::vector<std::string> ForceUploadAllowedIds;
    };

private:
    void OnClick() override {}

    Ref<InputField> _inputField;
};
REFLECT(ForceUploadButton, _inputField);
REFLECT(ForceUploadButton::ForceUploadAllowedIdsConfig, ForceUploadAllowedIds);

class RedoSaveLaunchButton final : public BaseButton {
    REFLECTED(RedoSaveLaunchButton, BaseButton);
    void OnClick() override {}
};
REFLECT(RedoSaveLaunchButton);

class SetupAirportButton final : public BaseButton {
    REFLECTED(SetupAirportButton, BaseButton);

    void OnClick() override {}

    HaulType _haulType = HaulType::ShortHaul;
};
REFLECT(SetupAirportButton, _haulType);

/// A switch for the reconnection popup at every start, which nothing reads yet.
class AlwaysDisplayReconnectionPopup final : public Behaviour {
    REFLECTED(AlwaysDisplayReconnectionPopup, Behaviour);

    Ref<Toggle> _toggle;
};
REFLECT(AlwaysDisplayReconnectionPopup, _toggle);

}  // namespace paxhaven

#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Buildable;
class BuildableSelectionActionButtonInfoTable;
class EquipmentOpenCloseSwitchToggle;
class Image;
class InputField;
class PopupInfoDismantle;
class Ramp;
class Sprite;
class Text;

/// The number of a ramp, which the player may retype. Taking another ramp's number gives that one this number.
class RampIDSelector final : public Component {
    REFLECTED(RampIDSelector, Component);

public:
    static bool IsValidID(int number) { return number >= 1 && number <= 99; }
    void Initialize(const Ref<Ramp>& ramp, Action onValueChanged);

private:
    void ProcessInput(const std::string& text);
    void ShowNumber();

    Ref<InputField> _inputField;
    Ref<Ramp> _ramp;
    Action _onValueChanged;
    Subscription _inputFieldDisposable;
};

class BuildablePopupInfoBuildableCountDisplay final : public Component {
    REFLECTED(BuildablePopupInfoBuildableCountDisplay, Component);

public:
    void Initialize(const Ref<Sprite>& icon, int count);

private:
    Ref<Image> _icon;
    Ref<Text> _textMesh;
};

/// What the information popup shows of every buildable: its name, picture and description, its sale and its switch.
class BuildablePopupInfo final : public Component {
    REFLECTED(BuildablePopupInfo, Component);

public:
    void Initialize(const Ref<Buildable>& buildable);
    void OnPopupClosed();
    void UpdateHeaderTitle();
    void UpdateMiniature();

    const Ref<PopupInfoDismantle>& Dismantle() const { return _sellButton; }
    /// Initialize hides these two.
    BuildablePopupInfoBuildableCountDisplay& BuildableCount() const { return *_buildableCount; }
    RampIDSelector& IdSelector() const { return *_rampIDSelector; }

private:
    Ref<Text> _equipmentName, _equipmentSmallTitle, _detailsTitle;
    Ref<Image> _equipmentImage, _detailsImage;
    Ref<PopupInfoDismantle> _sellButton;
    Ref<EquipmentOpenCloseSwitchToggle> _openCloseSwitch;
    /// The switch and the word beside it.
    Ref<SceneObject> _switchParent;
    Ref<BuildableSelectionActionButtonInfoTable> _actionButtonInfoTable;
    Ref<BuildablePopupInfoBuildableCountDisplay> _buildableCount;
    Ref<RampIDSelector> _rampIDSelector;

    Ref<Buildable> _buildable;
};

}  // namespace paxhaven

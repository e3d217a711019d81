#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Buildable;
class BuildableSelectionActionButtonInfoTable;
class Button;
class Text;

/// The bar that takes the place of the HUD's buttons while a buildable is selected.
class UIBuildableSelection final : public UIPopup {
    REFLECTED(UIBuildableSelection, UIPopup);

public:
    /// Closes the other popups.
    void OpenFor(const Ref<Buildable>& buildable);
    const Ref<Buildable>& SelectedBuildable() const { return _selectedBuildable; }
    const BuildableSelectionActionButtonInfoTable& ActionButtonInfoTable() const { return *_actionButtonInfoTable; }

private:
    void OnCreate() override;
    void CloseActions() override;
    void SetContent(const Ref<Buildable>& buildable);
    void Edit();
    void ChooseSkin();

    Ref<BuildableSelectionActionButtonInfoTable> _actionButtonInfoTable;
    Ref<Text> _buildableName;
    Ref<SceneObject> _buttonParent;
    Ref<Button> _editModeButton;
    /// Shown for a buildable that has more than one skin to choose from.
    Ref<Button> _skinSelectionButton;
    Ref<Buildable> _selectedBuildable;
    /// Set while the bar makes way for the skins' popup, which keeps the homepage's buttons away until it closes.
    bool _leavingForSkins = false;
};

}  // namespace paxhaven

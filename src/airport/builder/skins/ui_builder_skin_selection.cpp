/*
 * Runs the overlay on which a catalogue card gets another look. Open fills it with a copy of the
 * card and the tiles of its skins, then listens to the selector. A new choice goes to the copy,
 * the original card and a stored preference. The back button and the copy's own close button both
 * end in Hide, which lets go of the card.
 */
#include "airport/builder/skins/ui_builder_skin_selection.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/catalog/ui_builder_item.h"
#include "airport/builder/skins/ui_buildable_skin_selection.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "foundation/core/player_pref.h"

namespace paxhaven {

REFLECT(UIBuilderSkinSelection, _backButton, _canvas, _cardTemplate, _buildableItemHolder, _skinSelector);

void UIBuilderSkinSelection::Open(const Ref<UIBuilderItem>& card) {
    // Opening over an open card would otherwise overwrite the reference to the old copy and leave
    // that copy in the holder.
    Hide();
    _builderCard = card;
    _builderCardCopy = Instantiate(_cardTemplate, _buildableItemHolder);
    _builderCardCopy->GetSceneObject().SetActive(true);
    _builderCardCopy->SetBuildable(card->GetBuildable());
    _builderCardCopy->SetSelectedSkin(card->SelectedSkin());
    _builderCardCopy->SwitchToSkinSelectionState();
    _skinSelector->SetBuildable(card->GetBuildable());
    // Chosen before listening, so that opening rewrites nothing.
    _skinSelector->SetSelectedSkin(card->SelectedSkin());
    _skinSelectionDisposable = _skinSelector->SelectedSkinChanges().Subscribe(
        [this](const Ref<BuildableSkin>& skin) { OnSkinSelected(skin); });
    _backButtonDisposable = _backButton->OnClick().Subscribe([this] { Hide(); });
    _closeButtonDisposable = _builderCardCopy->ObserveSkinCloseButtonClicked().Subscribe([this] { Hide(); });
    Show();
}

void UIBuilderSkinSelection::Show() {
    SetVisible(true);
}

void UIBuilderSkinSelection::Hide() {
    SetVisible(false);
    if (_builderCardCopy) Destroy(&_builderCardCopy->GetSceneObject());
    _builderCardCopy = nullptr;
    _builderCard = nullptr;
    Dispose();
}

void UIBuilderSkinSelection::SetVisible(bool visible) {
    _canvas->SetEnabled(visible);
}

void UIBuilderSkinSelection::Dispose() {
    _skinSelectionDisposable.Dispose();
    _backButtonDisposable.Dispose();
    _closeButtonDisposable.Dispose();
}

void UIBuilderSkinSelection::OnSkinSelected(const Ref<BuildableSkin>& skin) {
    // An empty selection keeps the look saved last. The card must be there for the save too, which
    // takes the id from it.
    if (!skin || !_builderCard) return;
    if (_builderCardCopy) _builderCardCopy->SetSelectedSkin(skin);
    _builderCard->SetSelectedSkin(skin);
    SaveSelectedSkinToPlayerPref(skin);
}

void UIBuilderSkinSelection::SaveSelectedSkinToPlayerPref(const Ref<BuildableSkin>& skin) const {
    // The key is made from the configuration's id, so cards of one configuration share an entry:
    // an id of desk gives builder_skin_desk.
    PlayerPrefString{"builder_skin_" + _builderCard->GetBuildable()->Configuration()->Id()}.SetValue(skin->Id());
}

}  // namespace paxhaven

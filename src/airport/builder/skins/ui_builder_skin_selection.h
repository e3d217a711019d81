#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class BuildableSkin;
class Button;
class Canvas;
class UIBuildableSkinSelector;
class UIBuilderItem;

/// Over the catalogue: the looks of one card's buildable. The one chosen is the look of the next ones placed, kept on
/// the device for that kind.
class UIBuilderSkinSelection : public Behaviour {
    REFLECTED(UIBuilderSkinSelection, Behaviour);

public:
    /// Shows a copy of the card beside the tiles of its looks.
    void Open(const Ref<UIBuilderItem>& card);
    virtual void Show();
    /// Drops the copy and the subscriptions.
    virtual void Hide();
    virtual void SetVisible(bool visible);
    virtual void Dispose();

private:
    void OnSkinSelected(const Ref<BuildableSkin>& skin);
    void SaveSelectedSkinToPlayerPref(const Ref<BuildableSkin>& skin) const;

    Ref<Button> _backButton;
    Ref<Canvas> _canvas;
    Ref<UIBuilderItem> _cardTemplate;
    Ref<SceneObject> _buildableItemHolder;
    Ref<UIBuildableSkinSelector> _skinSelector;
    Subscription _skinSelectionDisposable, _backButtonDisposable, _closeButtonDisposable;
    Ref<UIBuilderItem> _builderCard, _builderCardCopy;
};

}  // namespace paxhaven

#pragma once

#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class ExpandableListItem;
class Image;

class SubListItem : public UiBehaviour {
    REFLECTED(SubListItem, UiBehaviour);

public:
    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }
};

/// Folds and unfolds the ExpandableListItem above it, and flips its arrow if it has one, yellow while unfolded.
class ListExpanderButton final : public BaseButton {
    REFLECTED(ListExpanderButton, BaseButton);

    void OnClick() override;

    Ref<Image> _arrowImage;
};

/// An entry that unfolds to show its sub-items. Lay it out as a column: its height then follows them.
class ExpandableListItem : public UiBehaviour {
    REFLECTED(ExpandableListItem, UiBehaviour);

public:
    /// Where the sub-items are made.
    const Ref<Transform>& SpawnContainer() const { return _spawnContainer; }
    const std::vector<Ref<SubListItem>>& SubListItems() const { return _subListItems; }
    void AddSubListItem(const Ref<SubListItem>& item) { _subListItems.push_back(item); }
    bool Unfolded() const { return _unfolded; }
    virtual void OnExpandButtonClicked();
    void HideOrShowArrowButton(bool show) { _button->GetSceneObject().SetActive(show); }

private:
    Ref<ListExpanderButton> _button;
    Ref<Transform> _spawnContainer;
    /// Shows only while it is unfolded.
    Ref<SceneObject> _background;
    std::vector<Ref<SubListItem>> _subListItems;
    bool _unfolded = false;
};

}  // namespace paxhaven

#pragma once

#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Image;
class PlayerAirline;
class ScrollRect;
class UIBuildableShowcaseItem;

/// Sums up what an airline's pass can give: its buildables, aircraft and liveries, and the total of each currency.
class UIBuildableShowcasePopup final : public UIPopup {
    REFLECTED(UIBuildableShowcasePopup, UIPopup);

public:
    void Show(const PlayerAirline& airline);

private:
    void SetAirline(const PlayerAirline& airline);
    /// Made if there are not that many yet.
    UIBuildableShowcaseItem& Card(std::size_t index);

    Ref<Image> _airlineLogo;
    Ref<SceneObject> _parent;
    Ref<UIBuildableShowcaseItem> _item;
    Ref<ScrollRect> _scrollView;
    std::vector<Ref<UIBuildableShowcaseItem>> _buildableShowcaseItemList;
};

}  // namespace paxhaven

#include "ui/maintenance/construction_overlay.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

using ConstructionOverlayTest = UiTest;
using ColorState = MaskLayout::ColorState;

// A state that the row has no colour for leaves it in its normal colour, and says which argument was wrong.
TEST_F(ConstructionOverlayTest, ARowOfAnUnknownStateTakesItsNormalColourAndIsRefused) {
    Show(R"(
- name: Row
  components:
    Image: {}
    MaskLayout: { _maskLayout: $self, _normalColor: card, _validateColor: goodSoft, _addMissingEquipmentColor: warningSoft,
                  _disabledColor: track, _speedUpColor: premiumSoft })");
    MaskLayout& mask = *Get<MaskLayout>("Row");
    const Ref<Image> image = Get<Image>("Row");
    mask.SetColor(ColorState::Normal);
    const Color normal = image->GetColor();
    mask.SetColor(ColorState::Special);
    ASSERT_NE(image->GetColor(), normal);
    try {
        mask.SetColor(static_cast<ColorState>(7));
        ADD_FAILURE() << "an unknown state was taken";
    } catch (const std::out_of_range& refused) {
        EXPECT_STREQ(refused.what(), "colorState");
    }
    EXPECT_EQ(image->GetColor(), normal);
}

}  // namespace
}  // namespace paxhaven

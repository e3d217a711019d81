/*
 * Checks that a shop icon changes its sprite when a variable for its experiment arrives. The
 * fixture builds the icon from scene text, Assign adds a variable and Shown reads the sprite's
 * name back. The variables are reached through a static accessor and outlive a test, so the
 * destructor clears them.
 */
#include <gtest/gtest.h>

#include "engine/art/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"
#include "services/backend/backend_client_utils.h"
#include "shop/shop_icon_ab_testing.h"

namespace paxhaven {
namespace {

class ShopIconABTestingTest : public UiTest {
protected:
    ~ShopIconABTestingTest() override { BackendClientUtils::ABTestingVariables().Clear(); }

    void ShowIcon() {
        // The starting sprite is not among _icons, so an icon left alone can be told from one set
        // to index 0 or 1.
        Show(
            "- name: Icon\n"
            "  components:\n"
            "    Image: { _sprite: SP_Icon_Shop }\n"
            "    ShopIconABTesting: { _experimentId: shop_icon, _icons: [SP_Icon_Sell, SP_Icon_ShopBag] }\n");
    }
    static void Assign(const std::string& name, const std::string& value) {
        BackendClientUtils::ABTestingVariables().Add({name, value});
    }
    std::string Shown() const { return Get<Image>("Icon")->GetSprite()->Name(); }
};

TEST_F(ShopIconABTestingTest, TheGroupsIndexPicksTheIconAndAnythingElseLeavesIt) {
    ShowIcon();
    // The cases share one icon, so their order matters: those expected to leave SP_Icon_Shop must
    // precede the first match. The last one, "9", is out of range and keeps the SP_Icon_Sell that
    // "0" chose.
    const struct {
        std::string name, value, shown;
    } cases[] = {
        {"Shop_Icon", "1", "SP_Icon_Shop"},  // the name is matched letter case and all
        {"other", "1", "SP_Icon_Shop"},       {"shop_icon", "2", "SP_Icon_Shop"}, {"shop_icon", "-1", "SP_Icon_Shop"},
        {"shop_icon", "one", "SP_Icon_Shop"}, {"shop_icon", "", "SP_Icon_Shop"},  {"shop_icon", "1", "SP_Icon_ShopBag"},
        {"shop_icon", "0", "SP_Icon_Sell"},   {"shop_icon", "9", "SP_Icon_Sell"},
    };
    for (const auto& [name, value, shown] : cases) {
        Assign(name, value);
        EXPECT_EQ(Shown(), shown) << name << " = " << value;
    }
}

TEST_F(ShopIconABTestingTest, AVariableReadBeforeTheIconStartedIsNotSeen) {
    Assign("shop_icon", "1");
    ShowIcon();
    EXPECT_EQ(Shown(), "SP_Icon_Shop");
    Assign("shop_icon", "0");
    EXPECT_EQ(Shown(), "SP_Icon_Sell");
}

}  // namespace
}  // namespace paxhaven

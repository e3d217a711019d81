/*
 * Boots the game with no live events, writes dollar balances through the currency manager and, two
 * frames after each write, checks the text and colour of the dollar displays found under the UI
 * manager.
 */
#include "ui/hud/ui_currency.h"

#include "economy/wallet/currency.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "support/live_event_start_up.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using UICurrencyTest = LiveEventStartUp;

/// The amounts of the dollar balances that show.
std::vector<Ref<Text>> DollarAmounts() {
    std::vector<Ref<Text>> amounts;
    for (const Ref<UICurrency>& currency :
         UIManager::Instance()->GetSceneObject().GetComponentsInChildren<UICurrency>()) {
        if (currency->GetCurrency()->Type() != CurrencyType::Dollar) continue;
        amounts.push_back(currency->GetSceneObject().Find("amount")->GetComponent<Text>());
    }
    return amounts;
}

// A balance in debt shows in the warning colour, as no healthy one does; once paid back it takes its own colour again.
TEST_F(UICurrencyTest, ADebtShowsInTheWarningColourUntilItIsPaidBack) {
    Boot("[]");
    const std::vector<Ref<Text>> amounts = DollarAmounts();
    ASSERT_FALSE(amounts.empty());
    std::vector<Color> own;
    // Taken before the balance changes, one colour per display at the same index as in amounts,
    // since the displays need not share a colour.
    for (const Ref<Text>& amount : amounts) own.push_back(amount->GetColor());
    const Color bad = Theme::GetColor("bad");
    // If a display already had the warning colour, the debt steps below would pass without any
    // change.
    for (const Color& colour : own) EXPECT_NE(colour, bad);

    // Debts alternate with balances that are not, so each recovery starts from the warning colour;
    // 0 and -1 pin the boundary, where zero is no debt.
    const struct {
        std::int64_t balance;
        bool inDebt;
        std::string shown;
    } cases[] = {{-5500, true, "-5,500"}, {0, false, "0"}, {-1, true, "-1"}, {12000, false, "12,000"}};
    for (const auto& step : cases) {
        CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(step.balance);
        RunFrames(2);
        for (std::size_t each = 0; each < amounts.size(); ++each) {
            EXPECT_EQ(amounts[each]->GetText(), step.shown);
            EXPECT_EQ(amounts[each]->GetColor(), step.inDebt ? bad : own[each]) << step.balance;
        }
    }
}

}  // namespace
}  // namespace paxhaven

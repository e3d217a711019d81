/*
 * Gives the player money, experience or auto-planning tokens, spends money, and checks what the
 * player then holds. Each handler reads its arguments from left to right, so the order of its
 * reads must match the usage text registered with it at the end. Changes go through the wallet
 * managers, and the checks read the same managers back, throwing Failure with the actual value
 * when it is not the expected one.
 */
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "play/command.h"

namespace paxhaven::play {

namespace {

// Throws on an unknown name while the caller is still building its operation, so no money moves.
CurrencyType NextCurrency(Arguments& arguments) {
    const std::string name = arguments.Text();
    const auto type = ParseEnum<CurrencyType>(name);
    if (!type) throw Failure("no currency is called " + name);
    return *type;
}

void Grant(Player&, Arguments& arguments) {
    const int amount = arguments.Integer();
    // Tried before NextCurrency, which would take the word and look it up as a currency.
    if (arguments.Accept("xp")) {
        PlayerLevelManager::Instance()->GrantExperience(amount);
    } else {
        CurrencyManager::AddAmount({FinancialOperationId::BusinessAngelBank, NextCurrency(arguments), amount,
                                    FinancialOperationCategory::Default, true});
    }
}

void Spend(Player&, Arguments& arguments) {
    const int amount = arguments.Integer();
    FinancialOperationUtils::TryExecute(
        {FinancialOperationId::Upgrade, NextCurrency(arguments), amount, FinancialOperationCategory::Default, true});
}

void ExpectBalance(Player&, Arguments& arguments) {
    const int least = arguments.Integer();
    // The upper bound stands before the currency: "5 to 9 xp" gives 5 and 9, while "5 xp" gives 5
    // twice and so asks for exactly 5.
    const int most = arguments.Accept("to") ? arguments.Integer() : least;
    const std::int64_t balance = arguments.Accept("xp") ? PlayerLevelManager::Instance()->CurrentExperience()
                                                        : CurrencyManager::GetAmount(NextCurrency(arguments));
    if (balance < least || balance > most) throw Failure(fmt::format("the balance is {}", balance));
}

void GrantTokens(Player&, Arguments& arguments) {
    ConsumableManager::Grant(ConsumableType::AutoPlanningToken, arguments.Integer(),
                             ConsumableTransactionContext::Reward);
}

void ExpectTokens(Player&, Arguments& arguments) {
    const std::int64_t tokens = ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken);
    if (tokens != arguments.Integer()) throw Failure(fmt::format("the player holds {} tokens", tokens));
}

void ExpectLevel(Player&, Arguments& arguments) {
    const int level = PlayerLevelManager::Instance()->CurrentLevel();
    const int least = arguments.Integer();
    const int most = arguments.Accept("to") ? arguments.Integer() : least;
    // Both ends count as inside: "3 to 5" passes at 3 and at 5. With the bounds reversed, no level
    // passes.
    if (level < least || level > most) throw Failure(fmt::format("the level is {}", level));
}

// Nothing else here names these objects: constructing them is what ties each word to its handler.
const Command grant("grant", "N CURRENCY|xp", "Gives the player money or experience", Grant);
const Command spend("spend", "N CURRENCY", "Pays that much, if the player can afford it", Spend);
const Command expectBalance("expect-balance", "N [to M] CURRENCY|xp",
                            "The player has exactly that much, or from N to M", ExpectBalance);
const Command grantTokens("grant-tokens", "N", "Gives the player that many free auto-planning tokens", GrantTokens);
const Command expectTokens("expect-tokens", "N", "The player holds that many free auto-planning tokens", ExpectTokens);
const Command expectLevel("expect-level", "N [to M]", "The player is at that level, or from N to M", ExpectLevel);

}  // namespace

}  // namespace paxhaven::play

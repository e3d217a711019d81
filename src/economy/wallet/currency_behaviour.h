#pragma once

#include "engine/assets/asset.h"

namespace paxhaven {

struct FinancialOperation;

/// A currency's own way to be added or removed, in place of the wallet's.
class CurrencyBehaviour : public Asset {
    REFLECTED(CurrencyBehaviour, Asset) REFLECT_HERE();

public:
    /// Gives the amount that moved.
    virtual std::int64_t Execute(FinancialOperation& operation, std::string_view packName) const = 0;
};

/// Whether a live event that has a token is running.
bool AreEventTokensEarned();

}  // namespace paxhaven

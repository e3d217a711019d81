#pragma once

#include "economy/wallet/financial_operation_id.h"
#include "engine/assets/asset.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class Sprite;

/// One detail line of a category: an operation id and category, as the finance screens show them once some stored
/// operations are folded onto others (see FinanceDataUtils::Fold).
class FinanceTarget {
    REFLECTED(FinanceTarget);

public:
    LocalizedString Label() const { return LocalizedString::FromKey(_key); }
    FinancialOperationId Id() const { return _id; }
    FinancialOperationCategory Category() const { return _category; }

private:
    std::string _key;
    FinancialOperationId _id{};
    FinancialOperationCategory _category{};
};

/// A row of the finance table that sums its detail lines, which the player may unfold under it.
class FinanceCategoryConfiguration final : public Asset {
    REFLECTED(FinanceCategoryConfiguration, Asset);

public:
    LocalizedString Label() const { return LocalizedString::FromKey(_key); }
    const Ref<Sprite>& Icon() const { return _icon; }
    bool CanExpand() const { return _canExpand; }
    /// Whether its cells are coloured by the sign of their totals.
    bool IsColored() const { return _isColored; }
    /// Two lines of one category are never of the same pair.
    const std::vector<FinanceTarget>& Targets() const { return _targets; }

    void CheckContent(ContentCheck& check) const override;

private:
    std::string _key;
    Ref<Sprite> _icon;
    bool _canExpand = true;
    bool _isColored = true;
    std::vector<FinanceTarget> _targets;
};

/// A heading of the finance table, over its categories.
class FinanceSourceConfiguration final : public Asset {
    REFLECTED(FinanceSourceConfiguration, Asset);

public:
    const std::string& Key() const { return _key; }
    LocalizedString Label() const { return LocalizedString::FromKey(_key); }
    const Ref<Sprite>& Icon() const { return _icon; }
    const std::vector<Ref<FinanceCategoryConfiguration>>& Categories() const { return _categories; }

private:
    std::string _key;
    Ref<Sprite> _icon;
    std::vector<Ref<FinanceCategoryConfiguration>> _categories;
};

/// The sources of the finance table, in the order shown. Their titles and those of their categories are distinct,
/// since the table tells its rows apart by them.
class FinanceArrayConfiguration final : public Asset {
    REFLECTED(FinanceArrayConfiguration, Asset);

public:
    const std::vector<Ref<FinanceSourceConfiguration>>& Sources() const { return _sources; }

    void CheckContent(ContentCheck& check) const override;

private:
    std::vector<Ref<FinanceSourceConfiguration>> _sources;
};

}  // namespace paxhaven

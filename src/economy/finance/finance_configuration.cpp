/*
 * Registers the finance table's configuration types for reflection and checks their content: a
 * category rejects two detail lines with the same operation id and category, and the array rejects
 * a title that occurs twice among its sources and their categories.
 */
#include "economy/finance/finance_configuration.h"

#include <set>

#include "engine/art/sprite.h"
#include "engine/reflect/contexts.h"

namespace paxhaven {

REFLECT(FinanceTarget, _key, _id, _category);
REFLECT(FinanceCategoryConfiguration, _key, _icon, _canExpand, _isColored, _targets);
REFLECT(FinanceSourceConfiguration, _key, _icon, _categories);
REFLECT(FinanceArrayConfiguration, _sources);

void FinanceCategoryConfiguration::CheckContent(ContentCheck& check) const {
    std::set<std::pair<FinancialOperationId, FinancialOperationCategory>> pairs;
    for (const FinanceTarget& target : _targets)
        check.Require(pairs.emplace(target.Id(), target.Category()).second, "two of its lines are of the same pair");
}

void FinanceArrayConfiguration::CheckContent(ContentCheck& check) const {
    // Sources and categories share one set, so a category may not bear the title of a source
    // either, nor that of a category under another source.
    std::set<std::string> titles;
    for (const Ref<FinanceSourceConfiguration>& source : _sources) {
        if (!source) continue;
        check.Require(titles.insert(source->Key()).second, "two of its rows have the title " + source->Key());
        for (const Ref<FinanceCategoryConfiguration>& category : source->Categories()) {
            if (!category) continue;
            const std::string key = category->Label().Key().value_or("");
            check.Require(titles.insert(key).second, "two of its rows have the title " + key);
        }
    }
}

}  // namespace paxhaven

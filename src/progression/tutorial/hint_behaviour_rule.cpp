// The content check's rule for the hints of the tutorial's actions: a hint may set only the options that its kind
// uses. An arrow has a direction but no focus, a highlight animates and focuses but points nowhere, and radar waves
// take none of the three; a value written for an option that the kind ignores is a mistake of the author, while one
// left out keeps its default, whatever it is.

#include <fmt/format.h>
#include "engine/assets/content_check.h"
#include "engine/assets/content_index.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/yaml.h"
#include "engine/reflect/contexts.h"
#include "progression/tutorial/hint_behaviours.h"

namespace paxhaven {
namespace {

constexpr std::string_view kHintAction = "FTUEShowHintAction";

void CheckBehaviour(const Json& written) {
    if (!json::IsMap(written)) return;
    const Json* type = json::Find(written, "type");
    if (!type || !json::IsText(*type)) return;
    const std::optional<ShowHintBehaviourType> kind = ParseEnum<ShowHintBehaviourType>(type->get<std::string>());
    if (!kind) return;
    const ActionBehaviourInfo info{.type = *kind};
    const struct {
        std::string_view option;
        bool used;
    } options[] = {{"animate", info.CanAnimate()}, {"focus", info.CanFocus()}, {"direction", info.HasDirection()}};
    for (const auto& [option, used] : options) {
        const Json* value = json::Find(written, option);
        if (!value || used) continue;
        Log::Error(ContentError(*value, fmt::format("a hint of the kind {} has no {} to set", ToString(*kind), option))
                       .what());
    }
}

/// Every hint action in the description, at any depth, as actions are also written inside other actions.
void CheckHintActions(const Json& description, bool isHintAction) {
    if (json::IsList(description)) {
        json::ForEachItem(description, [](const Json& item) { CheckHintActions(item, false); });
        return;
    }
    if (!json::IsMap(description)) return;
    const Json* type = json::Find(description, "type");
    if (type && json::IsText(*type)) isHintAction = type->get<std::string>() == kHintAction;
    json::ForEachMember(description, [isHintAction](const Json& key, const Json& value) {
        if (isHintAction && json::IsText(key) && key.get<std::string>() == "behaviours" && json::IsList(value)) {
            json::ForEachItem(value, [](const Json& behaviour) { CheckBehaviour(behaviour); });
            return;
        }
        CheckHintActions(value, false);
    });
}

const ContentRule hintsSetOnlyWhatTheirKindUses([] {
    for (const ContentEntry* entry : ContentIndex::All()) {
        const bool isHintAction =
            entry->typeName == kHintAction || (entry->typeName.empty() && entry->defaultTypeName == kHintAction);
        CheckHintActions(entry->Description(), isHintAction);
    }
});

}  // namespace
}  // namespace paxhaven

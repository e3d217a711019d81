#include "app/config/buildables/buildable_view_info.h"

#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(BuildableViewInfo, _nameKey);

void BuildableViewInfo::CheckContent(ContentCheck& check) const {
    check.Require(Translations::Find(_nameKey).has_value(), "the name has no text");
}

}  // namespace paxhaven

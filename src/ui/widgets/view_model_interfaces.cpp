#include "ui/widgets/view_model_interfaces.h"

#include "engine/reflect/reflect.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

SELECTOR(StringSelector, IText, Text);
SELECTOR(StringSelector, ITitle, Title);
SELECTOR(EngineActionSelector, IButtonAction, ButtonAction);

}  // namespace paxhaven

/*
 * Registers a view type's number for reflection.
 */
#include "ui/framework/lists/view_type.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ViewType, _value);

}  // namespace paxhaven

/*
 * Registers the fold button's type; its methods are all inline.
 */
#include "ui/widgets/fold_button.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(FoldButton);

}  // namespace paxhaven

/*
 * Registers a dialog speaker's fields for reflection; only JobIcon is optional.
 */
#include "progression/tutorial/character_info.h"

#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(CharacterInfo, Avatar, NameTerm, JobTitleTerm, OPTIONAL(JobIcon));

}  // namespace paxhaven

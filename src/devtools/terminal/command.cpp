/*
 * Registers the command assets for reflection and makes content checks demand a command's word.
 */
#include "devtools/terminal/command.h"

namespace paxhaven {

REFLECT(Command, _name);
REFLECT(CompletingCommand);
REFLECT(CommandList, Commands);

void Command::CheckContent(ContentCheck& check) const {
    check.Require(!_name.empty(), "a command needs a _name");
}

}  // namespace paxhaven

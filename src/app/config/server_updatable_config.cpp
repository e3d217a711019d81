/*
 * Registers the id for reflection, where derived configs inherit it.
 */
#include "app/config/server_updatable_config.h"

namespace paxhaven {

REFLECT(ServerUpdatableConfig, _id);

}  // namespace paxhaven

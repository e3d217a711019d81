/*
 * Registers both image path lists for reflection; ImagePaths() hands out the production one.
 */
#include "app/config/settings/preloading_config.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(PreloadingConfig, _developmentImagePaths, _productionImagePaths);

}  // namespace paxhaven

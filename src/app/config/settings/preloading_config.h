#pragma once

#include <string>
#include <vector>

#include "app/config/server_updatable_config.h"

namespace paxhaven {

/// The full paths of images worth loading ahead of time.
class PreloadingConfig final : public ServerUpdatableConfig {
    REFLECTED(PreloadingConfig, ServerUpdatableConfig);

public:
    const std::vector<std::string>& ImagePaths() const { return _productionImagePaths; }

private:
    std::vector<std::string> _developmentImagePaths;
    std::vector<std::string> _productionImagePaths;
};

}  // namespace paxhaven

#pragma once

#include <vector>

#include "engine/art/sprite.h"
#include "engine/ui/graphics/image.h"
#include "services/backend/ab_testing_behaviour.h"

namespace paxhaven {

/// Shows on its own image the icon of the player's group: the variable's value is an index into `_icons`. Any other
/// value leaves the icon as it is.
class ShopIconABTesting final : public ABTestingBehaviour {
    REFLECTED(ShopIconABTesting, ABTestingBehaviour);

protected:
    void OnCreate() override;
    void OnABTestingInitialized(const ExperimentVariable& variable) override;

private:
    std::vector<Ref<Sprite>> _icons;
    Ref<Image> _image;
};

}  // namespace paxhaven

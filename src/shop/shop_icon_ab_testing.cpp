/*
 * Turns an experiment's value into a sprite: OnCreate fetches the Image, and
 * OnABTestingInitialized parses the value and swaps the picture.
 */
#include "shop/shop_icon_ab_testing.h"

#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ShopIconABTesting, _icons);

void ShopIconABTesting::OnCreate() {
    ABTestingBehaviour::OnCreate();
    _image = GetComponent<Image>();
}

void ShopIconABTesting::OnABTestingInitialized(const ExperimentVariable& variable) {
    const std::optional<int> index = ParseInt(variable.Value);
    // With three icons, 0 to 2 are used; 3, -1 or text change nothing.
    if (!index || *index < 0 || *index >= static_cast<int>(_icons.size()) || !_image) return;
    _image->SetSprite(_icons[*index]);
}

}  // namespace paxhaven

#include "shop/shop_settings.h"

#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(SelectedShopCategory);
REFLECT(SelectedShopOffer);
REFLECT(ShopSettings, _screenStack, _screenElement, OPTIONAL(_screenLayer), OPTIONAL(_screenLayerToClose),
        _selectedCategory, _categories, OPTIONAL(_planetHubCategories), OPTIONAL(_useMockData),
        OPTIONAL(_mockEventExpirationDate));

}  // namespace paxhaven

#include "planning/shop/ui_contract_service_item.h"

#include "engine/art/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(UIContractServiceItem, _background, _serviceSprite, _warningSprite, OPTIONAL(_text), OPTIONAL(_requirement));

void UIContractServiceItem::SetService(const Ref<Sprite>& icon, const std::string& description,
                                       const std::string& requirement, bool isAvailable, bool hasWarning) {
    _background->SetEnabled(icon && !isAvailable);
    _serviceSprite->SetEnabled(static_cast<bool>(icon));
    _serviceSprite->SetSprite(icon);
    _warningSprite->GetSceneObject().SetActive(icon && hasWarning);
    if (_text) _text->SetText(icon ? description : "");
    if (_requirement) _requirement->SetText(icon ? requirement : "");
}

}  // namespace paxhaven

/*
 * Fills one service row from what SetService is given, and sends clicks on its optional button to
 * the way that SetGoTo stored last. The click is subscribed once at creation and looks up the way
 * when it fires, so SetGoTo may be called again without a new subscription.
 */
#include "planning/shop/ui_contract_service_item.h"

#include "engine/art/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(UIContractServiceItem, _background, _serviceSprite, _warningSprite, OPTIONAL(_text), OPTIONAL(_requirement),
        OPTIONAL(_goTo), OPTIONAL(_goToLabel));

void UIContractServiceItem::OnCreate() {
    if (!_goTo) return;
    _goTo->OnClick()
        .Subscribe([this] {
            if (_go) _go();
        })
        .AddTo(this);
}

void UIContractServiceItem::SetService(const Ref<Sprite>& icon, const std::string& description,
                                       const std::string& requirement, bool isAvailable, bool hasWarning) {
    _background->SetEnabled(icon && !isAvailable);
    _serviceSprite->SetEnabled(static_cast<bool>(icon));
    _serviceSprite->SetSprite(icon);
    _warningSprite->GetSceneObject().SetActive(icon && hasWarning);
    // Both texts are emptied when the icon is missing, so a row used again keeps no words of its
    // former service.
    if (_text) _text->SetText(icon ? description : "");
    if (_requirement) _requirement->SetText(icon ? requirement : "");
}

void UIContractServiceItem::SetGoTo(const std::string& label, std::function<void()> go) {
    if (!_goTo) return;
    _go = std::move(go);
    _goTo->GetSceneObject().SetActive(static_cast<bool>(_go));
    if (_goToLabel) _goToLabel->SetText(label);
}

}  // namespace paxhaven

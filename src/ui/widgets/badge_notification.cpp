/*
 * Switches a badge's whole object and writes its text where it has one.
 */
#include "ui/widgets/badge_notification.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(UIBadgeNotification, OPTIONAL(_text));
REFLECT(UIWindowHeaderNotification);

void UIBadgeNotification::SetVisible(bool visible) {
    // This also runs OnEnable or OnDisable, so listeners are registered only while the badge is
    // active.
    GetSceneObject().SetActive(visible);
}

void UIBadgeNotification::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

}  // namespace paxhaven

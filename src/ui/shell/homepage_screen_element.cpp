#include "ui/shell/homepage_screen_element.h"

#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(HomepageScreenElement);

bool HomepageScreenElement::IsUncovered() const {
    if (!ScreenElement::IsUncovered()) return false;
    // Anywhere in the stack: a scene opened while the HUD was away stands in front of it all the same.
    return std::ranges::none_of(Stack()->Elements(), [](const ElementInformation& entry) {
        return entry.Layer == BoxedEnum(ScreenLayer::Scene) && !entry.Screen->IsCurrentlyInAnimation();
    });
}

}  // namespace paxhaven

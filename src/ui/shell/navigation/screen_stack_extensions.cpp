/*
 * Counts a screen stack's entries by layer, and empties the stack.
 */
#include "ui/shell/navigation/screen_stack_extensions.h"

#include "ui/framework/navigation/screen_stack.h"

namespace paxhaven {

Observable<int> ScreenStackExtensions::OpenedScreenCount(const Ref<ScreenStack>& screenStack,
                                                         std::vector<ScreenLayer> screenLayers) {
    return screenStack->Elements().ObserveCountChanged(true).Select([screenStack, screenLayers] {
        // Recounted over the whole stack each time; an entry counts once even if its layer is
        // listed twice.
        return static_cast<int>(std::ranges::count_if(screenStack->Elements(), [&](const ElementInformation& entry) {
            return std::ranges::any_of(screenLayers,
                                       [&](ScreenLayer layer) { return entry.Layer == BoxedEnum(layer); });
        }));
    });
}

void ScreenStackExtensions::Clear(ScreenStack& screenStack) {
    // The condition does the popping, so the body is empty; any result other than Successful ends
    // the loop.
    while (screenStack.PopLast() == PopLastResult::Successful) {
    }
}

}  // namespace paxhaven

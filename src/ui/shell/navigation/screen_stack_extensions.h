#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/observable.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class ScreenStack;

namespace ScreenStackExtensions {

/// The number of entries on those layers: at once, then whenever the size of the stack changes.
Observable<int> OpenedScreenCount(const Ref<ScreenStack>& screenStack, std::vector<ScreenLayer> screenLayers);
/// Pops entries until none is left or one refuses.
void Clear(ScreenStack& screenStack);

}  // namespace ScreenStackExtensions

}  // namespace paxhaven

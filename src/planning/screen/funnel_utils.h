#pragma once

#include "engine/core/ref.h"

namespace paxhaven {

class Component;
class FunnelUISelectableReference;

/// Hands a tutorial's reference to the control of a recycled row, so that a step can point at one given row. A row
/// whose object lacks the wrapper is left alone, with a warning naming it.
namespace FunnelUtils {

void InitializeFunnelUIButtonIfNeeded(const Component& component, const Ref<FunnelUISelectableReference>& reference);
void InitializeFunnelUIToggleIfNeeded(const Component& component, const Ref<FunnelUISelectableReference>& reference);

}  // namespace FunnelUtils

}  // namespace paxhaven

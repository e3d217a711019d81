#pragma once

namespace paxhaven {

class BuildableConfiguration;

/// Opens the builder on that buildable's card, in its category and sub-category, switching to its side of the airport
/// first if it has to. No tutorial starts meanwhile, nor on the opening itself.
void OpenBuilderOnItem(const BuildableConfiguration& buildable);

}  // namespace paxhaven

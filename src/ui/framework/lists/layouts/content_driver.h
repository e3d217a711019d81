#pragma once

namespace paxhaven {

class Layout;

namespace ContentDriver {

/// Anchors the content of a layout's scroll rect as the layout's arithmetic needs it, lets it scroll on the expanding
/// axis alone, and turns the bar of that axis along it.
void UpdateContent(const Layout& layout);

}  // namespace ContentDriver

}  // namespace paxhaven

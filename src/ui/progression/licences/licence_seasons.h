#pragma once

namespace paxhaven {

class LicenceScreenLicenceData;

/// A service that only the vehicles of a live event bring belongs to that event: while none of those events runs,
/// nothing can be done for its licence, which the licence screen and its badges then leave out, as the depots leave
/// out the vehicles.
bool BelongsToAnEventThatIsOver(const LicenceScreenLicenceData& data);

}  // namespace paxhaven

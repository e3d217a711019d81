#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace paxhaven {

class Sprite;

ENUM(HaulType, ShortHaul, MediumHaul, LongHaul, GeneralAviation);
/// All is the three commercial hauls.
FLAGS_ENUM(HaulTypeMask, None = 0, ShortHaul = 1, MediumHaul = 2, LongHaul = 4, GeneralAviation = 8, All = 7);
/// The hauls that an airline flies.
FLAGS_ENUM(HaulTypeFlags, Short = 2, Medium = 4, Long = 8, ShortAndMedium = 6, MediumAndLong = 12, ShortAndLong = 10,
           All = 14);

inline constexpr std::array kCommercialHauls = {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul};

/// General aviation has neither icon nor name: it gives an empty one.
namespace HaulTypeExtensions {

Ref<Sprite> GetIcon(HaulType haul);
Ref<Sprite> GetIcon(HaulTypeFlags hauls);
Ref<Sprite> GetRampIcon(HaulType haul);

std::string ToLocalizedString(HaulType haul);
/// Empty for more than one haul.
std::string ToLocalizedString(HaulTypeFlags hauls);
/// "Short haul or medium haul".
std::string ToLocalizedString(HaulTypeMask hauls);
std::string ToLocalizedShortString(HaulType haul);
/// "SH", "MH", "LH" or "GA".
std::string ToShortId(HaulType haul);

/// Whether the current airport serves it.
bool IsAvailable(HaulType haul);
constexpr HaulTypeMask ToMask(HaulType haul) {
    return static_cast<HaulTypeMask>(1 << static_cast<int>(haul));
}
constexpr bool IsInMask(HaulType haul, HaulTypeMask mask) {
    return HasFlag(mask, ToMask(haul));
}
/// Throws std::out_of_range for general aviation.
HaulTypeFlags ToFlag(HaulType haul);

}  // namespace HaulTypeExtensions

}  // namespace paxhaven

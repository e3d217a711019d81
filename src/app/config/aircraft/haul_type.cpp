/*
 * Maps a haul, or a set of hauls, to its icon, its text and its flag. The icon and text lookups
 * for a single haul test for the commercial ones first, and the lookups for sets walk
 * kCommercialHauls in order. The two set types are not interchangeable: short haul is bit value 1
 * in HaulTypeMask but 2 in HaulTypeFlags.
 */
#include "app/config/aircraft/haul_type.h"

#include "app/config/airport_data.h"
#include "app/config/config_images.h"
#include "app/startup/airport.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/text/text_builders.h"

namespace paxhaven {

namespace HaulTypeExtensions {
namespace {

bool IsCommercial(HaulType haul) {
    return std::ranges::count(kCommercialHauls, haul) > 0;
}

}  // namespace

Ref<Sprite> GetIcon(HaulType haul) {
    return UiIconNamed(IsCommercial(haul) ? "SP_Icon_Aircraft" + ToShortId(haul) : "");
}

Ref<Sprite> GetIcon(HaulTypeFlags hauls) {
    std::string name = "SP_Icon_Aircraft";
    for (const HaulType haul : kCommercialHauls) {
        // A set of exactly one haul takes the single icon, whose name has no underscore:
        // SP_Icon_AircraftMH. Short and medium together build SP_Icon_Aircraft_SH_MH.
        if (hauls == ToFlag(haul)) return GetIcon(haul);
        if (HasFlag(hauls, ToFlag(haul))) name += "_" + ToShortId(haul);
    }
    // The name is used only for a set that has a flag and none outside All.
    return UiIconNamed(hauls != HaulTypeFlags{} && HasFlag(HaulTypeFlags::All, hauls) ? name : "");
}

Ref<Sprite> GetRampIcon(HaulType haul) {
    return UiIconNamed(IsCommercial(haul) ? "SP_Icon_Ramp_" + ToShortId(haul) : "");
}

std::string ToLocalizedString(HaulType haul) {
    return IsCommercial(haul) ? Translations::Translate("Config/AircraftTypes/" + ToString(haul)) : "";
}

std::string ToLocalizedString(HaulTypeFlags hauls) {
    // The projection turns each haul into its flag, so only an exact match counts: 6 equals none
    // of 2, 4 and 8 and gives an empty text.
    const auto only = std::ranges::find(kCommercialHauls, hauls, &ToFlag);
    return only == kCommercialHauls.end() ? "" : ToLocalizedString(*only);
}

std::string ToLocalizedString(HaulTypeMask hauls) {
    std::vector<std::string> names;
    for (const HaulType haul : kCommercialHauls) {
        if (IsInMask(haul, hauls)) names.push_back(ToLocalizedString(haul));
    }
    return Utils::JoinWithLocalizedOr(names);
}

std::string ToLocalizedShortString(HaulType haul) {
    return IsCommercial(haul) ? Translations::Translate("Config/AircraftTypes/" + ToShortId(haul)) : "";
}

std::string ToShortId(HaulType haul) {
    switch (haul) {
        case HaulType::ShortHaul: return "SH";
        case HaulType::MediumHaul: return "MH";
        case HaulType::LongHaul: return "LH";
        case HaulType::GeneralAviation: return "GA";
    }
    throw std::out_of_range("haulType");
}

bool IsAvailable(HaulType haul) {
    return std::ranges::count(Airport::Current()->HaulTypes(), haul) > 0;
}

HaulTypeFlags ToFlag(HaulType haul) {
    if (!IsCommercial(haul)) throw std::out_of_range("haulType");
    // Relies on the order of HaulType: long haul, at position 2, becomes 2 << 2 = 8.
    return static_cast<HaulTypeFlags>(2 << static_cast<int>(haul));
}

}  // namespace HaulTypeExtensions

}  // namespace paxhaven

/*
 * Sorts the builder's categories into interior and exterior, lists the subcategories under each,
 * and builds the translation keys for the names of both. The sorting leans on the order in which
 * the categories are declared, while the subcategories are spelled out case by case.
 */
#include "app/config/buildables/buildable_category.h"

#include "engine/locale/translations.h"

namespace paxhaven {

bool EnumHelper::IsInteriorCategory(BuildableCategory category) {
    using enum BuildableCategory;
    // The range covers TerminalService, DutyFree, PaxManagement and Decoration, so a category
    // declared between them becomes interior too. Worksite stands outside the range and is named
    // on its own.
    return (category >= TerminalService && category <= Decoration) || category == Worksite;
}

bool EnumHelper::IsExteriorCategory(BuildableCategory category) {
    // Whatever is neither None nor interior lands here, including TerminalExpansion and a category
    // added later.
    return category != BuildableCategory::None && !IsInteriorCategory(category);
}

std::vector<BuildableSubCategory> EnumHelper::SubCategoriesOf(BuildableCategory category) {
    using enum BuildableSubCategory;
    // The cases are qualified because names such as Security and Worksite exist in both
    // enumerations and here mean the subcategory when they stand alone. Without a default,
    // compilers can warn of a category left out.
    switch (category) {
        case BuildableCategory::TerminalService: return {CheckIn, Boarding, Security, Baggage, Staff};
        case BuildableCategory::DutyFree: return {Shop, Restaurant, Fashion, Luxury};
        case BuildableCategory::PaxManagement: return {Information, Comfort, Leisure, PaxService, Facilities};
        case BuildableCategory::Decoration: return {Plant, Art, Entertainment, Floor};
        case BuildableCategory::Worksite: return {Worksite};
        case BuildableCategory::Tarmac:
            return {Ramp, TaxiwayAndRunway, AirTrafficControl, AirlineComfort, AirlineBuilding};
        case BuildableCategory::Service:
            return {Inspection, Fuel, Catering, WaterAndSewage, Cargo, ChristmasFactory, CabinCleaning};
        case BuildableCategory::Security: return {Firefighter, Police};
        case BuildableCategory::Public: return {Parking, Administration, Transport, Hotel};
        case BuildableCategory::WorksiteExterior: return {WorksiteExterior};
        case BuildableCategory::None:
        case BuildableCategory::TerminalExpansion: break;
    }
    return {};
}

std::string EnumHelper::ToLocalizedString(BuildableCategory category) {
    // The key ends in the enumerator's own name, as in UI/BuilderUI/BuildableCategory/Tarmac, so
    // renaming one also changes the key it needs.
    return Translations::Translate(BuilderCategoryLocalizationPath + ToString(category));
}

std::string EnumHelper::ToLocalizedString(BuildableSubCategory subCategory) {
    return Translations::Translate(BuilderSubCategoryLocalizationPath + ToString(subCategory));
}

}  // namespace paxhaven

/*
 * Names the icons that texts can show and gives shortcuts for the common ones. Each shortcut
 * passes its number to ToSpriteTag, which makes the tag.
 */
#pragma once

namespace paxhaven {

// Declared without its values, which is enough for a parameter. The underlying type is int, and
// the full definition has to agree.
enum class CurrencyType;

namespace TextIconSheetExtensions {

/// The tag that shows an icon of TextIconSheet inside a text; with `color`, in the text's colour.
std::string ToSpriteTag(int spriteKey, bool color = true);

}  // namespace TextIconSheetExtensions

/// The numbers of the pictures in art/sheets/text_sprites.
struct TextIconSheet {
    // Unscoped, so that a name converts to the int that ToSpriteTag takes. Each value is written
    // out because it must match a picture; inserting a name does not shift the others.
    enum : int {
        Dollar = 0,
        HardCurrency = 1,
        Flight = 2,
        Fuel = 3,
        ArrowDown = 4,
        ArrowUp = 5,
        Star = 6,
        Inspection = 7,
        Catering = 8,
        // A second name for picture 8, so a switch cannot have a case for both.
        CateringServices = 8,
        FuelTruck = 9,
        CateringTruck = 10,
        Pax = 11,
        Experience = 12,
        AirlineToken = 13,
        Data = 14,
        InspectionCar = 15,
        Aircraft = 16,
        MaintenanceAgent = 17,
        GenericTruck = 18,
        Inventory = 19,
        Delivery = 20,
        // Shares picture 20 with Delivery.
        Deliverer = 20,
        Worker = 21,
        Timer = 22,
        Ad = 23,
        ConstructToken = 24,
        Relationship = 25,
        // The numbers jump from 25 to 33; those between have no name here.
        EventToken = 33,
        Blueprint = 36,
        Buildable = 37,
        Luggage = 38,
        LuggageLoad = 39,
        LuggageUnload = 40,
        ChristmasFactory = 41,
        FLTravelCard = 44,
        FLCoin = 45,
        AirportToken = 46,
        ApronArea = 47,
        Decoration = 48,
        DutyFree = 49,
        PaxManagement = 50,
        Public = 51,
        Security = 52,
        Services = 53,
        TerminalService = 54,
        Brush = 55,
        Wip = 57,
        Garbage = 59,
        SkipTime = 60,
        SignedContract = 61,
    };

    // The colour argument is left at its default, so this gives sprite=0 and tint=1.
    static std::string GetDollarSpriteTag() { return TextIconSheetExtensions::ToSpriteTag(Dollar); }
    static std::string GetHardCurrencySpriteTag() { return TextIconSheetExtensions::ToSpriteTag(HardCurrency); }
    static std::string GetExperienceSpriteTag() { return TextIconSheetExtensions::ToSpriteTag(Experience); }
    static std::string ArrowDownSpriteTag() { return TextIconSheetExtensions::ToSpriteTag(ArrowDown); }
    static std::string ArrowUpSpriteTag() { return TextIconSheetExtensions::ToSpriteTag(ArrowUp); }
    /// Logs a currency that has no icon, and gives an empty text.
    static std::string GetCurrencySpriteTag(CurrencyType type);
};

}  // namespace paxhaven

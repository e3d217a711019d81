#pragma once

namespace paxhaven {

/// The features and windows whose first use is remembered in the save.
struct FeatureIds {
    static constexpr char RepairAllId[] = "repair_all";
    static constexpr char TrackRecordDetailsId[] = "track_record_contract_details";
    static constexpr char FinanceWindowId[] = "finance_window";
    static constexpr char AirportWindowId[] = "airport_window";
    static constexpr char TerminalWindowId[] = "terminal_window";
    static constexpr char PlayerProfileWindowId[] = "player_profile_window";
    static constexpr char UnlockAirlineWindowId[] = "unlock_airline_window";
    static constexpr char ShopWindowId[] = "shop_window";
    static constexpr char PaxOverviewWindowId[] = "pax_overview_window";
};

}  // namespace paxhaven

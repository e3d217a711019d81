#pragma once

#include <map>

#include "save/gateway/save_table.h"

namespace paxhaven {

struct CurrencyRow {
    REFLECTED(CurrencyRow);

    std::string Id;
    std::int64_t Value = 0;
    /// None for a currency that all airports share.
    std::optional<int> AirportId;
};

struct ConsumableRow {
    REFLECTED(ConsumableRow);

    std::string Id;
    std::int64_t Amount = 0;
    /// None for a consumable that all airports share.
    std::optional<int> AirportId;
};

/// The amounts in the wallet. An update of a row that the file lacks changes nothing.
class CurrencyTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateCurrencyTable();
    /// Adds those of a new airport's rows that the file lacks, each with an amount of 0.
    void InitPlayerCurrencies(const std::vector<CurrencyRow>& rows);
    /// The current airport's rows and the shared ones.
    std::vector<CurrencyRow> FetchCurrencies() const;
    /// Sets the wallet to those rows.
    void RestoreCurrencies() const;
    /// The first amount of each currency, whatever its airport. It also reads files from before there were several.
    std::map<std::string, std::int64_t> GetCurrencies() const;
    /// Of a currency that is kept by airport; 0 without a row.
    std::int64_t RequestAmountForAirport(const std::string& currencyId, int airportId) const;

    void UpdateCurrency(const CurrencyRow& row, RefreshEngineDate refresh = RefreshEngineDate::Yes);
    /// For the catch-up: it bypasses the write path.
    void UpdatePlayerCurrencies(const std::vector<CurrencyRow>& rows);
    /// For upgrades: inserts the rows as they are.
    void SavePlayerCurrencies(const std::vector<CurrencyRow>& rows);
    void AddCurrencyToOtherAirports(const std::string& currencyId, std::int64_t amount, int currentAirportId);
    /// The same, and each of those airports' finances say so, dated by that airport's own clock: the dollars that an
    /// airport holds are those that its operations add up to.
    void AddCurrencyToOtherAirports(const std::string& currencyId, std::int64_t amount, int currentAirportId,
                                    const std::string& operationId, const std::string& category);
};

class ConsumableTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateConsumableTable();
    /// Adds those of a new airport's rows that the file lacks.
    void InitPlayerConsumables(const std::vector<ConsumableRow>& rows);
    /// The current airport's rows and the shared ones.
    std::vector<ConsumableRow> FetchConsumables() const;
    /// Sets the consumables to those rows, which writes each amount back.
    void RestoreConsumable() const;
    void UpdateConsumable(const ConsumableRow& row, RefreshEngineDate refresh = RefreshEngineDate::No);
};

}  // namespace paxhaven

/*
 * Builds a flight that is neither commercial nor light and hands it to five functions that work
 * out what a flight needs. Each must throw an exception whose text names its own need, so the
 * message alone tells which calculation met the odd flight.
 */
#include "airlines/flights/flight.h"
#include "simulation/running_game_test.h"
#include "simulation/utils/flight_extensions.h"

namespace paxhaven {
namespace {

// A flight of neither kind that the game flies.
class UnmanagedFlight final : public IFlight {
public:
    UnmanagedFlight() : IFlight("ramp", 0) {}
    // Throws rather than returning a model, so a function that read the aircraft before checking
    // the kind of flight would end with this text and fail the comparison.
    const IAircraftModel& Model() const override { throw std::logic_error("no model"); }
    std::string GetContractId() const override { return {}; }
    std::string ContractorName() const override { return {}; }
    int GetTakeOffPayment() const override { return 0; }

private:
    void UpdateTimes() override {}
};

class FlightNeeds : public RunningGameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(FlightNeeds, AFlightNeitherCommercialNorLightIsRefusedByEveryNeedByName) {
    const UnmanagedFlight flight;
    const struct {
        int (*need)(const IFlight&);
        const char* message;
    } cases[] = {
        {FlightExtensions::FuelNeeded, "Fuel needed - Unmanaged flight type"},
        {FlightExtensions::CateringNeeded, "Catering needed - Unmanaged flight type"},
        {FlightExtensions::LuggageCount, "Luggage needed - Unmanaged flight type"},
        {FlightExtensions::GiftCount, "Gift needed - Unmanaged flight type"},
        {FlightExtensions::GarbageCount, "Garbage count - Unmanaged flight type"},
    };
    for (const auto& [need, message] : cases) {
        try {
            need(flight);
            // Reached only when the function returns normally. Without it, a need answered with a
            // number would pass unnoticed.
            ADD_FAILURE() << message << ": no failure";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace paxhaven

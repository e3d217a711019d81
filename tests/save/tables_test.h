#pragma once

#include "save/gateway_test.h"

namespace paxhaven {

/// Two airports, 2 and then 1, which is in play.
class TablesTest : public GatewayTest {
protected:
    TablesTest() {
        Enter(2);
        Enter(1);
    }

    /// A generated contract with nothing but its id and airport.
    static void AddContract(const std::string& id, int airportId) {
        Db().Write({"INSERT INTO contract VALUES (?, 'g', 'a', 'm', 'Charter', 'AM', 1, 0, 0, 0, 0, 0, '', '', ?)", id,
                    airportId});
    }
};

}  // namespace paxhaven

#pragma once

#include "datastores/sql/database.h"

namespace paxhaven {

/// One change that an older save needs. It keeps no state.
class IMigration {
public:
    virtual ~IMigration() = default;
    virtual void Execute(Database& database) = 0;
};

/// A migration whose whole work is its Execute.
#define PAXHAVEN_MIGRATION(Name)                   \
    class Name final : public IMigration {         \
    public:                                        \
        void Execute(Database& database) override; \
    }

}  // namespace paxhaven

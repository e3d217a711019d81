#pragma once

#include <cstdint>

#include "engine/assets/asset.h"

namespace paxhaven {

/// A view type that templates and adapters share by name.
class ViewType final : public Asset {
    REFLECTED(ViewType, Asset);

public:
    std::uint32_t Value() const { return _value; }

private:
    std::uint32_t _value = 0;
};

}  // namespace paxhaven

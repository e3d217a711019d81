#pragma once

#include "engine/core/function.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

struct IText {
    std::string Text;
    bool operator==(const IText&) const = default;
};

struct ITitle {
    LocalizedString Title;
    bool operator==(const ITitle&) const = default;
};

struct IButtonAction {
    Action ButtonAction;
    bool operator==(const IButtonAction&) const = default;
};

}  // namespace paxhaven

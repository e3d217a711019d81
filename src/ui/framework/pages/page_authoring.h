#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace paxhaven {

/// A list of keys for the authors of pages, such as the item types that a page may use.
class ListKeyStringValues final : public Asset {
    REFLECTED(ListKeyStringValues, Asset);

public:
    const std::vector<std::string>& Keys() const { return _keys; }

private:
    std::vector<std::string> _keys;
};

/// Values by key for the authors of pages. Each key should be written once: the content check refuses a key written
/// twice, and where one is, the later entry stands.
class ParameterStringValueByStringKeys final : public Asset {
    REFLECTED(ParameterStringValueByStringKeys, Asset);

public:
    struct ParameterEntry {
        REFLECTED(ParameterEntry);

    public:
        std::string Key;
        std::vector<std::string> Values;
    };

    /// Built on first use.
    const std::map<std::string, std::vector<std::string>>& Parameters() const;
    const std::vector<ParameterEntry>& Entries() const { return _entries; }
    /// Whether no two entries share a key.
    bool KeysAreUnique() const;

private:
    void CheckContent(ContentCheck& check) const override;

    std::vector<ParameterEntry> _entries;
    mutable std::optional<std::map<std::string, std::vector<std::string>>> _parameters;
};

}  // namespace paxhaven

#pragma once

#include "devtools/terminal/command.h"

namespace paxhaven {

class Airline;
class BuildableConfiguration;
class Livery;

/// Lists content by id and unlocks it without playing for it: `N list [search]`, `N unlock [id]`.
class BaseUnlockCommand : public CompletingCommand {
    REFLECTED(BaseUnlockCommand, CompletingCommand);

public:
    static constexpr char ListOption[] = "list";
    static constexpr char UnlockOption[] = "unlock";
    static constexpr int SuggestionWrongInputMaxAmount = 10;
    static constexpr char SuggestionWrongInputHeadSentence[] = "Maybe you meant:\n";

    void Process(CommandArguments arguments) override;
    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
    const std::vector<std::string>& Options() const { return _options; }

    /// An empty search matches everything; otherwise a value starting with or holding the search in any case, or
    /// one close to it.
    static bool Matches(std::string_view value, std::string_view search);

protected:
    BaseUnlockCommand() = default;

    virtual void ProcessDisplayList(std::string_view search) = 0;
    virtual void ProcessUnlockAll() = 0;
    virtual void ProcessUnlock(std::string_view id) = 0;
    /// Appends the ids that match, up to `limit` results in all.
    virtual void GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const = 0;

    /// After an id was not found: the ids it may have meant.
    void NotFoundDisplaySuggestions(std::string_view search);
    void WarnHelp() const;
    /// Unlocks the airline that `what` belongs to in the current airport, if it is locked there.
    static void UnlockAirlineIfNeeded(const Airline& airline, std::string_view what);
    static void WarnLevelIfBelow(int level);

private:
    std::vector<std::string> _options{ListOption, UnlockOption};
    std::vector<std::string> _suggestions;
};

/// The buildables' blueprints.
class BuildableCommand final : public BaseUnlockCommand {
    REFLECTED(BuildableCommand, BaseUnlockCommand);

public:
    static constexpr char InteriorArgument[] = "interior";
    static constexpr char ExteriorArgument[] = "exterior";

    std::string Help() const override;

private:
    void ProcessDisplayList(std::string_view search) override;
    void ProcessUnlockAll() override;
    void ProcessUnlock(std::string_view id) override;
    void GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const override;
};

/// The buildables' other looks, with their blueprints.
class BuildableSkinCommand final : public BaseUnlockCommand {
    REFLECTED(BuildableSkinCommand, BaseUnlockCommand);

public:
    std::string Help() const override;
    void Process(CommandArguments arguments) override;

private:
    void ProcessDisplayList(std::string_view search) override;
    void ProcessUnlockAll() override;
    void ProcessUnlock(std::string_view id) override;
    void ProcessUnlockSkin(std::string_view buildableId, std::string_view skinId);
    void GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const override;
};

/// The aircraft's liveries.
class LiveryCommand final : public BaseUnlockCommand {
    REFLECTED(LiveryCommand, BaseUnlockCommand);

public:
    std::string Help() const override;

private:
    void ProcessDisplayList(std::string_view search) override;
    void ProcessUnlockAll() override;
    void ProcessUnlock(std::string_view id) override;
    void GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const override;
    /// Whether the livery is now the player's.
    static bool UnlockOne(const Ref<Livery>& livery);
};

}  // namespace paxhaven

/*
 * Declares one display class per kind of reward, each answering the same questions about a piece
 * of content: its title, its icon, its tooltip and its RewardType. The content is passed into each
 * call, and an empty optional or a null sprite means that there is nothing to show. Virtual
 * inheritance lets a class that derives from one of these and from another IRewardContentDisplay
 * branch share a single base. The protected lookups are there for such derived classes, so that
 * they find the same object as the title does.
 */
#pragma once

#include "ui/rewards/content/reward_content.h"

namespace paxhaven {

// These types are only named in Ref results and reference parameters here, so declarations are
// enough. Code that uses the returned object has to include its own header.
class AircraftModel;
class Airline;
class AirportData;
class BuildableConfiguration;
class BuildableSkin;
class CurrencyInfo;
class Livery;
class RecurringRewardConfiguration;

/// The displays of each kind of reward content. None holds state: RewardUtils keeps one of each, and the shop's
/// displays derive from them.

class CurrencyRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    // Empty when the id names no currency. The base amount is ignored by the titles of all
    // displays declared here; they use the content's own amount where they show one.
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Currency; }

protected:
    /// The wallet's currency of that id.
    static Ref<CurrencyInfo> GetCurrencyInfo(const RewardContentBase& content);
};

// Its title, icon and tooltip are the same for any id, and only the amount changes the title. It
// reports itself as InsideWorker, while the worker display below is OutsideWorker.
class DelivererRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::InsideWorker; }
};

// Built like the deliverer display, with its own text, icon and reward type.
class WorkerRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::OutsideWorker; }
};

// Title, icon and tooltip all start from GetBuildable, so a derived class that finds its buildable
// in another way needs to override only that method and the reward type.
class BuildableRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Buildable; }

    /// The tinted text picture of its category; none for the outside and for worksites. Throws std::out_of_range
    /// for a category that is none of the game's.
    static std::optional<std::string> GetBuildableSpriteAtlas(const BuildableConfiguration& buildable);

protected:
    // Virtual, unlike the other lookups here, because blueprints replace it. The result is null,
    // after a log entry, when no buildable has the id.
    virtual Ref<BuildableConfiguration> GetBuildable(const RewardContentBase& content) const;
};

/// Its id is that of a blueprint, which names the buildable that it opens.
class BlueprintRewardContentDisplay : public BuildableRewardContentDisplay {
public:
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Blueprint; }

protected:
    // Matches the id against the blueprint of each buildable instead of the buildable's own id.
    Ref<BuildableConfiguration> GetBuildable(const RewardContentBase& content) const override;
};

/// Its id is that of a livery of the model.
class AircraftRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::AircraftModel; }

protected:
    // Null for an unknown livery and also for a livery that has no model.
    static Ref<AircraftModel> GetAircraftModel(const RewardContentBase& content);
};

// Its icon is the sprite that aircraft liveries use too, so it shows even for an unknown skin;
// title and tooltip need the skin to be found.
class BuildableSkinRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::BuildableSkin; }

protected:
    static Ref<BuildableSkin> GetBuildableSkin(const RewardContentBase& content);
};

// Title and tooltip need both the livery and its aircraft model: the title joins their two names,
// and the tooltip is the model's description.
class LiveryRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::AircraftLivery; }

protected:
    static Ref<Livery> GetAircraftLivery(const RewardContentBase& content);
};

// Also the base of the two pass displays, which replace the title and keep the airline's logo and
// description.
class AirlineRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    // The pass displays inherit this, so they report Airline as well and can't be told from an
    // airline by their reward type.
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Airline; }

protected:
    static Ref<Airline> GetAirline(const RewardContentBase& content);
};

/// Ranks of an airline's pass: shown as the airline.
class AirlinePassRankRewardContentDisplay : public AirlineRewardContentDisplay {
public:
    // Shows the number of ranks from the amount, but only if the airline exists.
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
};

/// Segments of an airline's pass beyond the one that the player stands in.
class AirlinePassSegmentRewardContentDisplay : public AirlineRewardContentDisplay {
public:
    // Shows the first and last rank that the segments cover. The result depends on the player's
    // progress at the time of the call, so it can change between calls, and it is empty when the
    // segments would run past the end of the pass.
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
};

// Title, icon and tooltip all come from the airport's data and are missing together when the id is
// unknown.
class AirportRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Airport; }

protected:
    static Ref<AirportData> GetAirport(const RewardContentBase& content);
};

class SkipTimeRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::SkipTime; }
};

/// A subscription that pays a currency each period.
class RecurringRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    /// Throws std::out_of_range for a period other than a day, a week or a month.
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    // The icon of the currency that is paid; null if the configuration or its currency is missing.
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::RecurringReward; }

protected:
    // Null while there is no recurring reward manager, as well as for an id that it doesn't know.
    static Ref<RecurringRewardConfiguration> GetRecurringRewardConfiguration(const RewardContentBase& content);
    static Ref<CurrencyInfo> GetRecurringRewardCurrencyInfo(const RecurringRewardConfiguration& configuration);
};

/// Its id is that of a worksite of the current airport, which the player can be taken to.
class WorksiteRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    // May finish after it returns, since it can have to wait for a change of view and then delays
    // the selection. A worksite that isn't in the scene is only logged.
    void RedirectAction(const RewardContentBase& content) const override;
    bool HasRedirectAction() const override { return true; }
    // The same type as an ordinary buildable, so the reward type alone doesn't tell a worksite
    // from one.
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Buildable; }

protected:
    static Ref<BuildableConfiguration> GetWorksite(const RewardContentBase& content);
};

}  // namespace paxhaven

/*
 * Turns an airline's pass into a scrollable list of rank and segment rows, and handles collecting
 * a rank's reward. The models work out their status from the pass and the save when they are made;
 * the factory turns them into rows, and the adapter keeps the models and rebuilds the rows on each
 * refresh. The factory reads its segment header templates from shared static strings, so these
 * must be set before rows are built. A second path draws one rank as a card of its own, with its
 * own model and its own collecting. Both paths mark a reward as collected before granting it, then
 * report the event, generate contracts for an aircraft model and open the popup.
 */
#include "airlines/unlock/airline_pass_list.h"

#include <algorithm>

#include "airlines/generation/contract_generation.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/art/sprite_sheet.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/remote/content_bucket.h"
#include "progression/objectives/airline_objective_data.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "save/rows/airline_rows.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "shop/screens/shop_tooltips.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/rewards/airline_pass_segment_details.h"
#include "ui/rewards/content/reward_content.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(S3AirlinePassImageUrl, _lockedSegmentHeaderImageUrl, _readyToCollectSegmentHeaderImageUrl);
REFLECT(AirlinePassSegmentAirportBinder, _airportSlots);
REFLECT(AirlinePassRankItem, _rewardBackground, _otherRawImage, _buildableImage, _otherImage, _iconImage, _itemContour,
        _sliderHandle, _rankContour, _rewardText, _rankTitle, _xpNeededText, _rankText, _slider, _gift,
        _footerAirlineLocked, _footerAirlineUnlocked, _footerReadyToCollect, _footerCollected, _collectButton,
        OPTIONAL(_collectedColor), OPTIONAL(_defaultColor), OPTIONAL(_defaultContourColor), OPTIONAL(_yellowColor));
REFLECT(AirlinePassAdapter, _lockedRank, _notCollectableRank, _collectableRank, _collectedRank, _lockedSegment,
        OPTIONAL(_s3AirlinePassImageUrl));

namespace {

// Reads the saved table on each call, so the result reflects the airports unlocked at that moment.
// These are database ids, not the text ids that OffersAirline takes.
std::vector<int> OwnedAirportIds() {
    std::vector<int> ids;
    for (const AirportRow& row : Saved<AirportTables>().FetchUnlockedAirports()) ids.push_back(row.AirportId);
    return ids;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Takes the airport's text id, as AirportData::Id() gives it. Null entries in the airline list are
// skipped rather than dereferenced.
bool OffersAirline(const std::string& airportId, const std::string& airlineId) {
    return std::ranges::any_of(GameData::GetUnlockableAirlinesByAirport(airportId),
                               [&](const Ref<Airline>& each) { return each && each->Id() == airlineId; });
}

Ref<Sprite> Icon(const char* sheet, const char* name) {
    return SpriteSheet::FindSprite(std::string(sheet) + "/" + name);
}

std::string Separated(std::int64_t value) {
    return Format("{0:n0}", value);
}

// For a currency reward the name is that of the currency itself, so that analytics can tell one
// currency from another; other rewards give their reward type.
std::string RewardTypeText(const Reward& reward) {
    if (reward.Type() == RewardType::Currency)
        return ToString(static_cast<const CurrencyReward&>(reward).GetCurrencyInfo()->Type());
    return ToString(reward.Type());
}

/// The pictures and the amount of a rank, by the kind of its reward.
void FillReward(AirlinePassRankViewModel& row, const Reward& reward) {
    const RewardType type = reward.Type();
    // This relies on the order of the RewardType enum: whatever is declared after FLCurrencyReward
    // is refused here, before the row is touched. The default case below catches a type inside the
    // range that has no case of its own. A new type therefore needs both its place in the enum and
    // a case here.
    if (type > RewardType::FLCurrencyReward)
        throw std::out_of_range("Could not show a pass reward of type " + ToString(type));
    // An amount that formats to no text becomes an absent value, so the row can tell "no amount"
    // from an amount to show.
    const auto amount = [&] {
        const std::string text = Separated(reward.Amount());
        return text.empty() ? std::optional<std::string>{} : std::optional(text);
    };
    switch (type) {
        case RewardType::Experience:
            row.ImageOtherFromSprite = Icon("A_UI_Common", "SP_Common_Xp");
            row.RewardAmount = amount();
            row.RewardSprite = row.ImageOtherFromSprite;
            break;
        case RewardType::Currency:
            // The one kind of reward whose main picture comes from a URL instead of a sprite.
            // OpeningPictures depends on this when it picks the reward pictures to list, so the
            // two must change together.
            row.ImageOtherFromUrl = RewardUIManager::Instance()->GetRewardUrl(reward, RewardType::Currency);
            row.RewardAmount = amount();
            row.RewardSprite = static_cast<const CurrencyReward&>(reward).GetCurrencyInfo()->Icon();
            break;
        case RewardType::InsideWorker:
            row.ImageOtherFromSprite = Icon("A_UI_BigIcons", "SP_BigIcon_Delivery");
            row.RewardAmount = amount();
            row.RewardSprite = Icon("A_UI_Icons", "SP_Icon_Delivery");
            break;
        case RewardType::OutsideWorker:
            row.ImageOtherFromSprite = Icon("A_UI_BigIcons", "SP_BigIcon_Worker");
            row.RewardAmount = amount();
            row.RewardSprite = Icon("A_UI_Icons", "SP_Icon_Worker1");
            break;
        case RewardType::Buildable:
            row.ImageBuildable = reward.GetRewardSprite();
            row.RewardAmount = amount();
            row.RewardSprite = Icon("A_UI_Icons", "SP_Icon_Category_DutyFree");
            break;
        // A blueprint leaves RewardAmount unset: it has a picture and an icon but no count.
        case RewardType::Blueprint:
            row.ImageBuildable = reward.GetRewardSprite();
            row.RewardSprite = Icon("A_UI_Icons", "SP_Icon_Blueprint");
            break;
        case RewardType::AircraftModel: {
            const Ref<Livery>& livery = static_cast<const AircraftModelReward&>(reward).GetLivery();
            row.ImageOtherFromSprite = livery->Sprite3D();
            // RewardAmount is free text, not always a number: aircraft, liveries and buildable
            // skins put a name in it.
            row.RewardAmount = livery->GetAircraftModel()->Name();
            break;
        }
        case RewardType::BuildableSkin:
            row.ImageBuildable = reward.GetRewardSprite();
            row.RewardAmount = reward.FullName();
            break;
        case RewardType::AircraftLivery: {
            const Ref<Livery>& livery = static_cast<const AircraftLiveryReward&>(reward).GetLivery();
            row.ImageOtherFromSprite = livery->Sprite3D();
            row.RewardAmount = livery->GetAircraftModel()->Name() + " ";
            row.RewardSprite = Icon("A_UI_Icons", "SP_Icon_Skin");
            break;
        }
        case RewardType::FLCurrencyReward:
            // The cast goes to an interface and is checked, so a reward that reports this type
            // without implementing ICurrencyReward throws std::bad_cast. The static casts in the
            // other cases trust Type() to match the class.
            row.ImageOtherFromSprite = dynamic_cast<const ICurrencyReward&>(reward).GetCurrency()->Icon();
            row.RewardAmount = amount();
            row.RewardSprite = row.ImageOtherFromSprite;
            break;
        default: throw std::out_of_range("Could not show a pass reward of type " + ToString(type));
    }
}

// The name may still hold the "{0}" placeholder. Refresh passes it unfilled and stores the result
// as a template, while OpeningPictures fills in the number first.
std::string SegmentPictureUrl(const std::string& name) {
    return IContentBucket::Instance().UrlOf("/images/airline_pass_segment/" + name);
}

// A function-local static is created on first use and lives until the program ends. It is returned
// by reference so that SetSegmentHeaderImageUrl can assign to it, and every list in the process
// shares it.
std::string& LockedTemplate() {
    static std::string value;
    return value;
}

std::string& ReadyTemplate() {
    static std::string value;
    return value;
}

}  // namespace

// The ranks.

AirlinePassRewardModel::AirlinePassRewardModel(const Ptr<AirlinePassData>& passData,
                                               const Ptr<AirlinePassReward>& reward, bool unlocked)
    : _passData(passData), _reward(reward) {
    // The status is settled in layers. The caller's flag gives the starting value, and the pass
    // overrides it only when it reports its airline as unlocked. Collected is tested before
    // ReadyToCollect, so a reward already taken can't be offered again. With the flag set and
    // neither test true, the rank stays NotCollectable.
    _status = unlocked ? AirlinePassRewardStatus::NotCollectable : AirlinePassRewardStatus::Locked;
    if (passData->IsAirlineUnlocked()) {
        if (reward->IsCollected().Value())
            _status = AirlinePassRewardStatus::Collected;
        else if (passData->IsRewardToCollect(reward))
            _status = AirlinePassRewardStatus::ReadyToCollect;
    }
    _rank = reward->Rank();
    _displayExperienceFill = passData->GetExperienceRatioToRank(_rank);
    // A rank already passed could leave a negative remainder, which is shown as 0: a threshold of
    // -250 gives 0, one of 250 stays 250.
    _xpToNextRank = std::max<std::int64_t>(0, passData->GetExperienceThresholdToRank(_rank));
}

std::string AirlinePassRewardModel::PassId() const {
    return _passData->PassId();
}

// Grants the reward once and then runs the effects that follow from it. Any status but
// ReadyToCollect is logged and turned away with nothing granted.
void AirlinePassRewardModel::Collect() {
    if (_status != AirlinePassRewardStatus::ReadyToCollect) {
        Logs::Airline.Error().Write("Reward {} already collected in {}", _reward->RewardId(), PassId());
        return;
    }
    // The status changes before the grant, so a second tap, or a call made while the reward is
    // being granted, stops at the check above.
    _status = AirlinePassRewardStatus::Collected;
    _reward->Collect();
    const Ref<Airline>& airline = _passData->Config().GetAirline();
    const Ptr<PlayerAirline> playerAirline =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
    const paxhaven::Reward& granted = *_reward->GetReward();
    // The airline may have no player data at the current airport, in which case the relationship
    // is reported as 0. CollectReward sends the same event with the same parameters, so a change
    // to one belongs in the other too.
    VelkorAnalytics::LogEvent(AirlinePassProgressionEvent, true, false,
                              {{AirlineIdParam, airline->Id()},
                               {AirlineRelationshipParam, playerAirline ? playerAirline->Relationship().Value() : 0},
                               {RankReachedParam, _passData->PassCurrentRank().Value()},
                               {RankCollectedParam, _rank},
                               {RewardTypeParam, RewardTypeText(granted)},
                               {RewardAmountParam, granted.Amount()}});
    // A newly granted aircraft model can open up flights that the airline could not offer before,
    // so contracts for it are requested right after the grant.
    if (granted.Type() == RewardType::AircraftModel)
        ContractGeneration::Instance()->GenerateContractsForAircraftIfHaulTypeAvailable(
            airline, static_cast<const AircraftModelReward&>(granted).GetLivery()->GetAircraftModel());
    // The popup comes last and is optional: without a UI manager the reward is still granted and
    // reported.
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->OpenAirlinePassRewardPopup(_rank, granted, airline);
}

// The airports.

void AirlinePassSegmentAirportModel::AddUnlockCondition(float progress, float variable) {
    _conditions.push_back({progress, variable});
    const bool met =
        std::ranges::all_of(_conditions, [](const Condition& each) { return each.Progress >= each.Variable; });
    _status = met ? AirlinePassSegmentAirportModelStatus::Unlockable : AirlinePassSegmentAirportModelStatus::Locked;
}

// Makes one model for each known airport id, in the order given. The rows must cover the airline
// at all airports, not just those in the id list, because one unlock anywhere changes which
// conditions apply.
std::vector<Ptr<AirlinePassSegmentAirportModel>> AirlinePassModelUtils::GetAirportModels(
    const Airline& airline, const std::vector<int>& airportIds, const std::vector<PlayerAirlineRow>& rows) {
    const std::vector<int> owned = OwnedAirportIds();
    const auto [first, subsequent] = AirlineExtensions::GetCurrentAirlineUnlockObjectiveData(airline);
    const bool unlockedAnywhere = std::ranges::any_of(rows, [](const PlayerAirlineRow& row) { return row.Unlocked; });
    // An airline's first unlock has its own conditions. Once any row is unlocked, at whichever
    // airport, the subsequent ones apply to every airport that is still to be unlocked.
    const AirlineUnlockConditions& conditions = unlockedAnywhere ? subsequent : first;
    const Ref<AirlineObjectiveData> condition1 = conditions.empty() ? Ref<AirlineObjectiveData>{} : conditions[0];
    // At most two conditions are read. Entries past the second have no effect on the status.
    const Ref<AirlineObjectiveData> condition2 = conditions.size() < 2 ? Ref<AirlineObjectiveData>{} : conditions[1];

    std::vector<Ptr<AirlinePassSegmentAirportModel>> models;
    for (const int id : airportIds) {
        const Ref<AirportData> airport = GameData::GetAirport(id);
        // An id that the game data doesn't know is dropped, so the result can be shorter than the
        // id list and must not be matched to it by position.
        if (!airport) continue;
        auto model = Make<AirlinePassSegmentAirportModel>(id, airport->Location()->IATA(), airport->DisplayedName(),
                                                          airport->Miniature(), Contains(owned, id));
        const auto row = std::ranges::find_if(rows, [&](const PlayerAirlineRow& each) { return each.AirportId == id; });
        // A missing row counts as not unlocked. An airport where the airline is already unlocked
        // gets no conditions and keeps the status it was made with.
        if (row == rows.end() || !row->Unlocked) {
            // A condition's progress is its completion of its target, so that the two compare on the same scale.
            const auto add = [&](const Ref<AirlineObjectiveData>& data) {
                const float variable = static_cast<float>(data->Variable());
                // With a target of 50, a completion of 0.4 is stored as 20 against 50 and is not
                // met; a completion of 1 is stored as 50 and is met.
                model->AddUnlockCondition(data->GetProgressForAirport(id) * variable, variable);
            };
            // A missing first condition is an error in the data, so it is logged, yet the airport
            // stays in the list. The second condition is optional and its absence is silent.
            if (condition1)
                add(condition1);
            else
                Logs::Airline.Error().Write("Missing unlock conditions for {} in {}", airline.Id(), airport->Id());
            if (condition2) add(condition2);
        }
        models.push_back(std::move(model));
    }
    return models;
}

// The segments.

AirlinePassSegmentModel::AirlinePassSegmentModel(const Ptr<PlayerAirline>& playerAirline, int segmentIndex, int rank,
                                                 int nextUnlockMaxRank, std::int64_t unlockPrice,
                                                 const Ref<CurrencyInfo>& unlockCurrency)
    : _playerAirline(playerAirline),
      _segmentIndex(segmentIndex),
      _rank(rank),
      _nextUnlockMaxRank(nextUnlockMaxRank),
      _unlockPrice(unlockPrice),
      _unlockCurrency(unlockCurrency) {
    // The player airline must not be null, as it is dereferenced here and again for the status
    // below.
    const Airline& airline = *playerAirline->GetAirline();
    std::vector<int> candidates;
    // Candidates must be both owned by the player and able to offer this airline. The details
    // model further down drops the first requirement.
    for (const int id : OwnedAirportIds()) {
        const Ref<AirportData> airport = GameData::GetAirport(id);
        if (airport && OffersAirline(airport->Id(), airline.Id())) candidates.push_back(id);
    }
    const std::vector<PlayerAirlineRow> rows = Saved<AirlineTables>().RequestAirlineForAllAirports(airline.Id());
    _airports = AirlinePassModelUtils::GetAirportModels(airline, candidates, rows);
    const bool someUnlockable = std::ranges::any_of(
        _airports, [](const auto& each) { return each->Status() == AirlinePassSegmentAirportModelStatus::Unlockable; });
    // Only the segment whose index equals the number of unlocks can become ready, and only if some
    // airport meets its conditions. With a count of 2, index 2 can be ReadyToUnlock, while indices
    // 0, 1 and 3 are Locked whatever their airports say.
    _status = segmentIndex == playerAirline->TotalAirlinesUnlockedCountWithExtraSegments() && someUnlockable
                  ? AirlinePassSegmentStatus::ReadyToUnlock
                  : AirlinePassSegmentStatus::Locked;
}

// Unlike a segment, the details cover every available airport that offers the airline, owned or
// not. The type is written paxhaven::Airline because the member named Airline hides it inside the
// class.
AirlinePassSegmentDetailsModel::AirlinePassSegmentDetailsModel(const Ref<paxhaven::Airline>& airline)
    : Airline(airline) {
    std::vector<int> ids;
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports)
        if (airport && OffersAirline(airport->Id(), airline->Id())) ids.push_back(airport->DatabaseId());
    Airports = AirlinePassModelUtils::GetAirportModels(
        *airline, ids, Saved<AirlineTables>().RequestAirlineForAllAirports(airline->Id()));
}

// The rows.

void AirlinePassRankViewModelFactory::SetSegmentHeaderImageUrl(std::string locked, std::string readyToUnlock) {
    // The templates are shared by the whole process, so the last call decides the headers of every
    // row built afterwards. Rows already built keep the URL they were given.
    LockedTemplate() = std::move(locked);
    ReadyTemplate() = std::move(readyToUnlock);
}

std::string AirlinePassRankViewModelFactory::GetLockedSegmentHeader(int segmentIndex) {
    // Segment indices start at 0 but the pictures are numbered from 1: index 0 asks for picture 1,
    // index 2 for picture 3.
    return ReplaceAll(LockedTemplate(), "{0}", std::to_string(segmentIndex + 1));
}

std::string AirlinePassRankViewModelFactory::GetReadyToUnlockSegmentHeader(int segmentIndex) {
    return ReplaceAll(ReadyTemplate(), "{0}", std::to_string(segmentIndex + 1));
}

std::string AirlinePassRankViewModelFactory::GetSegmentHeader(int segmentIndex, bool isLocked) {
    return isLocked ? GetLockedSegmentHeader(segmentIndex) : GetReadyToUnlockSegmentHeader(segmentIndex);
}

// Each status has its own row type, and a row is returned as that type so that the list can choose
// its template. A collected rank therefore changes its look only when its row is built again.
ViewTypeItem AirlinePassRankViewModelFactory::GetViewModel(const Ptr<AirlinePassRewardModel>& model) {
    // Fills what the four row types share through their common base, so that each case below adds
    // only what is its own.
    const auto fill = [&](AirlinePassRankViewModel& row) {
        const paxhaven::Reward& reward = *model->Reward()->GetReward();
        row.Id = std::to_string(model->Rank());
        row.Status = model->Status();
        row.Title = model->PassId();
        row.Rank = std::to_string(model->Rank());
        row.XpFill = model->DisplayExperienceFill();
        row.ImageRewardBackgroundUrl =
            RewardUIManager::Instance()->GetRewardBackgroundUrl(reward, reward.Type()).value_or("");
        FillReward(row, reward);
        row.Tooltip = ShopTooltipViewModelFactory::GetRewardContentTooltipViewModel(
            RewardContent(model->Reward()->RewardId(), reward.Amount(), model->Reward()->GetRewardType()));
    };
    switch (model->Status()) {
        case AirlinePassRewardStatus::Locked: {
            AirlinePassRankLockedViewModel row;
            fill(row);
            return row;
        }
        case AirlinePassRewardStatus::NotCollectable: {
            AirlinePassRankNotCollectableViewModel row;
            fill(row);
            // The remainder is already held at 0 or more by the model, so this text can't show a
            // negative amount.
            row.XpNeeded =
                ReplaceAll(Translations::Translate("Menus/AirlineProfile/AirlinePass/ExperienceNeeded"), "#VALUE",
                           Separated(model->XpToNextRank()) + TextIconSheetExtensions::ToSpriteTag(12));
            return row;
        }
        case AirlinePassRewardStatus::ReadyToCollect: {
            AirlinePassRankReadyToCollectViewModel row;
            fill(row);
            // The action holds its own pointer to the model, which keeps the model alive as long
            // as the row does. A repeated tap on an old row is turned away by the check in
            // Collect.
            row.ButtonAction = [model] { model->Collect(); };
            return row;
        }
        case AirlinePassRewardStatus::Collected: {
            AirlinePassRankCollectedViewModel row;
            fill(row);
            return row;
        }
    }
    // Reached only by a value outside the cases above, since each of them returns.
    throw std::out_of_range("Unknown pass reward status " + ToString(model->Status()));
}

AirlinePassSegmentViewModel AirlinePassRankViewModelFactory::GetSegmentViewModel(
    const AirlinePassSegmentModel& model, Function<void(const Ref<Airline>&)> searchAirports) {
    const PlayerAirline& playerAirline = *model.GetPlayerAirline();
    const Ref<Airline>& airline = playerAirline.GetAirline();
    AirlinePassSegmentViewModel row;
    row.Id = std::to_string(model.Rank());
    // Index 0 is tested first, so the first segment keeps its title at any unlock count. With a
    // count of 2, index 0 gets the first title, index 2 the next one, and indices 1 and 3 the
    // unavailable one.
    const char* title = model.SegmentIndex() == 0 ? "Menus/AirlineProfile/AirlinePass/SegmentUnlockTitleFirst"
                        : model.SegmentIndex() == playerAirline.TotalAirlinesUnlockedCountWithExtraSegments()
                            ? "Menus/AirlineProfile/AirlinePass/SegmentUnlockTitleNext"
                            : "Menus/AirlineProfile/AirlinePass/SegmentUnlockTitleUnavailable";
    row.Title = ReplaceAll(Translations::Translate(title), "#AIRLINE", airline->BaseName());
    row.Description =
        ReplaceAll(ReplaceAll(Translations::Translate("Menus/AirlineProfile/AirlinePass/SegmentUnlockCost"), "#RANK1",
                              std::to_string(model.Rank())),
                   "#RANK2", std::to_string(model.NextUnlockMaxRank()));
    // A segment without a currency falls back to sprite 0 and still shows its price.
    const int sprite = model.UnlockCurrency() ? model.UnlockCurrency()->SpriteAtlasIndex() : 0;
    row.Cost = TextIconSheetExtensions::ToSpriteTag(sprite) + Separated(model.UnlockPrice());
    // A segment at rank 0 has no left gauge; BuildList puts it at the very front.
    row.LeftGaugeVisible = model.Rank() > 0;
    switch (model.Status()) {
        case AirlinePassSegmentStatus::ReadyToUnlock:
            row.HeaderImageUrl = GetReadyToUnlockSegmentHeader(model.SegmentIndex());
            row.ShowNotification = true;
            break;
        case AirlinePassSegmentStatus::Locked:
            row.HeaderImageUrl = GetLockedSegmentHeader(model.SegmentIndex());
            row.ShowNotification = false;
            break;
        default: throw std::out_of_range("Unknown segment status " + ToString(model.Status()));
    }
    // Airports that are still locked get a slot as well, only without the highlight.
    for (const Ptr<AirlinePassSegmentAirportModel>& airport : model.Airports()) {
        AirlinePassSegmentAirportViewModel slot;
        slot.Id = std::to_string(airport->Id);
        slot.Name = airport->IATA;
        slot.AirportImage = airport->AirportImage;
        slot.Highlighted = airport->Status() == AirlinePassSegmentAirportModelStatus::Unlockable;
        row.Airports.push_back(std::move(slot));
    }
    row.ButtonText = Translations::Translate("Menus/AirlineProfile/AirlinePass/SegmentUnavailableButtonText");
    // The row always gets an action: without a callback it is one that does nothing. The capture
    // copies the airline's Ref even though the local is a reference, so the action can outlive
    // this call.
    if (searchAirports)
        row.ButtonAction = [searchAirports, airline] { searchAirports(airline); };
    else
        row.ButtonAction = [] {};
    return row;
}

// Collects the picture URLs that the list needs when it first opens, the segment headers first and
// then the rewards of the ranks in view. The ranks argument is how many ranks fit that view.
// Without a pass the result is empty.
std::vector<std::string> AirlinePassRankViewModelFactory::OpeningPictures(const PlayerAirline& airline,
                                                                          const S3AirlinePassImageUrl& segmentPictures,
                                                                          int ranks) {
    std::vector<std::string> urls;
    const Ptr<AirlinePassData>& pass = airline.PassData();
    if (!pass) return urls;
    if (!airline.HasReachedMaxSegment()) {
        // The next segment to unlock has the unlock count as its index, so its picture number is
        // that count plus 1, the same number the header getters produce. With 2 unlocks it is 3.
        // Both header pictures are listed because the segment's status isn't worked out here.
        const std::string number = std::to_string(airline.TotalAirlinesUnlockedCountWithExtraSegments() + 1);
        for (const std::string* name :
             {&segmentPictures._lockedSegmentHeaderImageUrl, &segmentPictures._readyToCollectSegmentHeaderImageUrl})
            urls.push_back(SegmentPictureUrl(ReplaceAll(*name, "{0}", number)));
    }
    const auto& pictures = RewardUIManager::Instance();
    if (!pictures) return urls;
    // The pass opens at its current rank, the first of those in view.
    const int first = pass->PassCurrentRank().Value();
    for (const auto& [rank, reward] : pass->PassRewardByLevel()) {
        // The window includes its first rank and excludes its end: opening at rank 7 with 4 ranks
        // in view takes 7 to 10. Ranks that carry no reward have no pictures to list.
        if (reward->Rank() < first || reward->Rank() >= first + ranks || !reward->GetReward()) continue;
        const Reward& given = *reward->GetReward();
        // Every reward has a background to look up, but only currency adds a picture of its own,
        // because FillReward gives the other kinds sprites. Absent, empty and repeated URLs are
        // left out, so a background shared by several ranks is listed once.
        for (const auto& url :
             {pictures->GetRewardBackgroundUrl(given, given.Type()),
              given.Type() == RewardType::Currency ? pictures->GetRewardUrl(given, RewardType::Currency)
                                                   : std::nullopt})
            if (url && !url->empty() && std::ranges::find(urls, *url) == urls.end()) urls.push_back(*url);
    }
    return urls;
}

// Merges ranks and segments into one list: ranks ascending, each segment placed just before the
// rank it starts at. The inputs are copied before sorting, so the caller's vectors keep their
// order.
std::vector<ViewTypeItem> AirlinePassRankViewModelFactory::BuildList(
    const std::vector<Ptr<AirlinePassRewardModel>>& rewards, const std::vector<Ptr<AirlinePassSegmentModel>>& segments,
    Function<void(const Ref<Airline>&)> searchAirports) {
    std::vector<Ptr<AirlinePassRewardModel>> byRank = rewards;
    std::ranges::stable_sort(byRank, {}, &AirlinePassRewardModel::Rank);
    std::vector<ViewTypeItem> items;
    for (const auto& model : byRank) items.push_back(GetViewModel(model));
    std::vector<Ptr<AirlinePassSegmentModel>> highestFirst = segments;
    std::ranges::stable_sort(highestFirst, std::ranges::greater{}, &AirlinePassSegmentModel::Rank);
    // The highest segment goes in first, so that the lower ones do not shift it from before its first rank.
    for (const auto& segment : highestFirst) {
        // The position equals the rank minus 1, which holds when ranks run from 1 without gaps.
        // With 20 ranks and segments at 1 and 11, the segment at 11 goes to index 10, then the one
        // at 1 goes to index 0 and pushes it to 11. Rank 0 is held to the front, and a rank beyond
        // the list is added at the end.
        const auto index = std::clamp<std::ptrdiff_t>(segment->Rank() - 1, 0, std::ssize(items));
        items.insert(items.begin() + index, ViewTypeItem(GetSegmentViewModel(*segment, searchAirports)));
    }
    return items;
}

void AirlinePassSegmentAirportBinder::OnCreate() {
    // The subscription is tied to the scene object, so it ends with the row instead of calling
    // into a destroyed binder. A reused row gets its slots refreshed each time its model changes.
    GetModelObservableNotNull<IAirlinePassSegmentAirportsList>(this)
        .Subscribe([this](const auto& model) {
            // The slots are fixed in the scene and are reused: those beyond the airport count are
            // switched off, and the others are switched back on. Airports beyond the last slot are
            // not shown.
            for (std::size_t i = 0; i < _airportSlots.size(); ++i) {
                const Ref<SceneObject>& slot = _airportSlots[i];
                slot->SetActive(i < model->Airports.size());
                if (i < model->Airports.size()) slot->GetComponent<ModelHolder>()->SetModel(model->Airports[i]);
            }
        })
        .AddTo(&GetSceneObject());
}

// The list.

void AirlinePassAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    _funnel = GetComponent<FunnelUIScrollView>();
}

// Each row type needs its template here. Segments have a single one for both statuses, since a
// ready segment differs only in its data, such as the header picture and the notification.
MultipleViewTypeAdapter::TemplateMap AirlinePassAdapter::GetViewHolderByType() const {
    return {{static_cast<std::uint32_t>(ViewType::RewardRankLocked), _lockedRank},
            {static_cast<std::uint32_t>(ViewType::RewardRankNotCollectable), _notCollectableRank},
            {static_cast<std::uint32_t>(ViewType::RewardRankReadyToCollect), _collectableRank},
            {static_cast<std::uint32_t>(ViewType::RewardRankCollected), _collectedRank},
            {static_cast<std::uint32_t>(ViewType::SegmentLocked), _lockedSegment}};
}

void AirlinePassAdapter::SetModels(std::vector<Ptr<AirlinePassRewardModel>> rewards,
                                   std::vector<Ptr<AirlinePassSegmentModel>> segments) {
    _data = std::move(rewards);
    _segmentModels = std::move(segments);
    if (_funnel) {
        // Loading is announced and its end registered before Refresh changes the list, so that the
        // view update it causes can close the loading state. The callback holds its own reference
        // and checks it, as the component may be gone by then.
        _funnel->StartListLoading();
        GetRecyclerView()->AddPostUpdateViewsCall([funnel = _funnel] {
            if (funnel) funnel->EndListLoading();
        });
    }
    Refresh();
}

void AirlinePassAdapter::Refresh() {
    // The templates must be set before BuildList runs, because the segment rows read them while
    // they are being built. The "{0}" stays in them and is filled in for each segment.
    AirlinePassRankViewModelFactory::SetSegmentHeaderImageUrl(
        SegmentPictureUrl(_s3AirlinePassImageUrl._lockedSegmentHeaderImageUrl),
        SegmentPictureUrl(_s3AirlinePassImageUrl._readyToCollectSegmentHeaderImageUrl));
    std::vector<ViewTypeItem> items =
        AirlinePassRankViewModelFactory::BuildList(_data, _segmentModels, &AirlinePassAdapter::OnClickSearchAirports);
    // Holding the subscription ties the notice to this adapter: listeners of _airlinePassUpdated
    // are told once the rows have been replaced, not when the replacement is asked for.
    _replacement = ReplaceObservable(std::move(items), ReplacingMode::Override).Subscribe([this] {
        _airlinePassUpdated.OnNext(Unit{});
    });
}

void AirlinePassAdapter::ClearModels() {
    _data.clear();
    _segmentModels.clear();
    // Dropping the subscription before clearing keeps a replacement still under way from
    // announcing an update for a list that has been emptied.
    _replacement.Dispose();
    Clear();
}

// Being static, it can be handed to the factory without tying the rows to this adapter. The
// details screen receives its model through a static setter.
void AirlinePassAdapter::OnClickSearchAirports(const Ref<Airline>& airline) {
    AirlinePassSegmentDetails::SetModel(Make<AirlinePassSegmentDetailsModel>(airline));
}

void AirlinePassAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    MultipleViewTypeAdapter::OnBindViewHolder(holder, position);
    // Segment rows carry no reward to register. The empty check also protects the clamp below,
    // whose upper bound would be -1 and so lie under its lower one.
    if (GetItemViewType(position) == static_cast<std::uint32_t>(ViewType::SegmentLocked) || _data.empty()) return;
    int segmentsBefore = 0;
    // Segment rows take up positions but have no entry in _data, so those above are subtracted. In
    // the list segment, rank 1, rank 2, segment, rank 3, position 4 has two segments before it and
    // maps to index 2. BuildList sorts only a copy, so this matches the right reward only if _data
    // arrived in rank order.
    for (int i = 0; i < position; ++i)
        if (GetItemViewType(i) == static_cast<std::uint32_t>(ViewType::SegmentLocked)) ++segmentsBefore;
    const int index = std::clamp(position - segmentsBefore, 0, static_cast<int>(_data.size()) - 1);
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, index, _data[index]->Reward()->RewardId());
}

// A rank on its own.

AirlinePassRankItemModel::AirlinePassRankItemModel(const Ptr<AirlinePassData>& passData,
                                                   AirlinePassRankItemStatus status,
                                                   const Ptr<paxhaven::AirlinePassReward>& reward,
                                                   std::int64_t xpNeeded, float displayExperienceFill)
    : Status(status),
      _passData(passData),
      _reward(reward),
      _xpNeeded(xpNeeded),
      _displayExperienceFill(displayExperienceFill) {}

int AirlinePassRankItemModel::Rank() const {
    return _reward->Rank();
}

// The placeholder is the constant that UpdateWithData uses too, so both translations must mark the
// number in the same way.
std::string AirlinePassRankItemModel::Title() const {
    return ReplaceAll(Translations::Translate("Menus/AirlineProfile/AirlinePass/Rank"), AirlinePassRankItem::Value,
                      std::to_string(Rank()));
}

std::string AirlinePassRankItemModel::PassId() const {
    return _passData->PassId();
}

std::string AirlinePassRankItemModel::RewardId() const {
    return _reward->RewardId();
}

// Tells the caller whether this call made the grant, so that CollectReward runs its follow-up
// effects exactly when a reward was given.
bool AirlinePassRankItemModel::CollectUpdateItemStatus() {
    // A second tap before the card moves on would grant the reward again.
    if (Status != AirlinePassRankItemStatus::ReadyToCollect) {
        Logs::Airline.Error().Write("Reward {} already collected in {}", RewardId(), PassId());
        return false;
    }
    // Set before the grant, for the same reason as in AirlinePassRewardModel::Collect: a nested
    // call then finds the reward already taken.
    Status = AirlinePassRankItemStatus::Collected;
    _reward->Collect();
    return true;
}

void AirlinePassRankItem::BindData(const AnyModel& item) {
    const Ptr<AirlinePassRankItemModel> model = item.As<AirlinePassRankItemModel>();
    // Stored even when null, so that a tap on a card with no model does nothing instead of
    // collecting the reward of the model before it.
    _model = model;
    if (!model) return;
    UpdateWithData(*model);
    UpdateStatusVisual(model->Status);
}

// Draws everything on the card that doesn't depend on its status. A card can be bound again to
// another reward, so a case that draws pictures must settle all three images and the text, or
// those of the previous reward would remain.
void AirlinePassRankItem::UpdateWithData(const AirlinePassRankItemModel& model) {
    const paxhaven::Reward& reward = *model.AirlinePassReward()->GetReward();
    const RewardType type = reward.Type();
    const std::string amount = "x" + Separated(reward.Amount());
    // Turns on both the scene object and the image, because a previous binding may have used
    // either hide or disable on it.
    const auto show = [](const Ref<Image>& image, const Ref<Sprite>& sprite) {
        image->GetSceneObject().SetActive(true);
        image->SetEnabled(true);
        image->SetSprite(sprite);
    };
    const auto hide = [](const Ref<Image>& image) { image->GetSceneObject().SetActive(false); };
    // Switches off only the drawing and leaves the scene object active, unlike hide, which
    // deactivates the whole object.
    const auto disable = [](const Ref<Image>& image) { image->SetEnabled(false); };
    bool loadIcon = false;
    switch (type) {
        case RewardType::Experience: {
            const Ref<Sprite> experience = Icon("A_UI_Common", "SP_Common_Xp");
            disable(_buildableImage);
            show(_otherImage, experience);
            show(_iconImage, experience);
            _rewardText->SetText(amount);
            break;
        }
        case RewardType::Currency:
            // Its picture is the 3D icon that loads into the raw image over it.
            disable(_buildableImage);
            hide(_otherImage);
            show(_iconImage, static_cast<const CurrencyReward&>(reward).GetCurrencyInfo()->Icon());
            _rewardText->SetText(amount);
            // Makes the end of the method activate the raw image and pass it to the loader.
            loadIcon = true;
            break;
        case RewardType::InsideWorker:
            disable(_buildableImage);
            show(_otherImage, Icon("A_UI_BigIcons", "SP_BigIcon_Delivery"));
            show(_iconImage, Icon("A_UI_Icons", "SP_Icon_Delivery"));
            _rewardText->SetText(amount);
            break;
        case RewardType::OutsideWorker:
            disable(_buildableImage);
            show(_otherImage, Icon("A_UI_BigIcons", "SP_BigIcon_Worker"));
            show(_iconImage, Icon("A_UI_Icons", "SP_Icon_Worker1"));
            _rewardText->SetText(amount);
            break;
        case RewardType::Buildable:
            show(_buildableImage, reward.GetRewardSprite());
            disable(_otherImage);
            show(_iconImage, Icon("A_UI_Icons", "SP_Icon_Category_DutyFree"));
            _rewardText->SetText(amount);
            break;
        case RewardType::Blueprint:
            show(_buildableImage, reward.GetRewardSprite());
            disable(_otherImage);
            show(_iconImage, Icon("A_UI_Icons", "SP_Icon_Blueprint"));
            // A blueprint has no count, and clearing the text removes what an earlier reward may
            // have left there.
            _rewardText->SetText({});
            break;
        case RewardType::AircraftModel: {
            const Ref<Livery>& livery = static_cast<const AircraftModelReward&>(reward).GetLivery();
            // The card draws aircraft and liveries in the buildable image, whereas FillReward puts
            // the same sprite in the row's other image.
            show(_buildableImage, livery->Sprite3D());
            hide(_otherImage);
            hide(_iconImage);
            _rewardText->SetText(livery->GetAircraftModel()->Name());
            break;
        }
        case RewardType::BuildableSkin:
            show(_buildableImage, reward.GetRewardSprite());
            hide(_otherImage);
            hide(_iconImage);
            _rewardText->SetText(reward.FullName());
            break;
        case RewardType::AircraftLivery: {
            const Ref<Livery>& livery = static_cast<const AircraftLiveryReward&>(reward).GetLivery();
            show(_buildableImage, livery->Sprite3D());
            hide(_otherImage);
            show(_iconImage, Icon("A_UI_Icons", "SP_Icon_Skin"));
            _rewardText->SetText(livery->GetAircraftModel()->Name() + " ");
            break;
        }
        case RewardType::FLCurrencyReward: {
            const Ref<Sprite> currency = dynamic_cast<const ICurrencyReward&>(reward).GetCurrency()->Icon();
            disable(_buildableImage);
            show(_otherImage, currency);
            show(_iconImage, currency);
            _rewardText->SetText(amount);
            break;
        }
        // Its card keeps the pictures and text it has; the rank, the gauge and the button are still its own.
        case RewardType::Airline: break;
        default: throw std::out_of_range("Could not show a pass rank of reward type " + ToString(type));
    }
    _xpNeededText->SetText(ReplaceAll(Translations::Translate("Menus/AirlineProfile/AirlinePass/ExperienceNeeded"),
                                      Value, Separated(model.XpNeeded()) + TextIconSheetExtensions::ToSpriteTag(12)));
    // Sets the gauge without raising its change event, so that drawing the card isn't taken for
    // input from the player.
    _slider->SetValueWithoutNotify(model.DisplayExperienceFill());
    _sliderHandle->SetEnabled(ShowsHandle(model.DisplayExperienceFill()));
    _rankText->SetText(std::to_string(model.Rank()));
    _rankTitle->SetText(model.Title());
    // The card keeps one click subscription, replaced at each binding, so that a card bound
    // several times doesn't collect several times per tap. The handler looks up _model when tapped
    // and so acts on the reward now shown.
    _collect = _collectButton->OnClick().Subscribe([this] { CollectReward(); });
    // Switched on for currency and off for the rest, which also removes a currency picture left by
    // an earlier binding. The others pass an empty Ref to the loader, as their pictures are
    // sprites set above.
    _otherRawImage->GetSceneObject().SetActive(loadIcon);
    _imageLoad = RewardUIManager::Instance()->LoadRewardImages(reward, type, _rewardBackground,
                                                               loadIcon ? _otherRawImage : Ref<RawImage>{});
}

// Draws the status alone, so CollectReward can call it again without rebinding the card. At most
// one footer is active at a time.
void AirlinePassRankItem::UpdateStatusVisual(AirlinePassRankItemStatus newStatus) {
    _footerAirlineLocked->SetActive(newStatus == AirlinePassRankItemStatus::AirlineLocked);
    _footerAirlineUnlocked->SetActive(newStatus == AirlinePassRankItemStatus::AirlineUnlocked);
    _footerReadyToCollect->SetActive(newStatus == AirlinePassRankItemStatus::ReadyToCollect);
    _footerCollected->SetActive(newStatus == AirlinePassRankItemStatus::Collected);
    // Starts from the default look and lets each status change only what differs. White leaves a
    // picture's own colours as they are. A collected rank keeps the yellow number but returns to
    // the default item contour, and its reward takes the collected tint.
    Color rank = _defaultColor, contour = _defaultContourColor, reward{1, 1, 1, 1};
    float titleAlpha = 1;
    switch (newStatus) {
        case AirlinePassRankItemStatus::AirlineLocked: titleAlpha = 0.3F; break;
        case AirlinePassRankItemStatus::AirlineUnlocked: break;
        case AirlinePassRankItemStatus::ReadyToCollect:
            rank = _yellowColor;
            contour = _yellowColor;
            break;
        case AirlinePassRankItemStatus::Collected:
            rank = _yellowColor;
            reward = _collectedColor;
            break;
        default: throw std::out_of_range("newStatus");
    }
    _gift->SetActive(newStatus == AirlinePassRankItemStatus::ReadyToCollect);
    _rankText->SetColor(rank);
    _rankContour->SetColor(rank);
    _itemContour->SetColor(contour);
    // Only the alpha is replaced, so the title keeps its own colour. It is written for every
    // status, which brings a title dimmed to 0.3 back to 1 when the airline is unlocked.
    Color title = _rankTitle->GetColor();
    title.a = titleAlpha;
    _rankTitle->SetColor(title);
    _rewardText->SetColor(reward);
    // Images that are switched off are tinted as well, so that none shows the tint of an older
    // status when a later binding turns it on.
    for (const Ref<Image>& image : {_iconImage, _buildableImage, _otherImage}) image->SetColor(reward);
}

void AirlinePassRankItem::CollectReward() {
    if (!_model) return;
    // A copy of its own keeps the model alive and unchanged to the end of the method, even if one
    // of the calls below binds the card to another model.
    const Ptr<AirlinePassRankItemModel> model = _model;
    // Everything below depends on this call having made the grant. If it refuses, there is no
    // event, no contract and no popup.
    if (!model->CollectUpdateItemStatus()) return;
    const Ref<Airline>& airline = model->PassData()->Config().GetAirline();
    const Ptr<PlayerAirline> playerAirline =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
    const paxhaven::Reward& granted = *model->AirlinePassReward()->GetReward();
    // The model has already changed its status, but the card doesn't watch it, so the new look has
    // to be applied by hand.
    UpdateStatusVisual(AirlinePassRankItemStatus::Collected);
    VelkorAnalytics::LogEvent(
        AirlinePassRewardModel::AirlinePassProgressionEvent, true, false,
        {{AirlinePassRewardModel::AirlineIdParam, airline->Id()},
         {AirlinePassRewardModel::AirlineRelationshipParam, playerAirline ? playerAirline->Relationship().Value() : 0},
         {AirlinePassRewardModel::RankReachedParam, model->PassData()->PassCurrentRank().Value()},
         {AirlinePassRewardModel::RankCollectedParam, model->Rank()},
         {AirlinePassRewardModel::RewardTypeParam, RewardTypeText(granted)},
         {AirlinePassRewardModel::RewardAmountParam, granted.Amount()}});
    if (granted.Type() == RewardType::AircraftModel)
        ContractGeneration::Instance()->GenerateContractsForAircraftIfHaulTypeAvailable(
            airline, static_cast<const AircraftModelReward&>(granted).GetLivery()->GetAircraftModel());
    if (const Ref<UIManager> ui = UIManager::Instance())
        ui->OpenAirlinePassRewardPopup(model->Rank(), granted, airline);
}

}  // namespace paxhaven

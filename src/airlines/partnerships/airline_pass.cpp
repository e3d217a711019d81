/*
 * Turns an airline's pass content into ranks and follows one player's way up them.
 * AirlinePassConfig works out running threshold totals and reward ranks when it loads, and tells
 * which rank an amount of experience reaches. AirlinePassData joins those rewards to the player's
 * state: SetExperience moves the rank and flags newly reached rewards, while collecting a reward
 * comes back through a subscription that records and saves it. Restore has to follow construction,
 * because the constructor flags nothing as collectable and knows of no earlier collection.
 */
#include "airlines/partnerships/airline_pass.h"

#include <charconv>
#include <regex>

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/config/config_images.h"
#include "economy/rewards/rewards.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/locale/format.h"
#include "foundation/logging/logs.h"
#include "save/tables/airline_tables.h"

namespace paxhaven {

REFLECT(AirlinePassSegment, RankStart, RankEnd);
REFLECT(AirlinePassConfig, _airline, _s3AirlineNameSegmentFolder, _segments, _levelThresholds, _rewards);

namespace {

// Reads back the rank that RecordCollection put at the end of a reward id: "gold_RANK_12" gives
// 12. An id without that part, or with a number that does not fit, is logged and gives nullopt.
std::optional<int> RankOfSavedReward(const std::string& id) {
    std::smatch match;
    if (!std::regex_search(id, match, std::regex(R"(_RANK_(\d+))"))) {
        Log::Error("Airline pass reward with id " + id + " doesn't match RANK_X format");
        return std::nullopt;
    }
    const std::string digits = match[1];
    int rank = 0;
    // The pattern lets only digits through, so what can still fail here is a number too large for
    // an int.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), rank).ec == std::errc()) return rank;
    Log::Error("Airline pass reward with id " + id + " cannot be parsed to int");
    return std::nullopt;
}

const ContentRule everyAirlineHasOnePass([] {
    const auto passes = Assets::LoadAllOfType<AirlinePassConfig>();
    for (const Ref<Airline>& airline : Assets::LoadAllOfType<Airline>()) {
        // One without an id is only a template for others.
        if (airline->Id().empty()) continue;
        // No pass and two passes are both reported.
        if (std::ranges::count_if(passes, [&](const auto& pass) { return pass->GetAirline() == airline; }) != 1)
            Log::Error(airline->Path() + ": an airline has exactly one pass");
    }
});

}  // namespace

void AirlinePassConfig::OnLoad() {
    RefreshThresholdValues();
    RecalculateRankIndices();
}

// Increments of 100, 200 and 300 become levels 1, 2 and 3 with values 100, 300 and 600. The sum
// starts from 0 each time, so a second run gives the same values.
void AirlinePassConfig::RefreshThresholdValues() {
    int level = 0, value = 0;
    for (LevelThreshold& threshold : _levelThresholds) {
        threshold.level = ++level;
        threshold.value = value += threshold.increment;
    }
}

// The rank is the position in the list. Saved rows name a rank, so after a reorder the reward now
// at that position takes over its collected state.
void AirlinePassConfig::RecalculateRankIndices() {
    for (int rank = 0; RankedRewardConfigDataContainer & reward : _rewards) reward.SetRank(++rank);
}

void AirlinePassConfig::CheckContent(ContentCheck& check) const {
    // GetExperienceToRank indexes the thresholds by rank below MaxRank, so the counts have to
    // agree.
    check.Require(MaxRank() > 0 && MaxRank() == std::ssize(_levelThresholds) && MaxRank() == std::ssize(_rewards),
                  "each rank of the segments has one threshold and one reward");
    // Positive increments keep the totals rising, and GetRankByExperience relies on that when it
    // stops at the first larger one.
    check.Require(std::ranges::all_of(_levelThresholds, [](const auto& each) { return each.increment > 0; }),
                  "each rank takes some experience");
    // A pass is the airline's own: an aircraft it gives flies in that airline's colours.
    for (const RankedRewardConfigDataContainer& reward : _rewards) {
        // The message below reads the airline's id even when the check holds, so a pass without an
        // airline is skipped here.
        if (reward.GetRewardType() != RewardType::AircraftModel || !_airline) continue;
        const Ptr<AircraftModelReward> aircraft = reward.GetReward<AircraftModelReward>();
        check.Require(aircraft && aircraft->GetLivery() && aircraft->GetLivery()->AirlineId() == _airline->Id(),
                      fmt::format("the aircraft of rank {} wears the livery of {}", reward.Rank(), _airline->Id()));
    }
}

// With totals of 100, 300 and 600, experience of 99 gives rank 0, exactly 100 gives 1, 450 gives
// 2, and 600 or more gives MaxRank.
int AirlinePassConfig::GetRankByExperience(std::int64_t experience) const {
    for (const LevelThreshold& threshold : _levelThresholds)
        if (threshold.value > experience) return threshold.level - 1;
    return MaxRank();
}

AirlinePassReward::AirlinePassReward(const RankedRewardConfigDataContainer& data)
    : _rewardData(data), _reward(data.GetReward()->Copy()) {}

void AirlinePassReward::Collect() {
    _reward->Collect(RewardOrigin::AirlinePass);
    // This triggers RecordCollection through the subscription made by AirlinePassData, so the row
    // is saved after the reward has been granted.
    _isCollected.SetValue(true);
    _toCollect.SetValue(false);
}

AirlinePassData::AirlinePassData(const Ref<AirlinePassConfig>& config, std::int64_t experience) : _config(config) {
    for (const RankedRewardConfigDataContainer& data : config->Rewards()) {
        const auto reward = Make<AirlinePassReward>(data);
        // Keys count from 1 in config order, as RecalculateRankIndices does, so a key equals its
        // reward's Rank().
        _passRewardByLevel.Add(_passRewardByLevel.Count() + 1, reward);
        // The callback keeps a bare this, so the object must stay at its address while the
        // subscription lives.
        reward->IsCollected().WhereTrue().Subscribe([this, reward] { RecordCollection(reward); }).AddTo(_disposable);
    }
    // Setting the rank first means SetExperience sees no rise and flags nothing; Restore does that
    // once it knows what was collected.
    _passCurrentRank.SetValue(config->GetRankByExperience(experience));
    SetExperience(experience);
}

std::vector<int> AirlinePassData::MaxRanksPerSegment() const {
    std::vector<int> ranks;
    for (const AirlinePassSegment& segment : AirlinePassSegments()) ranks.push_back(segment.RankEnd);
    return ranks;
}

bool AirlinePassData::IsAirlineUnlocked() const {
    return AirlineExtensions::IsUnlockedInCurrentAirport(*_config->GetAirline());
}

std::string AirlinePassData::AirlinePassCompletionString() const {
    const float completion =
        static_cast<float>(_passCurrentRank.Value()) / static_cast<float>(LevelThresholds().size());
    // Ranks are counted, not experience: rank 9 of 20 gives 0.45, shown as "45.0 %".
    return Format("{0:F1} %", completion * 100);
}

void AirlinePassData::SetExperience(std::int64_t experience) {
    const int previous = _passCurrentRank.Value();
    _passExperience.SetValue(experience);
    _passCurrentRank.SetValue(_config->GetRankByExperience(experience));
    _completed.SetValue(HasReachedRank(MaxRank()));
    // A jump from rank 2 to 5 flags 3, 4 and 5, so no reward in between is missed.
    for (int rank = previous + 1; HasReachedRank(rank); ++rank)
        if (_passRewardByLevel.ContainsKey(rank)) FlagCollectable(_passRewardByLevel[rank]);
}

void AirlinePassData::FlagCollectable(const Ptr<AirlinePassReward>& reward) {
    const bool isDue = HasReachedRank(reward->Rank()) && !_collectedPassReward.Contains(reward);
    // The list takes a reward once, while the flag below is also cleared when the reward is not
    // due.
    if (isDue && !IsRewardToCollect(reward)) _toCollectPassReward.Add(reward);
    reward->_toCollect.SetValue(isDue);
}

void AirlinePassData::RecordCollection(const Ptr<AirlinePassReward>& reward) {
    // Restore fills the collected list before it sets the flags, so restored rewards stop here and
    // are not saved again.
    if (_collectedPassReward.Contains(reward)) return;
    _collectedPassReward.Add(reward);
    Saved<AirlineTables>().UpdateAirlinePassReward({PassId(), fmt::format("{}_RANK_{}", PassId(), reward->Rank()),
                                                    std::string(ToString(reward->GetRewardType()))});
}

void AirlinePassData::Restore(DatabaseUserSave& save) {
    for (const AirlinePassRewardRow& row : save.Table<AirlineTables>().FetchAirlinePassCollectedRewards(PassId())) {
        // The pass may have been shortened since.
        const auto reward = _passRewardByLevel.GetValueOrDefault(RankOfSavedReward(row.RewardId).value_or(0));
        // The reward is null when the id gave no rank or one beyond the pass; the fallback 0 is
        // never a key.
        if (reward && !_collectedPassReward.Contains(reward)) _collectedPassReward.Add(reward);
    }
    for (const auto& [rank, reward] : _passRewardByLevel) {
        FlagCollectable(reward);
        reward->_isCollected.SetValue(_collectedPassReward.Contains(reward));
    }
}

std::optional<int> AirlinePassData::GetUnlockRank(std::string_view rewardId, RewardType type) const {
    for (const auto& [rank, reward] : _passRewardByLevel)
        if (reward->GetRewardType() == type && reward->RewardId() == rewardId) return rank;
    return std::nullopt;
}

int AirlinePassData::GetAircraftRewardUnlockLevel(const std::string& aircraftId) const {
    bool givesAircraft = false;
    for (const auto& [rank, reward] : _passRewardByLevel) {
        const auto aircraft = reward->GetReward().As<AircraftModelReward>();
        if (!aircraft) continue;
        if (aircraft->GetLivery()->GetAircraftModel()->Id() == aircraftId) return rank;
        // This only chooses which of the two errors is logged.
        givesAircraft = true;
    }
    Log::Error((givesAircraft ? "There is no Aircraft reward with id " + aircraftId
                              : "There is no Aircraft Models rewards in airline " + _config->GetAirline()->Id()) +
               "! Returning -1 as unlock rank!");
    return -1;
}

std::int64_t AirlinePassData::GetExperienceToRank(int rank) const {
    // Rank 0 costs nothing, which gives rank 1 a lower neighbour in GetExperienceRatioToRank.
    if (rank < 1) return 0;
    return rank < MaxRank() ? LevelThresholds().at(rank - 1).value : MaxExperience();
}

std::int64_t AirlinePassData::GetExperienceThresholdToRank(int rank) const {
    return std::max<std::int64_t>(GetExperienceToRank(rank) - _passExperience.Value(), 0);
}

// With totals of 100, 300 and 600, the gauge of rank 2 runs from 200 to 450. Experience of 250
// gives 0.25, 300 gives 0.5 and 375 gives 0.75.
float AirlinePassData::GetExperienceRatioToRank(int rank) const {
    const auto needed = [this](int each) { return static_cast<float>(GetExperienceToRank(each)); };
    const float own = needed(rank);
    const float low = Lerp(needed(rank - 1), own, 0.5F);
    const float high = Lerp(own, needed(rank + 1), 0.5F);
    const auto experience = static_cast<float>(_passExperience.Value());
    if (low >= experience) return 0;
    // For the top rank high equals own, so the gauge jumps to full at the threshold and the
    // division by high - own is not reached.
    if (high <= experience) return 1;
    return experience > own ? (experience - own) / (high - own) * 0.5F + 0.5F : (experience - low) / (own - low) * 0.5F;
}

const AirlinePassSegment* AirlinePassData::GetSegment(int index) const {
    const auto& segments = AirlinePassSegments();
    // The pointer leads into the config's own vector and is valid no longer than that.
    if (index >= 0 && index < std::ssize(segments)) return &segments[index];
    Logs::Airline.Error().Write("Invalid segment index {}. Total segments: {}", index, segments.size());
    return nullptr;
}

std::optional<std::string> AirlinePassData::GetSegmentPreviewImageUrl(int index) const {
    if (!GetSegment(index)) return std::nullopt;
    // File numbers start at 1 and have two digits: index 0 asks for Segment_01.
    return BucketImageUrl(fmt::format("airline_pass_segment/airline_segment_preview/{0}/SP_{0}_Segment_{1:02}.png",
                                      _config->S3AirlineNameSegmentFolder(), index + 1));
}

}  // namespace paxhaven

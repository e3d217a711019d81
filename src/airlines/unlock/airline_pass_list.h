#pragma once

#include "ui/framework/navigation/tooltips/tooltip_view_model.h"

#include "airlines/unlock/airline_view_models.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"

namespace paxhaven {

class Airline;
class AirlinePassData;
class AirlinePassReward;
class CurrencyInfo;
class Button;
class FunnelUIScrollView;
class Image;
class RawImage;
class Slider;
class Text;
class PlayerAirline;
struct PlayerAirlineRow;
class Sprite;

ENUM(AirlinePassRewardStatus, Locked, NotCollectable, ReadyToCollect, Collected);

/// One rank of a pass, as its list shows it.
class AirlinePassRewardModel {
public:
    static constexpr char AirlinePassProgressionEvent[] = "airline_pass_progression";
    static constexpr char AirlineIdParam[] = "airline_id";
    static constexpr char AirlineRelationshipParam[] = "airline_relationship";
    static constexpr char RankReachedParam[] = "rank_reached";
    static constexpr char RankCollectedParam[] = "rank_collected";
    static constexpr char RewardTypeParam[] = "reward_type";
    static constexpr char RewardAmountParam[] = "reward_amount_collected";

    /// `unlocked` says that the rank lies within the open segments.
    AirlinePassRewardModel(const Ptr<AirlinePassData>& passData, const Ptr<AirlinePassReward>& reward, bool unlocked);

    const Ptr<AirlinePassReward>& Reward() const { return _reward; }
    AirlinePassRewardStatus Status() const { return _status; }
    void SetStatus(AirlinePassRewardStatus status) { _status = status; }
    int Rank() const { return _rank; }
    float DisplayExperienceFill() const { return _displayExperienceFill; }
    std::int64_t XpToNextRank() const { return _xpToNextRank; }
    std::string PassId() const;

    /// Grants a ready reward and tells of it in its popup; another status is logged.
    void Collect();

private:
    Ptr<AirlinePassData> _passData;
    Ptr<AirlinePassReward> _reward;
    AirlinePassRewardStatus _status = AirlinePassRewardStatus::Locked;
    int _rank = 0;
    float _displayExperienceFill = 0;
    std::int64_t _xpToNextRank = 0;
};

ENUM(AirlinePassSegmentAirportModelStatus, Unlocked, Unlockable, Locked);

/// One airport where an airline can be unlocked, with how far the player is from it.
/// One unlock condition of an airport: how far the player has come, and the target.
struct AirlinePassSegmentAirportModelCondition {
    float Progress = 0, Variable = 0;
};

class AirlinePassSegmentAirportModel {
public:
    using Condition = AirlinePassSegmentAirportModelCondition;

    AirlinePassSegmentAirportModel(int id, std::string iata, std::string name, const Ref<Sprite>& image,
                                   bool airportUnlocked)
        : Id(id), IATA(std::move(iata)), Name(std::move(name)), AirportImage(image), AirportUnlocked(airportUnlocked) {}

    void AddUnlockCondition(float progress, float variable);
    void Unlock() { _status = AirlinePassSegmentAirportModelStatus::Unlocked; }
    AirlinePassSegmentAirportModelStatus Status() const { return _status; }
    const std::vector<Condition>& Conditions() const { return _conditions; }

    int Id = 0;
    std::string IATA, Name;
    Ref<Sprite> AirportImage;
    /// The player owns the airport.
    bool AirportUnlocked = false;

private:
    AirlinePassSegmentAirportModelStatus _status = AirlinePassSegmentAirportModelStatus::Unlocked;
    std::vector<Condition> _conditions;
};

namespace AirlinePassModelUtils {

/// One model for each airport id, in their order. `rows` are the airline's standings in all airports.
std::vector<Ptr<AirlinePassSegmentAirportModel>> GetAirportModels(const Airline& airline,
                                                                  const std::vector<int>& airportIds,
                                                                  const std::vector<PlayerAirlineRow>& rows);

}  // namespace AirlinePassModelUtils

ENUM(AirlinePassSegmentStatus, Locked, ReadyToUnlock);

/// A segment that is not open yet: the next one can be opened once an airport of the player's meets its terms.
class AirlinePassSegmentModel {
public:
    AirlinePassSegmentModel(const Ptr<PlayerAirline>& playerAirline, int segmentIndex, int rank, int nextUnlockMaxRank,
                            std::int64_t unlockPrice, const Ref<CurrencyInfo>& unlockCurrency);

    const Ptr<PlayerAirline>& GetPlayerAirline() const { return _playerAirline; }
    AirlinePassSegmentStatus Status() const { return _status; }
    int SegmentIndex() const { return _segmentIndex; }
    /// Its first rank, and its last.
    int Rank() const { return _rank; }
    int NextUnlockMaxRank() const { return _nextUnlockMaxRank; }
    std::int64_t UnlockPrice() const { return _unlockPrice; }
    const Ref<CurrencyInfo>& UnlockCurrency() const { return _unlockCurrency; }
    /// The player's airports that offer the airline, as the status was read from them.
    const std::vector<Ptr<AirlinePassSegmentAirportModel>>& Airports() const { return _airports; }

private:
    Ptr<PlayerAirline> _playerAirline;
    std::vector<Ptr<AirlinePassSegmentAirportModel>> _airports;
    AirlinePassSegmentStatus _status = AirlinePassSegmentStatus::Locked;
    int _segmentIndex = 0, _rank = 0, _nextUnlockMaxRank = 0;
    std::int64_t _unlockPrice = 0;
    Ref<CurrencyInfo> _unlockCurrency;
};

/// Every airport of the game that offers the airline, owned or not.
class AirlinePassSegmentDetailsModel {
public:
    explicit AirlinePassSegmentDetailsModel(const Ref<Airline>& airline);

    Ref<paxhaven::Airline> Airline;
    std::vector<Ptr<AirlinePassSegmentAirportModel>> Airports;
};

// The rows of the pass list; their interfaces and selectors are those of the airline screens.

struct AirlinePassRankViewModel : ViewModel,
                                  IStableId,
                                  IViewType,
                                  IAirlinePassRankTitle,
                                  IAirlinePassRankRank,
                                  IAirlinePassRankXpFill,
                                  IAirlinePassRankImageRewardBackground,
                                  IAirlinePassRankImageBuildable,
                                  IAirlinePassRankImageOtherFromSprite,
                                  IAirlinePassRankImageOtherFromUrl,
                                  IAirlinePassRankRewardAmount,
                                  IAirlinePassRankRewardSprite,
                                  ITooltipContainer {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return static_cast<std::uint32_t>(Status); }
    bool operator==(const AirlinePassRankViewModel&) const = default;

    std::string Id;
    AirlinePassRewardStatus Status = AirlinePassRewardStatus::Locked;
};

struct AirlinePassRankLockedViewModel final : AirlinePassRankViewModel {
    VIEW_MODEL(AirlinePassRankLockedViewModel);
};
struct AirlinePassRankNotCollectableViewModel final : AirlinePassRankViewModel, IAirlinePassRankXpNeeded {
    VIEW_MODEL(AirlinePassRankNotCollectableViewModel);
};
struct AirlinePassRankReadyToCollectViewModel final : AirlinePassRankViewModel, IAirlinePassRankButtonAction {
    VIEW_MODEL(AirlinePassRankReadyToCollectViewModel);
};
struct AirlinePassRankCollectedViewModel final : AirlinePassRankViewModel {
    VIEW_MODEL(AirlinePassRankCollectedViewModel);
};

struct AirlinePassSegmentViewModel final : ViewModel,
                                           IStableId,
                                           IViewType,
                                           IAirlinePassSegmentTitle,
                                           IAirlinePassSegmentDescription,
                                           IAirlinePassSegmentCost,
                                           IAirlinePassSegmentHeaderImageUrl,
                                           IAirlinePassSegmentLeftGaugeVisible,
                                           IAirlinePassSegmentShowNotification,
                                           IAirlinePassSegmentButtonText,
                                           IAirlinePassSegmentButtonAction,
                                           IAirlinePassSegmentAirportsList {
    VIEW_MODEL(AirlinePassSegmentViewModel);
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override { return 4; }

    std::string Id;
};

struct S3AirlinePassImageUrl;

/// The pictures of the segments, from templates whose "{0}" is the segment's number counted from 1.
namespace AirlinePassRankViewModelFactory {

void SetSegmentHeaderImageUrl(std::string locked, std::string readyToUnlock);
std::string GetLockedSegmentHeader(int segmentIndex);
std::string GetReadyToUnlockSegmentHeader(int segmentIndex);
std::string GetSegmentHeader(int segmentIndex, bool isLocked);

/// Throws std::out_of_range for a status or a kind of reward that the list cannot show.
ViewTypeItem GetViewModel(const Ptr<AirlinePassRewardModel>& model);
AirlinePassSegmentViewModel GetSegmentViewModel(const AirlinePassSegmentModel& model,
                                                Function<void(const Ref<Airline>&)> searchAirports);
/// The bucket's pictures that the pass of this airline shows as it opens: the pictures of the next segment still shut,
/// as it waits or is ready to open, and the rewards' backgrounds and pictures of the ranks from the one it opens at.
std::vector<std::string> OpeningPictures(const PlayerAirline& airline, const S3AirlinePassImageUrl& segmentPictures,
                                         int ranks);
/// Ranks in order, each segment just before its first rank.
std::vector<ViewTypeItem> BuildList(const std::vector<Ptr<AirlinePassRewardModel>>& rewards,
                                    const std::vector<Ptr<AirlinePassSegmentModel>>& segments,
                                    Function<void(const Ref<Airline>&)> searchAirports);

}  // namespace AirlinePassRankViewModelFactory

/// The file names of the segments' pictures under the bucket's folder of them.
struct S3AirlinePassImageUrl {
    REFLECTED(S3AirlinePassImageUrl);

    std::string _lockedSegmentHeaderImageUrl = "segment_{0}_locked.png";
    std::string _readyToCollectSegmentHeaderImageUrl = "segment_{0}_ready.png";
};

ENUM(AirlinePassViewType, RewardRankLocked, RewardRankNotCollectable, RewardRankReadyToCollect, RewardRankCollected,
     SegmentLocked);

/// The pass as one list: the ranks in order, and before the first rank of each segment still shut its row.
class AirlinePassAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AirlinePassAdapter, MultipleViewTypeAdapter);

public:
    using ViewType = AirlinePassViewType;

    bool HasStableIds() const override { return true; }
    void OnBindViewHolder(ViewHolder& holder, int position) override;

    void SetModels(std::vector<Ptr<AirlinePassRewardModel>> rewards,
                   std::vector<Ptr<AirlinePassSegmentModel>> segments);
    void Refresh();
    void ClearModels();
    /// Once a refresh is in the list.
    Observable<Unit> AirlinePassUpdated() const { return _airlinePassUpdated; }
    static void OnClickSearchAirports(const Ref<Airline>& airline);

    const std::vector<Ptr<AirlinePassRewardModel>>& Data() const { return _data; }
    const S3AirlinePassImageUrl& SegmentPictures() const { return _s3AirlinePassImageUrl; }

private:
    void OnCreate() override;
    TemplateMap GetViewHolderByType() const override;

    Ref<ViewHolder> _lockedRank, _notCollectableRank, _collectableRank, _collectedRank, _lockedSegment;
    S3AirlinePassImageUrl _s3AirlinePassImageUrl;
    std::vector<Ptr<AirlinePassRewardModel>> _data;
    std::vector<Ptr<AirlinePassSegmentModel>> _segmentModels;
    Ref<FunnelUIScrollView> _funnel;
    Subject<Unit> _airlinePassUpdated;
    Subscription _replacement;
};

/// Fills the airport slots of a segment's row, one airport each; the slots left over hide.
class AirlinePassSegmentAirportBinder final : public Behaviour {
    REFLECTED(AirlinePassSegmentAirportBinder, Behaviour);

    void OnCreate() override;

    std::vector<Ref<SceneObject>> _airportSlots;
};

ENUM(AirlinePassRankItemStatus, AirlineLocked, AirlineUnlocked, ReadyToCollect, Collected);

/// One rank of a pass for a row that shows it alone, with the collection of its reward.
class AirlinePassRankItemModel {
public:
    AirlinePassRankItemModel(const Ptr<AirlinePassData>& passData, AirlinePassRankItemStatus status,
                             const Ptr<paxhaven::AirlinePassReward>& reward, std::int64_t xpNeeded,
                             float displayExperienceFill);

    const Ptr<AirlinePassData>& PassData() const { return _passData; }
    AirlinePassRankItemStatus Status = AirlinePassRankItemStatus::AirlineLocked;
    const Ptr<paxhaven::AirlinePassReward>& AirlinePassReward() const { return _reward; }
    std::int64_t XpNeeded() const { return _xpNeeded; }
    float DisplayExperienceFill() const { return _displayExperienceFill; }
    int Rank() const;
    /// "Rank 3", translated.
    std::string Title() const;
    std::string PassId() const;
    std::string RewardId() const;

    /// Collects a reward that is ready, once: false, with an error, for any other.
    bool CollectUpdateItemStatus();

private:
    Ptr<AirlinePassData> _passData;
    Ptr<paxhaven::AirlinePassReward> _reward;
    std::int64_t _xpNeeded = 0;
    float _displayExperienceFill = 0;
};

/// A rank of a pass on its own: its reward, how far the player is from it, and the button that collects it.
class AirlinePassRankItem final : public ViewHolder {
    REFLECTED(AirlinePassRankItem, ViewHolder);

public:
    static constexpr char Value[] = "#VALUE";

    void CollectReward();
    const Ptr<AirlinePassRankItemModel>& Model() const { return _model; }
    /// Whether the handle of the gauge shows at that fill: only between its ends.
    static bool ShowsHandle(float fill) { return fill > 0 && fill < 1; }

private:
    void OnDisable() override { _imageLoad.Dispose(); }
    void BindData(const AnyModel& item) override;
    void UpdateWithData(const AirlinePassRankItemModel& model);
    void UpdateStatusVisual(AirlinePassRankItemStatus newStatus);

    Ref<RawImage> _rewardBackground, _otherRawImage;
    Ref<Image> _buildableImage, _otherImage, _iconImage, _itemContour, _sliderHandle, _rankContour;
    Ref<Text> _rewardText, _rankTitle, _xpNeededText, _rankText;
    Ref<Slider> _slider;
    Ref<SceneObject> _gift, _footerAirlineLocked, _footerAirlineUnlocked, _footerReadyToCollect, _footerCollected;
    Ref<Button> _collectButton;
    Color _collectedColor{1, 1, 1, 127.F / 255}, _defaultColor{176.F / 255, 177.F / 255, 230.F / 255, 1},
        _defaultContourColor{1, 1, 1, 0.2F}, _yellowColor{254.F / 255, 228.F / 255, 0, 1};
    Ptr<AirlinePassRankItemModel> _model;
    Subscription _imageLoad, _collect;
};

}  // namespace paxhaven

#pragma once

#include <span>
#include <utility>
#include <vector>

#include "devtools/panel/passenger_views.h"
#include "simulation/passengers/area.h"

namespace paxhaven {

class GamePaxServices;
class Sprite;
class Transform;

/// A column of the terminal's scoring grid: one area, under its icon.
struct PaxSatisfactionEquipmentView {
    REFLECTED(PaxSatisfactionEquipmentView);

    Ref<paxhaven::Sprite> Sprite;
    paxhaven::Area Area = Area::CheckIn;
};

/// How one passenger judged the areas of the terminal: waiting, crowding and walking, one area a column.
class PaxSatisfactionEquipmentScoringDebugInfo {
public:
    /// A count and its worth from 0 to 1.
    using Change = std::pair<int, float>;

    PaxSatisfactionEquipmentScoringDebugInfo(int passengerUniqueId, std::vector<PaxSatisfactionEquipmentView> views);

    const int PassengerUniqueId;
    /// The scene's passenger of that id when this was made; it may be gone since.
    const Ref<paxhaven::Passenger> Passenger;
    const std::vector<PaxSatisfactionEquipmentView> EquipmentView;
    std::string PassengerText() const { return passenger_views::PassengerText(PassengerUniqueId); }

    /// The waiting in whole minutes, rounded up.
    Observable<Change> ObserveSpeedSatisfactionChange(Area area) const;
    /// The passengers around.
    Observable<Change> ObserveDensitySatisfactionChange(Area area) const;
    Observable<Change> ObservePathfindingSatisfactionChange(Area area) const;
    /// Game seconds as the grid shows them.
    static int WaitingMinutes(std::int64_t seconds);

private:
    Ptr<PAXSatisfaction> Satisfaction() const;
};

/// The rolls that one passenger drew for the services, as they are scored.
class PaxSatisfactionServiceScoringDebugInfo {
public:
    PaxSatisfactionServiceScoringDebugInfo(int passengerUniqueId, Ptr<PAXSatisfaction> satisfaction);

    const int PassengerUniqueId;
    std::span<const PAXSatisfactionRoll> RollList() const;
    std::string PassengerText() const { return passenger_views::PassengerText(PassengerUniqueId); }
    /// The roll again whenever its score, state or building changes, at most once a frame.
    static Observable<const PAXSatisfactionRoll*> ObserveRollChange(const PAXSatisfactionRoll& roll);

private:
    /// The rolls live with it.
    Ptr<PAXSatisfaction> _satisfaction;
};

/// The scores of the selected passenger and of those on its flight, or of everyone when no passenger is selected.
class PaxSatisfactionScoringListenerDebug final : public GameReadyBehaviour {
    REFLECTED(PaxSatisfactionScoringListenerDebug, GameReadyBehaviour);

public:
    static const ReactiveCollection<Ptr<PaxSatisfactionServiceScoringDebugInfo>>& ServiceScoringInfos();
    static const ReactiveCollection<Ptr<PaxSatisfactionEquipmentScoringDebugInfo>>& EquipmentScoringInfos();
    static void Clear();

    /// Empties both lists at each change of the selection, then gives the passengers to show, one by one.
    static Observable<Ref<Passenger>> ObserveTargetPassengers();
    /// The target first, then the others by when they came; equal times keep the order given.
    static std::vector<Ref<Passenger>> OrderPassengers(std::vector<Ref<Passenger>> passengers,
                                                       const Ref<Passenger>& target);
    static std::vector<Ref<Passenger>> SelectPassengerInSameFlight(const Ref<Passenger>& target);
    void AddDebugInfo(const Ref<Passenger>& passenger) const;
    static void OnRemovePassenger(const Ref<Passenger>& passenger);

private:
    void OnGameReady() override;

    std::vector<PaxSatisfactionEquipmentView> _equipmentViews;
    Subscription _disposable;
};

class PaxSatisfactionEquipmentScoringDebugAdapter final
    : public StaticListDebugAdapter<Ptr<PaxSatisfactionEquipmentScoringDebugInfo>> {
    REFLECTED(PaxSatisfactionEquipmentScoringDebugAdapter, Adapter);

    const ReactiveCollection<Ptr<PaxSatisfactionEquipmentScoringDebugInfo>>& Collection() const override {
        return PaxSatisfactionScoringListenerDebug::EquipmentScoringInfos();
    }
};

class PaxSatisfactionServiceScoringDebugAdapter final
    : public StaticListDebugAdapter<Ptr<PaxSatisfactionServiceScoringDebugInfo>> {
    REFLECTED(PaxSatisfactionServiceScoringDebugAdapter, Adapter);

    const ReactiveCollection<Ptr<PaxSatisfactionServiceScoringDebugInfo>>& Collection() const override {
        return PaxSatisfactionScoringListenerDebug::ServiceScoringInfos();
    }
};

/// One cell of the terminal's grid: a count in the colour of its worth, hidden below 1.
class PaxSatisfactionEquipmentScoringCategoryItemDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionEquipmentScoringCategoryItemDebugView, Behaviour);

public:
    void Init(const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info, const PaxSatisfactionEquipmentView& view,
              SatisfactionEvent type);

private:
    using Info = PaxSatisfactionEquipmentScoringDebugInfo;
    static Observable<Info::Change> ObserveSpeedSatisfaction(const Info& info, Area area) {
        return info.ObserveSpeedSatisfactionChange(area);
    }
    static Observable<Info::Change> ObserveDensitySatisfaction(const Info& info, Area area) {
        return info.ObserveDensitySatisfactionChange(area);
    }
    static Observable<Info::Change> ObservePathfindingSatisfaction(const Info& info, Area area) {
        return info.ObservePathfindingSatisfactionChange(area);
    }
    void Refresh(int value, float satisfaction) const;

    Ref<Text> _text;
    Ref<Image> _background, _icon;
    Ref<PaxSatisfactionConfig> _config;
    Subscription _subscription;
};

/// A row of the terminal's grid: one kind of judgement across the areas.
class PaxSatisfactionEquipmentScoringCategoryDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionEquipmentScoringCategoryDebugView, Behaviour);

public:
    struct CategoryView {
        REFLECTED(CategoryView);

        Ref<Sprite> Icon;
        SatisfactionEvent Type = SatisfactionEvent::SpeedResult;
    };

    void Init(const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info, const CategoryView& category);

private:
    Ref<PaxSatisfactionEquipmentScoringCategoryItemDebugView> _itemView;
    Ref<Transform> _root;
    Ref<Image> _image;
    std::vector<Ref<PaxSatisfactionEquipmentScoringCategoryItemDebugView>> _items;
    SatisfactionEvent _type = SatisfactionEvent::SpeedResult;
};

/// One passenger's grid of the terminal. Yellow-edged while it is selected.
class PaxSatisfactionEquipmentScoringDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionEquipmentScoringDebugView, Behaviour);

    void OnCreate() override;
    void Refresh(const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info);

    Ref<Text> _passengerIndexText;
    Ref<Image> _background;
    Ref<PaxSatisfactionEquipmentScoringCategoryDebugView> _model;
    Ref<Transform> _root;
    std::vector<PaxSatisfactionEquipmentScoringCategoryDebugView::CategoryView> _categoryViews;
    std::vector<Ref<PaxSatisfactionEquipmentScoringCategoryDebugView>> _categories;
    ReactiveProperty<int> _passengerUniqueId{-1};
};

/// One roll: its score in the colour of its worth, empty until it is played.
class PaxSatisfactionServiceScoringCategoryItemDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionServiceScoringCategoryItemDebugView, Behaviour);

public:
    void Init(const PAXSatisfactionRoll& roll);

private:
    void Refresh(const PAXSatisfactionRoll& roll) const;

    Ref<Text> _text;
    Ref<Image> _background;
    Ref<PaxSatisfactionConfig> _config;
};

/// The rolls of one service, behind its icon.
class PaxSatisfactionServiceScoringCategoryDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionServiceScoringCategoryDebugView, Behaviour);

public:
    void Init(const PaxServiceConfig& service, std::span<const PAXSatisfactionRoll* const> rolls);

private:
    Ref<PaxSatisfactionServiceScoringCategoryItemDebugView> _itemView;
    Ref<Transform> _root;
    Ref<Image> _image;
    std::vector<Ref<PaxSatisfactionServiceScoringCategoryItemDebugView>> _items;
};

/// One passenger's rolls, service by service; a service it drew nothing for has no row.
class PaxSatisfactionServiceScoringDebugView final : public Behaviour {
    REFLECTED(PaxSatisfactionServiceScoringDebugView, Behaviour);

    void OnCreate() override;
    void Refresh(const Ptr<PaxSatisfactionServiceScoringDebugInfo>& info);

    Ref<Text> _passengerIndexText;
    Ref<Image> _background;
    Ref<PaxSatisfactionServiceScoringCategoryDebugView> _model;
    Ref<Transform> _root;
    Ref<GamePaxServices> _gamePaxServices;
    std::vector<Ref<PaxSatisfactionServiceScoringCategoryDebugView>> _categories;
    ReactiveProperty<int> _passengerUniqueId{-1};
};

/// Selects the scene's passenger of its row's id, if it is still there.
class SelectPaxEquipmentDebugButton final : public BaseButton {
    REFLECTED(SelectPaxEquipmentDebugButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    int _passengerUniqueId = -1;
};

class SelectPaxServiceDebugButton final : public BaseButton {
    REFLECTED(SelectPaxServiceDebugButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    int _passengerUniqueId = -1;
};

}  // namespace paxhaven

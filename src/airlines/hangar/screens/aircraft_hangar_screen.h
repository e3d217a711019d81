#pragma once

#include "airlines/hangar/hangar_list_models.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class RectTransform;

class AirlineByAircraftAdapter;
class CanvasGroup;
class Image;
class Text;
class Toggle;
class TweenAnimationHolder;
class UIButtonSelector;

/// The aircraft models of the airport, to collect first, then owned, then locked; the selected one stands in the
/// hangar.
class AircraftAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AircraftAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t AircraftToCollectViewType = 0, AircraftUnlockedViewType = 1,
                                   AircraftLockedViewType = 2;

    /// Adds to the entries, which it keeps for good.
    void Initialize(const std::vector<Ref<AircraftModel>>& models);
    void SetViewModels(HaulTypeFilter filter, const std::string& aircraftId);
    void SelectAircraft(const AircraftModelData& entry) const;
    static bool FilterByHaulType(HaulType haulType, HaulTypeFilter filter);

private:
    void OnEnable() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void RefreshViewList(std::vector<ViewTypeItem> rows, const std::string& aircraftId);
    static void SortAircraftList(std::vector<ViewTypeItem>& rows);
    void SelectFirst(const std::vector<ViewTypeItem>& rows, const std::string& aircraftId);
    void ScrollToSelectedElement() const;
    int GetScrollPosition() const;

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<SelectedHaulTypeFilter> _selectedHaulType;
    std::vector<Ptr<AircraftModelData>> _aircraftModelList, _aircraftFilteredList;
    Ref<ViewHolder> _aircraftToCollect, _aircraftUnlocked, _aircraftLocked;
};

/// The hangar's first screen: the aircraft list and, beside it, how the selected model is had.
class AircraftHangarScreen final : public UIWindow {
    REFLECTED(AircraftHangarScreen, UIWindow);

public:
    void SetAdapter(bool state) const;

private:
    void OnStart() override { SetAdapter(false); }
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

    Ref<SelectedHaulTypeFilter> _selectedHaulTypeFilter;
    Ref<AircraftAdapter> _aircraftAdapter;
    Ref<AirlineByAircraftAdapter> _airlineByAircraftAdapter;
    Ref<CanvasGroup> _canvasGroup;
};

/// One haul toggle of a hangar list; the toggles form a group.
class AircraftHangarHaulTypeFilter final : public Behaviour {
    REFLECTED(AircraftHangarHaulTypeFilter, Behaviour);

public:
    void RefreshToggle() const;

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<ScreenElement> _screenElement;
    Ref<SelectedHaulTypeFilter> _selectedHaulType;
    HaulTypeFilter _haulTypeFilter = HaulTypeFilter::All;
    Ref<Toggle> _toggle;
};

/// The look of a row's button while its aircraft is the selected one.
class AircraftFilterSelectedButton : public Behaviour {
    REFLECTED(AircraftFilterSelectedButton, Behaviour);

protected:
    void OnEnable() override;
    virtual void Apply(bool selected);

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<UIButtonSelector> _buttonSelector;
    Ref<Image> _backgroundImage, _layerSelectionImage, _borderSelectionImage;
};

/// The same, with the name in the style's text colour.
class AircraftSelectedButton final : public AircraftFilterSelectedButton {
    REFLECTED(AircraftSelectedButton, AircraftFilterSelectedButton);

    void Apply(bool selected) override;

    Ref<Text> _aircraftText;
};

/// The aircraft buttons of the selected airline: owned ones first, and among them the airline's own models.
class AircraftFilterAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AircraftFilterAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t AircraftFilterLockedViewType = 1, AircraftFilterUnlockedViewType = 2;

    void SetViewModels(const std::vector<Ptr<AircraftModelData>>& entries, const Ref<Airline>& airline);

private:
    void OnEnable() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;

    Ref<SelectedAircraft> _selectedAircraft;
    bool _useLiveryIcon = true;
    Ref<ViewHolder> _aircraftFilterLocked, _aircraftFilterUnlocked;
};

/// The arrow and the fold of the details: the arrow turns and changes colour, the fold grows in or shrinks away.
class AircraftHangarDetailsDropdownAnimation final : public Behaviour {
    REFLECTED(AircraftHangarDetailsDropdownAnimation, Behaviour);

public:
    void DisplayAnimation(bool display) const;

private:
    void OnCreate() override;

    Ref<Image> _arrowImage;
    Color _arrowOpenColor{1, 1, 1, 1}, _arrowCloseColor{1, 1, 1, 0.7F};
    float _rotationAngle = 180;
    Ref<RectTransform> _detailsRectTransform;
    Ref<CanvasGroup> _detailsCanvasGroup;
    /// They turn and tint `_arrowImage` as the details open, and as they close.
    Ref<TweenAnimationHolder> _arrowTurn, _arrowTint;
};

/// Folds the selected model's details in and out; a model waiting to be collected opens them by itself.
class AircraftHangarDetailsDropdown final : public Behaviour {
    REFLECTED(AircraftHangarDetailsDropdown, Behaviour);

public:
    void DisplayDropdown(bool display);
    void SetElementState() const;
    void SelectToggle() const;

private:
    void OnStart() override;

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<AircraftHangarDetailsDropdownAnimation> _aircraftHangarDetailsDropdownAnimation;
    std::vector<Ref<SceneObject>> _elementsToDisplay;
    Ref<paxhaven::Toggle> _toggle;
    Subscription _elementState;
};

/// The selected model's name, as a title.
class SelectedAircraftNameView final : public Behaviour {
    REFLECTED(SelectedAircraftNameView, Behaviour);

    void OnEnable() override;

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<Text> _text;
};

}  // namespace paxhaven

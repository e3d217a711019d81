#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "ui/shell/assets/sprite_resource.h"

namespace paxhaven {

class LicenceScreenLicenceCondition;
class RedirectionAction;

/// One thing that a licence counts in the airport. The kinds are in licence_condition_kinds.cpp.
class LicenceScreenLicenceConditionData : public ServerUpdatableConfig {
    REFLECTED(LicenceScreenLicenceConditionData, ServerUpdatableConfig);

public:
    NESTED_ENUM(IconType, SpecificIcon, S3Url, DefaultIcon);

    /// The count now, then each time it may have changed. It says nothing while there is nowhere to count.
    virtual Observable<int> ObserveValue() const = 0;
    /// A condition of this kind in the airport in play, asking for the amount.
    Ptr<LicenceScreenLicenceCondition> Create(int amount, bool linkedToPreviousCondition, int position);

    /// Translated.
    virtual std::string Name() const { return {}; }
    /// A key, whose text takes the Name for "#NAME" and the TooltipValue, or else the amount, for "#VALUE".
    const std::string& TooltipDescription() const { return _tooltipDescription; }
    virtual std::string TooltipValue() const { return {}; }
    /// Translated: what the tooltip adds under its description now, such as where something that the player already
    /// has waits; empty for nothing.
    virtual std::string TooltipNote() const { return {}; }

    /// It has one of the first two.
    Ref<Sprite> IconSprite() const;
    std::optional<std::string> IconUrl() const;
    Ref<Sprite> IconBottomRight() const { return _iconBottomRight; }

    /// Where the player can work on it, if anywhere; then that place's picture, and the key of its name.
    const Ref<RedirectionAction>& Redirection() const { return _redirection; }
    const SpriteResource& RedirectionSprite() const { return _redirectionSprite; }
    const std::string& RedirectionButtonTarget() const { return _redirectionButtonTarget; }

protected:
    virtual Ref<Sprite> DefaultIcon() const { return {}; }

private:
    std::string _tooltipDescription;
    IconType _iconType = IconType::DefaultIcon;
    Ref<Sprite> _iconSprite, _iconBottomRight;
    std::string _iconUrl;
    Ref<RedirectionAction> _redirection;
    SpriteResource _redirectionSprite;
    std::string _redirectionButtonTarget;
};

/// A condition as one licence asks for it.
struct LicenceScreenLicenceSingleCondition {
    REFLECTED(LicenceScreenLicenceSingleCondition);

    Ref<LicenceScreenLicenceConditionData> ConditionData;
    int Amount = 0;
    /// These two place it on the licence screen.
    int Position = 0;
    bool LinkedToPreviousCondition = false;
};

/// Follows one condition in the airport in play.
class LicenceScreenLicenceCondition {
public:
    explicit LicenceScreenLicenceCondition(LicenceScreenLicenceSingleCondition terms) : _terms(std::move(terms)) {}

    const LicenceScreenLicenceConditionData& Data() const { return *_terms.ConditionData; }
    /// Null when the condition is of another kind.
    template <class TData>
    const TData* GetData() const {
        return dynamic_cast<const TData*>(&Data());
    }
    int Objective() const { return _terms.Amount; }
    int Position() const { return _terms.Position; }
    bool LinkedToPreviousCondition() const { return _terms.LinkedToPreviousCondition; }

    int CurrentValue() const { return _currentValue; }
    /// False until something has been counted, even for an amount of 0.
    const ReadOnlyReactiveProperty<bool>& Fulfilled() const { return _fulfilled; }

    void StartListening();
    void StopListening() { _listening.Dispose(); }
    /// Takes the count: it holds at the objective or above.
    void OnValueUpdate(int value);

private:
    LicenceScreenLicenceSingleCondition _terms;
    int _currentValue = 0;
    ReactiveProperty<bool> _fulfilled;
    Subscription _listening;
};

}  // namespace paxhaven

#pragma once

#include "app/config/aircraft/haul_type.h"
#include "engine/core/ptr.h"
#include "progression/licences/licence_condition.h"
#include "save/rows/progress_rows.h"

namespace paxhaven {

class LicenceScreenLicence;
class Service;

/// Lets an airport serve one haul, or offer one service. Its id is unique among all airports.
class LicenceScreenLicenceData final : public ServerUpdatableConfig {
    REFLECTED(LicenceScreenLicenceData, ServerUpdatableConfig);

public:
    NESTED_ENUM(LicenceType, HaulType, Service);

    /// The places of a licence's row on the licence screen. Each condition's position names one, from 1.
    static constexpr int ConditionSlots = 5;

    std::string IconUrl() const;
    std::string BackgroundUrl() const;
    /// A translation key.
    const std::string& Title() const { return _title; }
    LicenceType Type() const { return _type; }
    bool IsService() const { return _type == LicenceType::Service; }
    const Ref<Service>& GetService() const { return _service; }
    int RequiredLevel() const { return _requiredLevel; }
    HaulType GetHaulType() const { return _haulType; }
    const std::vector<LicenceScreenLicenceSingleCondition>& Conditions() const { return _conditions; }

    /// A licence of the airport in play, locked, that follows these terms.
    Ptr<LicenceScreenLicence> Create();

private:
    void CheckContent(ContentCheck& check) const override;

    std::string _iconUrl, _backgroundUrl, _title;
    LicenceType _type{};
    Ref<Service> _service;
    int _requiredLevel = 0;
    HaulType _haulType{};
    std::vector<LicenceScreenLicenceSingleCondition> _conditions;
};

/// Every licence of the game.
class LicenceScreenAtlas final : public Asset {
    REFLECTED(LicenceScreenAtlas, Asset);

public:
    const std::vector<Ref<LicenceScreenLicenceData>>& Items() const { return _items; }
    void Add(const Ref<LicenceScreenLicenceData>& item) { _items.push_back(item); }
    /// The first entry of it only.
    void Remove(const Ref<LicenceScreenLicenceData>& item);

private:
    std::vector<Ref<LicenceScreenLicenceData>> _items;
};

/// A licence of the airport in play. The player's level unlocks it; from then on it is obtained while all its
/// conditions hold, and lost when one stops holding. A change comes one frame after its cause.
class LicenceScreenLicence {
public:
    explicit LicenceScreenLicence(const Ref<LicenceScreenLicenceData>& data) { Initialize(data); }

    /// Any licence, after each change of its state.
    static Observable<const LicenceScreenLicence*> OnUpdate();

    const Ref<LicenceScreenLicenceData>& LicenceData() const { return _data; }
    const ReadOnlyReactiveProperty<LicenceState>& CurrentState() const { return _currentState; }
    bool IsObtained() const { return _currentState.Value() == LicenceState::Obtained; }
    const std::vector<Ptr<LicenceScreenLicenceCondition>>& Conditions() const { return _conditions; }

    /// Takes these terms: the conditions followed until now stop listening and give way to new ones. The state
    /// stays as it is.
    void Initialize(const Ref<LicenceScreenLicenceData>& data);
    void StartListening();
    /// The conditions stop counting; the state still follows the player's level and the conditions' last word.
    void StopListening();

    LicenceScreenLicenceRow Save() const { return {_data->Id(), _currentState.Value()}; }
    /// Tells nobody but those who watch the state.
    void Restore(const LicenceScreenLicenceRow& row) { _currentState.SetValue(row.State); }

private:
    void AwaitNextState();
    /// `atOnce`: the conditions already held when the state was entered or the listening began.
    void ChangeState(LicenceState state, bool atOnce = false);

    Ref<LicenceScreenLicenceData> _data;
    ReactiveProperty<LicenceState> _currentState;
    std::vector<Ptr<LicenceScreenLicenceCondition>> _conditions;
    Subscription _nextState;
};

}  // namespace paxhaven

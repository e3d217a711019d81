#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

struct ObjectiveRow;

/// What a goal asks for, and its texts. A text that has no translation is empty.
class ObjectiveData : public ServerUpdatableConfig {
    REFLECTED(ObjectiveData, ServerUpdatableConfig);

public:
    /// The target. What it counts depends on the kind.
    virtual float Variable() const { return _variable; }
    virtual std::string Title() const { return LocalizedTitleKey(); }
    virtual std::string Description(const std::string& variableReplacement = {}) const {
        return LocalizedDescriptionKey(variableReplacement);
    }

    /// What exists already when a tracker is made.
    virtual float GetRetroactiveStartingValue() const { return 0; }
    /// At most 1. Unless a kind says otherwise, the target is a percentage and the progress a fraction.
    virtual float GetCompletion(float progress) const { return AtMostOne(progress * 100 / Variable()); }

    /// These two fill in "#VARIABLE".
    virtual std::string LocalizedTitleKey() const;
    virtual std::string LocalizedDescriptionKey(const std::string& variableReplacement) const;

protected:
    /// 0 over 0 gives 1.
    static float AtMostOne(float ratio) { return ratio < 1 ? ratio : 1; }

    std::string _titleKey, _descriptionKey;
    float _variable = 0;
};

/// Tracks the progress towards one goal, and hands each change to the save once the game state is loaded.
/// A family derives from Objective; its trackers are made with Create.
class ObjectiveTracker {
public:
    /// `arguments` go to the kind's constructor.
    template <class Kind, class... Arguments>
    static Ptr<Kind> Create(const Ref<const ObjectiveData>& data, float progress, Arguments&&... arguments) {
        const auto kind = Make<Kind>(std::forward<Arguments>(arguments)...);
        ObjectiveTracker& tracker = *kind;
        tracker.Initialize(data, progress);
        tracker.Refresh();
        return kind;
    }

    ObjectiveTracker(const ObjectiveTracker&) = delete;
    virtual ~ObjectiveTracker() = default;

    /// It turns false again if the progress falls.
    const ReadOnlyReactiveProperty<bool>& IsCompleted() const { return _isCompleted; }
    const ReadOnlyReactiveProperty<float>& Progress() const { return _progress; }
    float GetCompletion() const { return _data->GetCompletion(_progress.Value()); }
    /// Never more than the target.
    virtual std::string ProgressToString() const;

    virtual void SetProgress(float progress);
    virtual void IncrementProgress(float increment) { SetProgress(_progress.Value() + increment); }
    void Refresh() { _isCompleted.SetValue(GetCompletion() >= 1); }

    virtual bool NeedToListen() const = 0;
    virtual void RegisterListeners() = 0;
    virtual void UnregisterListeners() = 0;

protected:
    ObjectiveTracker() = default;

    /// An override calls this.
    virtual void Initialize(const Ref<const ObjectiveData>& data, float progress);
    virtual void OnObjectiveCompleted() {}
    /// Reloads what the kind derives from other saved data.
    virtual void FetchRelatedData() {}
    virtual void SaveProgressChange() = 0;
    void RestoreProgress(const ObjectiveRow& row);

    Ref<const ObjectiveData> _data;

private:
    ReactiveProperty<bool> _isCompleted;
    ReactiveProperty<float> _progress;
    Subscription _saving;
};

/// A family of trackers, with its configuration and its row of the save.
template <class TData, class TSave>
class Objective : public ObjectiveTracker {
public:
    /// Throws std::bad_cast for a configuration of another family.
    const TData& Data() const { return dynamic_cast<const TData&>(*_data); }

    virtual TSave Save() const = 0;
    virtual void Restore(const TSave& row) { RestoreProgress(row); }
};

}  // namespace paxhaven

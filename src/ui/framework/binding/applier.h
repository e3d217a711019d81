#pragma once

#include "engine/scene/behaviour.h"
#include "ui/framework/binding/selector.h"

namespace paxhaven {

namespace AppliersExtensions {
/// Hands every model of the nearest holder to `apply`. A failure is logged and ends the connection.
Subscription ConnectViewToModelSelector(const Component& component, const std::type_info& valueType,
                                        const Function<void(const AnyModel&)>& apply);
/// "Root > Canvas > Panel > Title".
std::string GetPathName(const SceneObject& object);
}  // namespace AppliersExtensions

/// Keeps its object inactive while the applier beside it has no model or no value. That applier must connect at start
/// if the object is ever to come back.
class SceneObjectDisablerOnNullData final : public Behaviour {
    REFLECTED(SceneObjectDisablerOnNullData, Behaviour);

public:
    void EvaluateSceneObjectEnabled(bool hasData) { GetSceneObject().SetActive(hasData); }
};

/// When an applier listens to the nearest ModelHolder. An override of a callback calls this class's too.
class ApplierBase : public Behaviour {
    REFLECTED(ApplierBase, Behaviour);

protected:
    explicit ApplierBase(const std::type_info& valueType) : _valueType(valueType) {}

    /// What is switched off while there is no model or no value, if anything.
    virtual Ref<Behaviour> GetViewComponent() const { return {}; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ShowWhetherThereIsData(bool hasData);

    /// False connects once, at start, and listens on while the object is inactive.
    bool _applyOnEnable = true;

private:
    virtual void Apply(const AnyModel& model) = 0;
    void Connect();

    const std::type_info& _valueType;
    Ref<SceneObjectDisablerOnNullData> _sceneObjectDisablerOnNullData;
    Subscription _connection;
};

/// Puts one value of the view model onto a view.
template <class T>
class Applier : public ApplierBase {
protected:
    Applier() : ApplierBase(typeid(T)) {}

    virtual T Select(const AnyModel& model) = 0;
    /// Also called when there is no model or no value.
    virtual void ApplyDataOnView(const T& value) = 0;

private:
    void Apply(const AnyModel& model) final {
        const T value = Select(model);
        bool hasData = static_cast<bool>(model);
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) hasData = hasData && value;
        ShowWhetherThereIsData(hasData);
        ApplyDataOnView(value);
    }
};

/// The usual applier: its value comes from `_selector` and goes to the View of its own object.
/// A subclass says `REFLECTED(Name, SelectorApplier)`.
template <class T, class ViewType>
class SelectorApplier : public Applier<T> {
    REFLECTED(SelectorApplier, ApplierBase) REFLECT_HERE(_selector);

public:
    void CheckContent(ContentCheck& check) const override {
        check.Require(static_cast<bool>(View()), "its object lacks the component that it drives");
    }

protected:
    Ref<ViewType> View() const { return this->template GetComponent<ViewType>(); }
    Ref<Behaviour> GetViewComponent() const override { return View(); }
    T Select(const AnyModel& model) override { return _selector.Select(model); }

    Selector<T> _selector;
};

}  // namespace paxhaven

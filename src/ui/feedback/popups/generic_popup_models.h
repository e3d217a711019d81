/*
 * Carries the contents of a generic popup from the code that opens it to the views that show it.
 * Small structs each hold one part, and GenericPopupModel joins them by inheritance, so a reader
 * can ask for just the part that it needs. The finished model is stored in the reactive variable
 * of its kind of popup, where null stands for no popup. SetValue weighs a new model against the
 * present one, so equality matters here: it covers the concrete type, the back button flag and the
 * parts.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Sprite;

// What one part of a popup reads from the model.

struct IGenericPopupTitle {
    std::string TitleText;
    // Defaulted in the parts, so a field added to one joins the comparison of whole models by
    // itself.
    bool operator==(const IGenericPopupTitle&) const = default;
};

struct IGenericPopupDescription {
    std::string DescriptionText;
    bool operator==(const IGenericPopupDescription&) const = default;
};

struct IGenericPopupSprite {
    /// When it is not set, the popup keeps its own picture.
    AssetReference<paxhaven::Sprite> Sprite;
    bool operator==(const IGenericPopupSprite&) const = default;
};

struct IGenericPopupButton1 {
    std::string Button1Text;
    Action Button1Callback;
    // The callback is compared along with the text, so two models with the same words still differ
    // when their actions compare unequal.
    bool operator==(const IGenericPopupButton1&) const = default;
};

struct IGenericPopupButton2 {
    std::string Button2Text;
    Action Button2Callback;
    bool operator==(const IGenericPopupButton2&) const = default;
};

// A part of its own, so that a model can do without it, as GenericBlockingPopupModel does.
struct IGenericPopupButtonClose {
    Action CloseCallback;
    bool operator==(const IGenericPopupButtonClose&) const = default;
};

/// A button that works only once the required text has been typed.
struct IGenericPopupButtonConditionalToggle {
    std::string ButtonConditionalToggleText;
    Action ButtonConditionalToggleCallback;
    std::string ButtonConditionalToggleRequiredText;
    bool operator==(const IGenericPopupButtonConditionalToggle&) const = default;
};

struct GenericPopupBaseModel {
    explicit GenericPopupBaseModel(bool disableBackButton) : DisableBackButton(disableBackButton) {}
    virtual ~GenericPopupBaseModel() = default;
    // Models are held through pointers to this base, so the comparison has to be virtual to reach
    // the parts.
    virtual bool Equals(const GenericPopupBaseModel& other) const = 0;

    // It counts in Equals: two models that differ only in this flag are different models.
    bool DisableBackButton;
};

/// A model with a title, a description, a first button and these further parts.
template <class... Parts>
struct GenericPopupModel : GenericPopupBaseModel,
                           IGenericPopupTitle,
                           IGenericPopupDescription,
                           IGenericPopupButton1,
                           Parts... {
    // The parts are passed in the order of the template's list, between the first button and the
    // flag. For GenericChoicePopupModel that means the second button, then the close callback.
    GenericPopupModel(std::string title, std::string description, IGenericPopupButton1 button1, Parts... parts,
                      bool disableBackButton)
        : GenericPopupBaseModel(disableBackButton),
          IGenericPopupTitle{std::move(title)},
          IGenericPopupDescription{std::move(description)},
          IGenericPopupButton1(std::move(button1)),
          Parts(std::move(parts))... {}

    bool Equals(const GenericPopupBaseModel& other) const final {
        // The type test must stay first: && stops there on a mismatch, and the static_cast below
        // is valid only for a model of the same type.
        return typeid(*this) == typeid(other) && DisableBackButton == other.DisableBackButton &&
               Shares<IGenericPopupTitle, IGenericPopupDescription, IGenericPopupButton1, Parts...>(
                   static_cast<const GenericPopupModel&>(other));
    }

private:
    template <class... Each>
    bool Shares(const GenericPopupModel& other) const {
        // Casting both sides to one part selects that part's own operator==, where comparing the
        // whole objects would be ambiguous between the bases. The fold stops at the first part
        // that differs.
        return ((static_cast<const Each&>(*this) == static_cast<const Each&>(other)) && ...);
    }
};

/// It has no close button.
struct GenericBlockingPopupModel final : GenericPopupModel<IGenericPopupSprite> {
    // With no sprite given, the reference stays unset.
    GenericBlockingPopupModel(std::string title, std::string description, std::string button1Text,
                              Action button1Callback, AssetReference<paxhaven::Sprite> sprite = {},
                              bool disableBackButton = false)
        : GenericPopupModel(title, description, {button1Text, button1Callback}, {sprite}, disableBackButton) {}
};

/// The second button is the one that goes ahead.
struct GenericChoicePopupModel final : GenericPopupModel<IGenericPopupButton2, IGenericPopupButtonClose> {
    GenericChoicePopupModel(std::string title, std::string description, std::string button1Text, Action button1Callback,
                            std::string button2Text, Action button2Callback, Action closeCallback,
                            bool disableBackButton = false)
        : GenericPopupModel(title, description, {button1Text, button1Callback}, {button2Text, button2Callback},
                            {closeCallback}, disableBackButton) {}
};

struct GenericDeleteAccountPopupModel final
    : GenericPopupModel<IGenericPopupButtonConditionalToggle, IGenericPopupButtonClose> {
    // The three toggle values must keep the field order of their part: text, callback, required
    // text.
    GenericDeleteAccountPopupModel(std::string title, std::string description, std::string button1Text,
                                   Action button1Callback, std::string toggleText, Action toggleCallback,
                                   std::string requiredText, Action closeCallback, bool disableBackButton = false)
        : GenericPopupModel(title, description, {button1Text, button1Callback},
                            {toggleText, toggleCallback, requiredText}, {closeCallback}, disableBackButton) {}
};

struct GenericOneButtonPopupModel : GenericPopupModel<IGenericPopupButtonClose> {
    GenericOneButtonPopupModel(std::string title, std::string description, std::string button1Text,
                               Action button1Callback, Action closeCallback, bool disableBackButton = false)
        : GenericPopupModel(title, description, {button1Text, button1Callback}, {closeCallback}, disableBackButton) {}
};

// It adds only a type of its own, but Equals looks at that: an information model and a warning
// model with identical texts, callbacks and flag are not equal.
struct GenericInformationPopupModel final : GenericOneButtonPopupModel {
    using GenericOneButtonPopupModel::GenericOneButtonPopupModel;
};

struct GenericWarningPopupModel final : GenericOneButtonPopupModel {
    using GenericOneButtonPopupModel::GenericOneButtonPopupModel;
};

/// The model that one kind of popup shows. Storing one opens the popup; no button closes it by itself.
///
///     const auto popup = GenericPopupScriptablesCollection::Instance()->WarningPopup();
///     popup->SetValue(Make<GenericWarningPopupModel>(title, text, ok, popup->CloseAction(), popup->CloseAction()));
class GenericPopupModelReactiveVariable final : public Asset {
    REFLECTED(GenericPopupModelReactiveVariable, Asset);

public:
    using Model = Ptr<const GenericPopupBaseModel>;

    // Read-only for those who listen; changes go through SetValue and Close.
    const ReadOnlyReactiveProperty<Model>& Property() const { return _model; }
    // Null once the popup has been closed.
    const Model& Value() const { return _model.Value(); }
    /// A model equal to the one that shows is dropped.
    void SetValue(Model model);
    void Close() { SetValue(nullptr); }
    /// Close as a callback; always the same one.
    const Action& CloseAction() const { return _close; }

private:
    ReactiveProperty<Model> _model;
    // It holds a bare pointer to this variable, so a model that keeps a copy must not run it after
    // the variable is gone.
    Action _close = [this] { Close(); };
};

/// The variables of the five kinds of popup. It exists from the first loading on.
class GenericPopupScriptablesCollection final : public BehaviourSingleton<GenericPopupScriptablesCollection> {
    REFLECTED(GenericPopupScriptablesCollection, BehaviourSingleton);

public:
    using Variable = Ref<GenericPopupModelReactiveVariable>;

    const Variable& ChoicePopup() const { return _genericChoicePopupModel; }
    const Variable& DeleteAccountPopup() const { return _genericDeleteAccountPopupModel; }
    const Variable& InformationPopup() const { return _genericInformationPopupModel; }
    const Variable& WarningPopup() const { return _genericWarningPopupModel; }
    const Variable& BlockingPopup() const { return _genericBlockingPopupModel; }

private:
    // They share one type, and each accepts any GenericPopupBaseModel. The compiler will not
    // notice a warning model stored in the choice variable, so the caller has to match the two.
    Variable _genericChoicePopupModel, _genericDeleteAccountPopupModel, _genericInformationPopupModel,
        _genericWarningPopupModel, _genericBlockingPopupModel;
};

}  // namespace paxhaven

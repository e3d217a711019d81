// The code behind the scene `Lists` of tests/play/content: a whole screen on the interface framework, to imitate.

#include "engine/locale/translations.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven::sample {

ENUM(SampleTooltipKind, Gate);

class SampleTooltipConfig final : public ATooltipConfigAsset<SampleTooltipKind> {
    REFLECTED(SampleTooltipConfig, ATooltipConfigAsset);
};
REFLECT(SampleTooltipConfig);

struct GateTooltip final : TooltipViewModel {
    TOOLTIP_MODEL(GateTooltip);

    GateTooltip() : TooltipViewModel(SampleTooltipKind::Gate) {}

    LocalizedString Hint;
};
SELECTOR(StringSelector, GateTooltip, Hint);

struct Departure final : ViewModel, IStableId, ITooltipContainer {
    VIEW_MODEL(Departure);

    // The number identifies the flight across refills: Refill makes new objects each time, and the
    // equal id lets the list see them as the same rows.
    std::string StableId() const override { return std::to_string(Number); }
    // Built from Number on each call, while Status is a field that Describe sets.
    LocalizedString Title() const { return LocalizedString::FromKey("Sample/Flight").Replace("#NUMBER", StableId()); }

    int Number = 0;
    bool IsDelayed = false;
    LocalizedString Status;
};
SELECTOR(StringSelector, Departure, Title);
SELECTOR(StringSelector, Departure, Status);
SELECTOR(BoolSelector, Departure, IsDelayed);

class DeparturesAdapter final : public SingleViewTypeAdapter<Ptr<Departure>> {
    REFLECTED(DeparturesAdapter, SingleViewTypeAdapter);

    /// So that a replacement keeps the list where it is.
    bool HasStableIds() const override { return true; }
};
REFLECT(DeparturesAdapter);

class DeparturesScreen final : public Behaviour {
    REFLECTED(DeparturesScreen, Behaviour);

    void OnStart() override {
        // StartWith fires once on subscribing, which fills the list for the first time; after that
        // each language change refills it. AddTo ends the subscription together with the screen,
        // so the captured `this` is not used after it is gone.
        Translations::Changed().StartWith({}).Subscribe([this] { Refill(); }).AddTo(this);
    }

    void Open() { _window->Open(ScreenLayer::Window, {}, true); }
    void AskAboutFog() { _question->Open(ScreenLayer::Popup, {}, true); }
    void AnnounceFog() {
        // Set before Refill, because Describe reads it to decide which flights are delayed.
        _foggy = true;
        Refill();
        _question->Close();
    }
    /// Its button is labelled with the name of the other language.
    void SwitchLanguage() {
        const std::string current = Translations::CurrentLanguage();
        // Takes the first enabled language that is not the current one. With two it goes back and
        // forth; with one nothing changes.
        for (const Language& language : Translations::EnabledLanguages()) {
            if (language.name != current) return Translations::SetCurrentLanguage(language.name);
        }
    }

    // Builds the rows from `_count` and `_foggy` alone and carries nothing over from the old ones.
    // A count of 0 empties the list.
    void Refill() {
        std::vector<Ptr<Departure>> departures;
        for (int number = 1; number <= _count; ++number) departures.push_back(Describe(number));
        _adapter->ReplaceImmediate(departures);
    }

    Ptr<Departure> Describe(int number) const {
        const auto tooltip = Make<GateTooltip>();
        // Gates run from 1 to 24: flight 5 gets gate 6, flight 23 gets gate 24, and flight 24
        // starts again at gate 1.
        tooltip->Hint = LocalizedString::FromKey("Sample/GateHint").Replace("#GATE", std::to_string(number % 24 + 1));
        const auto departure = Make<Departure>();
        departure->Number = number;
        // In fog the even numbers are delayed, so a list of five shows flights 2 and 4 late and
        // the others on time.
        departure->IsDelayed = _foggy && number % 2 == 0;
        departure->Status = LocalizedString::FromKey(departure->IsDelayed ? "Sample/Delayed" : "Sample/OnTime");
        departure->Tooltip = tooltip;
        return departure;
    }

    // These two, the adapter and the count get no value in this class and are listed in REFLECT
    // below. `_foggy` is not listed: it starts false, and only AnnounceFog changes it.
    Ref<ScreenElement> _window, _question;
    Ref<DeparturesAdapter> _adapter;
    int _count = 0;
    bool _foggy = false;
};
REFLECT(DeparturesScreen, _window, _question, _adapter, _count, METHOD(Open), METHOD(AskAboutFog), METHOD(AnnounceFog),
        METHOD(SwitchLanguage));

}  // namespace paxhaven::sample

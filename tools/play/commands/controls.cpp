// Finding the buttons and toggles that do nothing.
//
// A control is live when something handles it and a tap on it changes what the player can see or has: the open
// screens, an object or text of the interface beyond the control's own press, the camera, the building being placed,
// a balance, a preference, the airlines whose offers are taken, the pins over the airport brought out or folded away,
// a page, mail or copied text handed to the system, or the game asked to close.
// What changes by itself while nobody touches the screen, such as a clock, does not count.

#include <set>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/io/data_folder.h"
#include "engine/io/deferred_writes.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"
#include "progression/pins/pin_flows.h"
#include "ui/framework/navigation/screen_displayer.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/shell/screen_components.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/header_button.h"
#include "ui/widgets/switch_toggle.h"

namespace paxhaven::play {
namespace {

/// Long enough for a window to open and its content to arrive.
const TimeSpan kAfterTap = TimeSpan::FromSeconds(1);
const TimeSpan kIdle = TimeSpan::FromSeconds(0.5);
/// More than any screen has, so that a list that grows with each tap still ends.
constexpr int kMostTaps = 400;

/// The screens whose controls have been walked, by name.
std::set<std::string>& WalkedScreens() {
    static std::set<std::string> walked;
    return walked;
}

/// An element written inside its screen's prefab goes by the screen's object.
std::string ScreenName(const ScreenElement& element, const SceneObject& owner) {
    return Contains(element.Name(), ".yaml:") ? owner.Name() : element.Name();
}

/// What the player sees and has, each part under a name of its own.
using Snapshot = std::map<std::string, std::string>;

std::string Rounded(Vector3 value) {
    return fmt::format("{:.2f} {:.2f} {:.2f}", value.x, value.y, value.z);
}

std::string ReadPreferences() {
    if (!DataFolder::IsOpen()) return {};
    // As the game has them: a start writes them after its first playable frame.
    return DeferredWrites::Read(DataFolder::Path() / "preferences.json").value_or("");
}

/// The look of an object, but for what a control shows of its own press or state: the tint of its parts, and for a
/// toggle which of them are switched on.
std::string LookOf(const SceneObject& object, const SceneObject* control) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (!graphic) return {};
    const bool own = control && (&object == control || object.IsChildOf(control));
    const bool toggle = control && control->GetComponent<Toggle>();
    std::string look;
    if (!own) {
        const Color color = graphic->GetColor();
        look += fmt::format(" {:.2f},{:.2f},{:.2f},{:.2f}", color.r, color.g, color.b, color.a);
    }
    if (!(own && toggle)) look += graphic->Enabled() ? " [drawn]" : " [not drawn]";
    if (const Ref<Image> image = graphic.As<Image>()) {
        look += " " + image->Icon();
        if (image->ShownSprite()) look += " " + image->ShownSprite()->Name();
    }
    return look;
}

/// All but the press of `control`, and the floating bubbles of the world.
Snapshot TakeSnapshot(const SceneObject* control) {
    Snapshot snapshot;
    const Ref<UIManager> ui = UIManager::Instance();
    if (ui) {
        std::string stack;
        for (const ElementInformation& entry : ui->GetScreenStack()->Elements()) stack += entry.Screen->Name() + " ";
        snapshot["screens"] = stack;
        std::string popups;
        for (const Ref<UIPopup>& popup : ui->OpenedPopups()) popups += popup->GetSceneObject().Name() + " ";
        snapshot["popups"] = popups;
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        const Transform& transform = camera->GetSceneObject().GetTransform();
        snapshot["camera"] = Rounded(transform.Position()) + " " + Rounded(transform.EulerAngles());
    }
    // Where the building being placed stands, and which way it faces.
    if (const Ref<BuildablePlacer> placer = BuildablePlacer::Instance())
        if (const Ref<Buildable>& held = placer->CurrentBuildableBeingMoved().Value()) {
            const Transform& transform = held->GetTransform();
            snapshot["placing"] = Rounded(transform.Position()) + " " + Rounded(transform.EulerAngles());
        }
    for (const EnumTable::Entry& currency : EnumTableOf(CurrencyType{}).Entries())
        if (CurrencyType(currency.value) != CurrencyType::None)
            snapshot["balance " + currency.name] =
                std::to_string(CurrencyManager::GetAmount(CurrencyType(currency.value)));
    snapshot["preferences"] = ReadPreferences();
    // The airlines whose offers the player still takes.
    if (const auto airlines = PlayerAirlineManager::Instance()) {
        std::string active;
        for (const Ptr<PlayerAirline>& airline : airlines->CurrentAirportAirlines())
            if (airline->IsActive()) active += airline->AirlineId() + " ";
        snapshot["partnerships"] = active;
    }
    // The pins over the airport, out or folded into their button: they float with the bubbles, left out below.
    snapshot["pins"] = TogglePinVisibleButton::DisplayPins().Value() ? "out" : "folded";
    // What leaves the game: a page or a mail opened, a text copied, a request to close it.
    snapshot["browser"] = Browser::LastUrl();
    snapshot["clipboard"] = Clipboard::Text();
    snapshot["quit"] = Engine::IsQuitRequested() ? "asked" : "";

    const SceneObject* floating = ui && ui->UiElementCanvas() ? &ui->UiElementCanvas()->GetSceneObject() : nullptr;
    std::map<std::string, int> seen;
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!RectTransform::Of(*object) || !Canvas::Shows(*object)) continue;
        if (floating && (object.Get() == floating || object->IsChildOf(floating))) continue;
        std::string path = object->Path();
        const int copy = seen[path]++;
        if (copy > 0) path += fmt::format("#{}", copy);
        std::string value = TextOf(*object).value_or("");
        if (const Ref<Toggle> toggle = object->GetComponent<Toggle>(); toggle && object.Get() != control)
            value += toggle->IsOn() ? " [on]" : " [off]";
        if (const Ref<Selectable> selectable = object->GetComponent<Selectable>())
            value += selectable->IsInteractable() ? " [enabled]" : " [disabled]";
        if (!ShownAt(*object)) value += " [unseen]";
        // Rows named after what they show move when they are sorted.
        if (const SceneObject* parent = object->Parent())
            value +=
                fmt::format(" @{}", std::ranges::find(parent->Children(), object.Get()) - parent->Children().begin());
        value += LookOf(*object, control);
        snapshot[path] = value;
    }
    return snapshot;
}

/// The parts that differ, and those that only one of them has.
std::set<std::string> Changes(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> changed;
    for (const auto& [key, value] : before) {
        const auto other = after.find(key);
        if (other == after.end() || other->second != value) changed.insert(key);
    }
    for (const auto& [key, value] : after)
        if (!before.contains(key)) changed.insert(key);
    return changed;
}

/// Whether anything bound to the control, or another handler of its object, can answer a tap.
bool IsHandled(const SceneObject& object) {
    if (const Ref<Button> button = object.GetComponent<Button>(); button && button->OnClick().HasListeners())
        return true;
    if (const Ref<Toggle> toggle = object.GetComponent<Toggle>(); toggle && toggle->OnValueChanged().HasListeners())
        return true;
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        return !dynamic_cast<const Selectable*>(component) && (dynamic_cast<const IPointerClickHandler*>(component) ||
                                                               dynamic_cast<const IPointerDownHandler*>(component) ||
                                                               dynamic_cast<const IPointerUpHandler*>(component));
    });
}

/// The selected tab of a group, or of a window's header: tapping it again is meant to change nothing.
bool IsSelectedTab(const SceneObject& object) {
    if (const Ref<HeaderButton> tab = object.GetComponent<HeaderButton>()) return tab->IsSelected();
    const Ref<Toggle> toggle = object.GetComponent<Toggle>();
    return toggle && toggle->IsOn() && toggle->Group() && !toggle->Group()->AllowSwitchOff();
}

struct OpenScreens {
    std::vector<ElementInformation> stack;
    std::vector<Ref<UIPopup>> popups;
    bool tooltip = false;

    static OpenScreens Now() {
        OpenScreens screens;
        const Ref<UIManager> ui = UIManager::Instance();
        if (!ui) return screens;
        for (const ElementInformation& entry : ui->GetScreenStack()->Elements()) screens.stack.push_back(entry);
        for (const Ref<UIPopup>& popup : ui->OpenedPopups()) screens.popups.push_back(popup);
        screens.tooltip = TooltipManager::IsValueCreated() && TooltipManager::Instance().GetTooltipViewModel().Value();
        return screens;
    }

    bool operator==(const OpenScreens& other) const {
        return popups == other.popups && tooltip == other.tooltip &&
               std::ranges::equal(stack, other.stack, [](const auto& a, const auto& b) {
                   return a.Screen == b.Screen && a.Layer == b.Layer;
               });
    }
};

Ref<UIScreen> ScreenOf(const Ref<ScreenElement>& element) {
    for (const Ref<UIScreen>& screen : UIManager::Instance()->GetComponentsInChildren<UIScreen>(Inactive::Include))
        if (screen->Element() == element) return screen;
    return nullptr;
}

/// The way back to where the walk began, for a screen that needs a subject or a panel that closes with a window.
struct Walk {
    Ref<SceneObject> scope;
    std::vector<std::string> exceptions;
    /// Tapped in order to open the screen again.
    std::vector<Target> reopen;
    OpenScreens start;
};

/// From the homepage. A building that a card gave to hold is put back first, as a player does, and the homepage is
/// there again if the way back closed it: a walk begun in the builder, which takes the homepage off the stack while it
/// shows, finds it on the stack alone once the builder has closed.
void OpenAgain(Player& player, const Walk& walk) {
    if (const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance(); placer && placer->BuildableBeingPlaced())
        placer->CancelPlacingBuildable();
    UIManager::Instance()->CloseAll();
    if (!UIManager::Instance()->HomePageElement()->IsInStack().Value()) UIManager::Instance()->DisplayHomepage();
    player.RunFor(kAfterTap);
    for (const Target& target : walk.reopen) {
        Tap(player, target.TouchPoint());
        player.RunFor(kAfterTap);
    }
}

/// Closes what the tap opened and opens again what it closed. True when there was something to do.
bool GoBack(Player& player, const Walk& walk, const std::string& control) {
    const OpenScreens& wanted = walk.start;
    if (OpenScreens::Now() == wanted) return false;
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui) throw Failure(fmt::format("tapping {} left the airport", control));
    if (TooltipManager::IsValueCreated() && !wanted.tooltip) TooltipManager::Instance().CloseActive();
    const OpenScreens now = OpenScreens::Now();
    std::size_t common = 0;
    while (common < wanted.stack.size() && common < now.stack.size() &&
           wanted.stack[common].Screen == now.stack[common].Screen)
        ++common;
    if (common < now.stack.size() || now.popups.size() > wanted.popups.size()) {
        ui->CloseAllUiPopups();
        if (common < now.stack.size() && ui->GetScreenStack()->FindIndexInStack(now.stack[common].Screen) >= 0)
            now.stack[common].Screen->Close();
        player.RunFor(kAfterTap);
    }
    if (!walk.reopen.empty() && !(OpenScreens::Now() == wanted)) OpenAgain(player, walk);
    for (std::size_t index = common; index < wanted.stack.size() && !(OpenScreens::Now() == wanted); ++index) {
        const ElementInformation& entry = wanted.stack[index];
        if (ui->GetScreenStack()->FindIndexInStack(entry.Screen) >= 0) continue;
        const Ref<UIScreen> screen = ScreenOf(entry.Screen);
        if (const Ref<UIPopup> popup = screen.As<UIPopup>())
            UIPopup::Container()->OpenUiPopup(popup, false);
        else if (const Ref<UIWindow> window = screen.As<UIWindow>())
            window->Display(false);
        else
            entry.Screen->Open(entry.Layer);
        player.RunFor(kAfterTap);
    }
    if (!(OpenScreens::Now() == wanted))
        throw Failure(
            fmt::format("after tapping {}, the screens could not be opened again as they were; name "
                        "the taps that open them after `reopen`",
                        control));
    return true;
}

bool IsExcepted(const SceneObject& object, const std::vector<std::string>& exceptions) {
    return std::ranges::any_of(exceptions, [&](const std::string& path) {
        for (const SceneObject* step = &object; step; step = step->Parent())
            if (HasPath(*step, path)) return true;
        return false;
    });
}

/// The buttons and toggles that a finger can work now, inside the scope if there is one. What floats over the
/// airport's objects belongs to them, not to a screen, and is walked only when the scope lies among them.
std::vector<Ref<SceneObject>> ReachableControls(const SceneObject* scope) {
    const Ref<UIManager> ui = UIManager::Instance();
    const SceneObject* floating = ui && ui->UiElementCanvas() ? &ui->UiElementCanvas()->GetSceneObject() : nullptr;
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (scope && object.Get() != scope && !object->IsChildOf(scope)) continue;
        if (floating && object->IsChildOf(floating) && !(scope && (scope == floating || scope->IsChildOf(floating))))
            continue;
        const Ref<Selectable> control = object->GetComponent<Selectable>();
        if (!control || !(control.As<Button>() || control.As<Toggle>()) || !control->IsInteractable()) continue;
        const std::optional<Vector2> point = ShownAt(*object);
        if (point && Obstacle(*object, *point).empty()) controls.push_back(object);
    }
    return controls;
}

/// Its path, where every row of a list or scroll view is "#": the rows of one list are one kind of control, tried
/// once. Siblings of one name that are no rows are told apart by their place.
std::string ControlKind(const SceneObject& object) {
    std::vector<std::string> names;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const std::string& name = step->Name();
        const bool inScrolled = step->Parent() && step->Parent()->Name() == "content";
        const bool row = inScrolled || (name.ends_with(": ") && name.size() > 2 &&
                                        std::ranges::all_of(name.substr(0, name.size() - 2),
                                                            [](unsigned char c) { return std::isdigit(c); }));
        std::string part = row ? std::string("#") : name;
        if (!row && step->Parent()) {
            const auto& siblings = step->Parent()->Children();
            const auto same = [&](const SceneObject* other) { return other->Name() == name; };
            if (std::ranges::count_if(siblings, same) > 1)
                part += fmt::format(
                    "[{}]", std::ranges::count_if(siblings.begin(), std::ranges::find(siblings, step), same) + 1);
        }
        names.push_back(std::move(part));
    }
    std::string kind;
    for (auto name = names.rbegin(); name != names.rend(); ++name) kind += (kind.empty() ? "" : "/") + *name;
    return kind;
}

/// A control as large as the screen, which takes the taps that miss everything else, is tried last.
bool IsBackdrop(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Rect area = rect->WorldRect();
    return area.Contains(Vector2(0)) && area.Contains(Vector2(Screen::Size()) - Vector2(1));
}

/// Depth first: what the last tap brought out, then the buttons, those in the rows of a list before a sort can move
/// them out of sight, then the toggles and tabs, and the backdrops last.
Ref<SceneObject> NextControl(const std::vector<Ref<SceneObject>>& reachable, const std::set<std::string>& shownBefore,
                             const std::set<std::string>& tried) {
    Ref<SceneObject> best;
    std::tuple<bool, bool, bool, bool> bestRank{};
    for (const Ref<SceneObject>& control : reachable) {
        if (tried.contains(ControlKind(*control)) || IsSelectedTab(*control)) continue;
        const std::string kind = ControlKind(*control);
        const std::tuple rank{shownBefore.contains(kind), IsBackdrop(*control),
                              static_cast<bool>(control->GetComponent<Toggle>()), !Contains(kind, "/#")};
        if (!best || rank < bestRank) {
            best = control;
            bestRank = rank;
        }
    }
    return best;
}

std::set<std::string> PathsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::set<std::string> paths;
    for (const Ref<SceneObject>& object : objects) paths.insert(ControlKind(*object));
    return paths;
}

void ExpectLiveControls(Player& player, Arguments& arguments) {
    Walk walk;
    if (arguments.Accept("in")) walk.scope = Target(arguments).Object();
    if (arguments.Accept("reopen"))
        while (!arguments.Empty() && !arguments.Accept("except")) walk.reopen.emplace_back(arguments);
    if (arguments.Accept("except") || !arguments.Empty())
        while (!arguments.Empty()) walk.exceptions.push_back(arguments.Text());
    walk.start = OpenScreens::Now();

    std::set<std::string> noise, tried, seen, dead, handlerChecked;
    const auto listenToNothing = [&] {
        const Snapshot before = TakeSnapshot(nullptr);
        player.RunFor(kIdle);
        noise.merge(Changes(before, TakeSnapshot(nullptr)));
    };
    listenToNothing();
    std::set<std::string> shownBefore;
    bool reopened = false;
    /// What changed nothing, to be tried once more after the next tap that changes something, or at the end; what
    /// has been; and what is to be tried next.
    std::set<std::string> stillLeft, retried, retryNow;
    for (int taps = 0;; ++taps) {
        if (taps == kMostTaps) throw Failure(fmt::format("more than {} controls to try", kMostTaps));
        const std::vector<Ref<SceneObject>> reachable = ReachableControls(walk.scope.Get());
        const std::set<std::string> shown = PathsOf(reachable);
        for (const Ref<SceneObject>& control : reachable) {
            const std::string kind = ControlKind(*control);
            if (!IsSelectedTab(*control)) seen.insert(kind);
            // Each is asked for a handler as soon as it shows; what is not to be tapped is only asked that.
            if (handlerChecked.insert(kind).second && !IsHandled(*control)) {
                dead.insert(kind + " (nothing handles it)");
                tried.insert(kind);
            }
            if (IsExcepted(*control, walk.exceptions)) tried.insert(kind);
        }
        Ref<SceneObject> next;
        for (const Ref<SceneObject>& control : reachable)
            if (retryNow.contains(ControlKind(*control))) next = control;
        if (!next) next = NextControl(reachable, shownBefore, tried);
        if (next) retryNow.erase(ControlKind(*next));
        if (!next && !reopened && !walk.reopen.empty() && !std::ranges::includes(tried, seen)) {
            // What showed once may come back by the way that opens the screen.
            reopened = true;
            OpenAgain(player, walk);
            continue;
        }
        if (!next && !stillLeft.empty()) {
            for (const std::string& kind : stillLeft) tried.erase(kind);
            retried.merge(stillLeft);
            continue;
        }
        if (!next) break;
        reopened = false;
        const std::string name = ControlKind(*next);
        tried.insert(name);

        // The screen in front is walked, whether the walk began there or a tap opened it.
        const OpenScreens now = OpenScreens::Now();
        if (!now.popups.empty())
            WalkedScreens().insert(ScreenName(*now.popups.back()->Element(), now.popups.back()->GetSceneObject()));
        else if (!now.stack.empty())
            WalkedScreens().insert(now.stack.back().Screen->Name());
        const Ref<Toggle> toggle = next->GetComponent<Toggle>();
        const Ref<SwitchToggle> onOff = next->GetComponent<SwitchToggle>();
        const auto isOn = [&] { return toggle ? toggle->IsOn() : onOff && onOff->IsOn().Value(); };
        const bool wasOn = isOn();
        const Snapshot before = TakeSnapshot(next.Get());
        Tap(player, *ShownAt(*next));
        player.RunFor(kAfterTap);
        std::set<std::string> changed = Changes(before, TakeSnapshot(next.Get()));
        for (const std::string& part : noise) changed.erase(part);
        if (changed.empty() && toggle && ShownAt(*next) && Obstacle(*next, *ShownAt(*next)).empty()) {
            // Either way counts: a sort that finds the rows in order already shows its effect when reversed.
            Tap(player, *ShownAt(*next));
            player.RunFor(kAfterTap);
            changed = Changes(before, TakeSnapshot(next.Get()));
            for (const std::string& part : noise) changed.erase(part);
        }
        // A switch is put back, so that the walk leaves the airport as it found it; a tab of a group stays.
        if (((toggle && !toggle->Group()) || onOff) && isOn() != wasOn && ShownAt(*next) &&
            Obstacle(*next, *ShownAt(*next)).empty()) {
            Tap(player, *ShownAt(*next));
            player.RunFor(kAfterTap);
        }
        if (changed.empty() && !retried.contains(name)) stillLeft.insert(name);
        if (changed.empty() && retried.contains(name)) dead.insert(name + " (a tap changes nothing)");
        if (!changed.empty() && !stillLeft.empty()) {
            // A sort that found the rows in its order already is tried again once another control moved them.
            for (const std::string& kind : stillLeft) tried.erase(kind);
            retried.merge(stillLeft);
            retryNow.merge(stillLeft);
            stillLeft.clear();
        }

        shownBefore = shown;
        if (GoBack(player, walk, name) && !walk.reopen.empty()) {
            // A panel that a window closed is opened again, to go on where the walk was.
            std::set<std::string> lost = shown;
            lost.erase(name);
            for (const std::string& path : PathsOf(ReachableControls(walk.scope.Get()))) lost.erase(path);
            if (!lost.empty()) OpenAgain(player, walk);
        }
        listenToNothing();
    }
    std::set<std::string> untried;
    std::ranges::set_difference(seen, tried, std::inserter(untried, untried.end()));
    // A sort or a tab that the way back resets may hide a control again before its turn.
    for (const std::string& control : untried) fmt::print("only its handler was checked: {}\n", control);
    if (!dead.empty()) {
        std::string list;
        for (const std::string& control : dead) list += "\n  " + control;
        throw Failure(fmt::format("{} of {} controls are dead:{}", dead.size(), seen.size(), list));
    }
    fmt::print("{} controls are live\n", seen.size());
}

/// Every screen element that the airport's interface can show.
std::set<std::string> AllScreens() {
    std::set<std::string> names;
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui) throw Failure("there is no airport");
    for (const Ref<UIScreen>& screen : ui->GetComponentsInChildren<UIScreen>(Inactive::Include))
        if (screen->Element()) names.insert(ScreenName(*screen->Element(), screen->GetSceneObject()));
    for (const Ref<ScreenDisplayer>& displayer : ui->GetComponentsInChildren<ScreenDisplayer>(Inactive::Include))
        if (displayer->Element()) names.insert(displayer->Element()->Name());
    for (const Ref<PopupInstantiator>& instantiator : ui->GetComponentsInChildren<PopupInstantiator>(Inactive::Include))
        if (instantiator->Element()) names.insert(instantiator->Element()->Name());
    return names;
}

void ExpectScreensWalked(Player&, Arguments& arguments) {
    std::set<std::string> left = AllScreens();
    if (arguments.Accept("except"))
        while (!arguments.Empty()) {
            const std::string name = arguments.Text();
            if (!left.erase(name)) throw Failure(fmt::format("the interface has no screen {}", name));
        }
    for (const std::string& name : WalkedScreens()) left.erase(name);
    if (left.empty()) return;
    std::string list;
    for (const std::string& name : left) list += " " + name;
    throw Failure(fmt::format("{} screens were not walked:{}", left.size(), list));
}

const Command commands[] = {
    {"expect-live-controls", "[in TARGET] [except PATH…]",
     "Taps every button and toggle that can be worked, and fails if any does nothing", ExpectLiveControls},
    {"expect-screens-walked", "[except SCREEN…]", "Every screen of the interface had its controls tried",
     ExpectScreensWalked},
};

}  // namespace
}  // namespace paxhaven::play

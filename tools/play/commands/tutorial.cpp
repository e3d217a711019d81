// Following the tutorial by what it highlights, and checking where a start takes it up again.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/file.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/ftue_controller.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "progression/tutorial/funnel_config.h"
#include "progression/tutorial/funnel_manager.h"

namespace paxhaven::play {
namespace {

/// The highlight that a script names `highlighted nth N`.
Target Highlight(int nth) {
    Arguments words({Word{"highlighted"}, Word{"nth"}, Word{std::to_string(nth)}});
    return Target(words);
}

/// The sizes of the holes of the open highlights, as drawn, in their order.
std::vector<float> HighlightAreas() {
    std::vector<float> areas;
    if (const Ref<FTUEController>& overlay = FTUEController::Instance())
        for (const Ref<FTUEHighlight>& highlight : overlay->Highlights())
            if (const std::optional<Rect> hole = highlight ? highlight->ScreenRect() : std::nullopt)
                areas.push_back(hole->width * hole->height);
    return areas;
}

/// Where a finger reaches the n-th highlighted control; nothing while it cannot.
std::optional<Vector2> Reachable(const Target& highlight) {
    try {
        return highlight.TouchPoint();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

/// Marta's page that is said in full and waits for a tap on her card; none while she is quiet or still saying it.
const FTUEDialogPage* MartasPageAwaitingTap() {
    const Ref<FTUEController>& overlay = FTUEController::Instance();
    return overlay && overlay->Dialog() ? overlay->Dialog()->PageAwaitingTap() : nullptr;
}

/// Where a finger taps Marta's card while her page waits for that.
std::optional<Vector2> MartasCard() {
    if (!MartasPageAwaitingTap()) return std::nullopt;
    Arguments card({Word{"Tutorial/dialog/Card"}});
    return Reachable(Target(card));
}

/// Reads Marta's next pages as a player does: waits for each to be said in full, and taps her card to pass it.
void PassMartasPages(Player& player, Arguments& arguments) {
    const int pages = arguments.Empty() ? 1 : arguments.Integer();
    for (int page = 1; page <= pages; ++page) {
        std::optional<Vector2> card;
        if (!player.RunUntil([&card] { return (card = MartasCard()).has_value(); }, TimeSpan::FromSeconds(60)))
            throw Failure(fmt::format("Marta said no page {} in full for a tap", page));
        const FTUEDialogPage* tapped = MartasPageAwaitingTap();
        Tap(player, *card);
        if (!player.RunUntil([tapped] { return MartasPageAwaitingTap() != tapped; }, TimeSpan::FromSeconds(1)))
            throw Failure(fmt::format("Marta's page {} did not pass at a tap on her card", page));
    }
}

/// Where the lesson's gliding pointer leads a card: the middle of the block that the planning rings; nothing while no
/// pointer glides, as Faro's hand, which lets the card go in the middle of the line.
std::optional<Vector2> WhereThePointerLeads() {
    Arguments pointer({Word{"MovingHint"}}), mark({Word{"LessonMark"}});
    const Target block(mark);
    if (Target(pointer).Shown().empty() || block.Shown().empty()) return std::nullopt;
    return block.Point();
}

/// Plays on, and each second does what the tutorial asks, as a stranger does: with two highlights it drags the smaller
/// onto the larger, as the planning's card onto its ramp, where the lesson's pointer glides to when one does (the
/// card floats above the finger, so the finger ends a little below); with one it taps it; with none it taps Marta's
/// card while she speaks, as her pages wait for that; with neither, or none that a finger reaches yet, it waits. The
/// day's calendars, when they show, are collected first.
void FollowTutorial(Player& player, Arguments& arguments) {
    const double seconds = arguments.Duration().TotalMinutes() * 60;
    for (double played = 0; played < seconds; played += 1) {
        player.RunFor(TimeSpan::FromSeconds(1));
        // The day's calendars wait for the mandatory funnels, and the tutorial for them: they are collected first.
        Arguments calendars({Word{"DailyRewards/frame"}});
        if (!Target(calendars).Shown().empty()) {
            Arguments none({});
            Command::All().at("collect-calendar")->run(player, none);
            continue;
        }
        const std::vector<float> areas = HighlightAreas();
        if (areas.size() >= 2) {
            // The smaller is what is carried, the larger where it goes.
            const int carried = areas[0] <= areas[1] ? 1 : 2;
            const std::optional<Vector2> from = Reachable(Highlight(carried));
            if (!from) continue;
            played += 1;
            const Vector2 to = WhereThePointerLeads().value_or(Highlight(3 - carried).Point()) + Vector2(0, -60);
            Drag(player, {.from = *from, .to = to, .moving = TimeSpan::FromSeconds(1)});
        } else {
            const std::optional<Vector2> only = areas.empty() ? MartasCard() : Reachable(Highlight(1));
            if (!only) continue;
            played += 1;
            Tap(player, *only);
        }
        player.RunFor(TimeSpan::FromSeconds(1));
    }
}

/// What the ledger notes of the tutorial: the funnels completed, and the checkpoint as a funnel id and its block's.
struct TutorialState {
    std::set<std::string> completed;
    std::string funnel, block;
};

TutorialState ReadLedger(std::istream&& in) {
    TutorialState state;
    std::string kind, id;
    while (in >> kind >> id) {
        if (kind == "completed") state.completed.insert(id);
        if (kind == "checkpoint") {
            state.funnel = id;
            in >> state.block;
        }
    }
    return state;
}

/// The block's place in its funnel; -1 when it has none.
int BlockIndex(const FunnelManager& manager, const std::string& funnel, const std::string& block) {
    for (const Ptr<Funnel>& each : manager.Funnels()) {
        if (each->Id() != funnel) continue;
        const auto& blocks = each->Config()->Blocks;
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i] && blocks[i]->Id() == block) return static_cast<int>(i);
    }
    return -1;
}

/// The ledger of a script that names none: the last check of this run.
std::string lastCheck;

/// Right after a start: the tutorial takes up again in the block of its saved checkpoint, with no funnel completed at
/// the ledger's last check lost, nor the checkpoint moved back within a funnel not yet completed. Then it notes the
/// present in the ledger.
void ExpectTutorialResumed(Player& player, Arguments& arguments) {
    const std::optional<std::string> ledger = arguments.Empty() ? std::nullopt : std::optional(arguments.Text());
    const Ref<FunnelManager>& manager = FunnelManager::Instance();
    if (!manager) throw Failure("the tutorial does not run");
    const auto [funnel, block] = FTUEPlayerPref::GetCurrentFunnelPlayerPrefs();
    const auto completed = [&manager](const std::string& id) { return manager->CompletedFunnelIds().Contains(id); };
    if (!funnel.empty() && !completed(funnel)) {
        const auto resumed = [&manager, &funnel, &block] {
            const Ptr<Funnel>& current = manager->CurrentFunnel();
            return current && current->Id() == funnel && current->CurrentBlock() &&
                   current->CurrentBlock()->Id() == block && !manager->GoingBackToCheckpoint;
        };
        if (!player.RunUntil(resumed, TimeSpan::FromSeconds(60))) {
            const Ptr<Funnel>& current = manager->CurrentFunnel();
            throw Failure(fmt::format("the checkpoint is {}/{}, and the tutorial is at {}", funnel, block,
                                      current && current->CurrentBlock()
                                          ? current->Id() + "/" + current->CurrentBlock()->Id()
                                          : std::string("no funnel")));
        }
    }

    TutorialState now{.funnel = funnel, .block = block};
    for (const std::string& id : manager->CompletedFunnelIds().ToList()) now.completed.insert(id);
    const std::optional<TutorialState> then =
        ledger ? (std::filesystem::exists(*ledger) ? std::optional(ReadLedger(std::ifstream(*ledger))) : std::nullopt)
               : (lastCheck.empty() ? std::nullopt : std::optional(ReadLedger(std::istringstream(lastCheck))));
    if (then) {
        for (const std::string& id : then->completed)
            if (!now.completed.contains(id)) throw Failure(id + " was completed, and is no more");
        if (!then->funnel.empty() && !now.completed.contains(then->funnel)) {
            if (now.funnel != then->funnel)
                throw Failure(fmt::format("the checkpoint was in {}, which is not completed, and is now in '{}'",
                                          then->funnel, now.funnel));
            if (BlockIndex(*manager, now.funnel, now.block) < BlockIndex(*manager, then->funnel, then->block))
                throw Failure(
                    fmt::format("the checkpoint went back from {} to {} in {}", then->block, now.block, now.funnel));
        }
    }
    std::ostringstream out;
    for (const std::string& id : now.completed) out << "completed " << id << '\n';
    if (!now.funnel.empty()) out << "checkpoint " << now.funnel << ' ' << now.block << '\n';
    // Whole or not at all, as the harness kills the game at any moment.
    if (ledger)
        WriteFileAtomically(*ledger, out.str());
    else
        lastCheck = out.str();
    fmt::print("tutorial resumed: {} funnels completed, checkpoint {}\n", now.completed.size(),
               now.funnel.empty() ? std::string("none") : now.funnel + "/" + now.block);
}

void ExpectFunnel(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    const bool open = !arguments.Empty() && arguments.Text() == "open";
    const bool completed = FunnelManager::Instance()->CompletedFunnelIds().Contains(id);
    if (open == completed) throw Failure(completed ? "it is completed" : "it is not completed");
}

const Command commands[] = {
    {"expect-funnel", "ID [open]", "That funnel is completed, or with open not yet", ExpectFunnel},
    {"follow-tutorial", "DURATION",
     "Plays on and does what the tutorial highlights: drags the smaller highlight onto the larger, or taps the only "
     "one, or with none Marta's card while she speaks",
     FollowTutorial},
    {"pass-marta", "[PAGES]",
     "Waits for each of Marta's next pages, by default one, to be said in full, and taps her card to pass it",
     PassMartasPages},
    {"expect-tutorial-resumed", "[LEDGER]",
     "The tutorial takes up again at its saved checkpoint, and nothing that the ledger's last check saw is lost",
     ExpectTutorialResumed},
};

}  // namespace
}  // namespace paxhaven::play

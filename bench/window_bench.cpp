#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/selection/action_button_info.h"
#include "airport/builder/worksite.h"
#include "datastores/images/texture_container.h"
#include "engine/core/scheduler.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/tasks/threads.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "running_game.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "support/game_year.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {
namespace {

/// Of every thread of the process, as the player's processor spends it.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::RunFrame(1.0 / 60);
}

/// An image that pictures from the bucket are loaded into, which may show them some frames late.
bool FromTheBucket(const Image& image) {
    return static_cast<bool>(image.GetComponent<TextureContainer>());
}

/// The pictures that the window shows, and those of its images that show none yet: one from the bucket shows its
/// picture once that is loaded, not while its placeholder stands there.
std::map<const Image*, bool> Pictures(const SceneObject& window) {
    std::map<const Image*, bool> pictures;
    for (const Ref<Image>& image : window.GetComponentsInChildren<Image>()) {
        const Ref<TextureContainer> container = image->GetComponent<TextureContainer>();
        pictures[image.Get()] = container ? container->ShowsTexture() : static_cast<bool>(image->ShownSprite());
    }
    return pictures;
}

/// How many rows of each of the window's lists show.
std::map<const SceneObject*, int> Rows(const SceneObject& window) {
    std::map<const SceneObject*, int> rows;
    for (const Ref<ViewHolder>& row : window.GetComponentsInChildren<ViewHolder>())
        ++rows[row->GetSceneObject().Parent()];
    return rows;
}

/// Where a part lies in the window, by the names of the objects down to it: a list's row by its place in the list,
/// as rows are handed from one item to another.
std::string PartOf(const SceneObject& window, const SceneObject& part) {
    std::string path;
    for (const SceneObject* step = &part; step && step != &window; step = step->Parent()) {
        const Ref<ViewHolder> row = step->GetComponent<ViewHolder>();
        path.insert(0, "/" + (row ? fmt::format("row {}", row->AdapterPosition()) : step->Name()));
    }
    return window.Name() + path;
}

/// The size of each part of the window as it is laid out, in its own space: the entrance that slides and scales the
/// window's frame into place does not change it.
std::map<std::string, Vector2> Sizes(const SceneObject& window) {
    std::map<std::string, Vector2> sizes;
    for (const Ref<Transform>& part : window.GetComponentsInChildren<Transform>())
        if (const RectTransform* rect = RectTransform::Of(part->GetSceneObject()))
            sizes.try_emplace(PartOf(window, part->GetSceneObject()), rect->Size());
    return sizes;
}

/// The sizes of a window's parts as a frame draws them, once it has laid them out: what changes later in that frame,
/// at its end, is laid out and drawn in the next one.
struct SizesAsDrawn {
    /// The window to measure in the next frame; none once it is measured.
    const SceneObject* window = nullptr;
    std::map<std::string, Vector2> sizes;
};

SizesAsDrawn& AsDrawn() {
    static SizesAsDrawn measured;
    return measured;
}

const FrameHook measureAsDrawn(
    FramePhase::Layout,
    [] {
        SizesAsDrawn& measured = AsDrawn();
        if (measured.window) measured.sizes = Sizes(*std::exchange(measured.window, nullptr));
    },
    std::numeric_limits<int>::max());

/// The sizes of the window's parts as the next frame draws them.
std::map<std::string, Vector2> DrawnSizes(const SceneObject& window) {
    AsDrawn().window = &window;
    Frames(1);
    return std::exchange(AsDrawn().sizes, {});
}

enum Drawing { kLaidOut, kDrawn };

/// Opening each window of the airport's interface, from the tap to the end of the frame that lays it out, on a save
/// with a year of history: the processor time of the whole process, at most 50 ms for each. The windows are the
/// screens, and the information popup of each kind of building that stands, on its general and upgrades tabs. With
/// `kDrawn` the frame is also drawn by the offscreen context, the airport behind the window included; `frame_ms` is
/// such a frame without a window. A window shows from the end of the frame that opens it, so the next frame is the
/// first to draw it: an image of the window that shows no picture then, or is not there yet, as a list's row that comes
/// later, and shows one in a later frame is late. Every built-in picture must be there at once; only the images that
/// the bucket's pictures are loaded into, which are read asynchronously, may follow. Counters: the windows, the median
/// and the slowest of their times (each the median of the iterations), and the late pictures, each of them named with
/// the frames it came late, and the rows of a list that show in a later frame and not in the first, also late; and the
/// pictures from the bucket that come after the first frame of a window's first opening, which the game reads ahead
/// where it can, each named with the frames it came late (the first 30 frames only, each with the workers done with
/// what the frame before gave them, as a drawn frame leaves them time); and the parts of the window whose size in the
/// first frame that draws it is not the one they have 30 frames later, laid out again once shown, as a day's columns
/// that reach under a panel and narrow, each named with its two sizes;
/// after the first round a second ramp stands, with no desk yet, so that the planning reopens on a ramp that it has no
/// row for. `PAXHAVEN_BENCH_WINDOWS=1` prints each window's time.
void OpenEveryWindow(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    GameYear::Write();
    Engine::Quit();
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready with its history");
    Frames(120);
    const bool drawn = state.range(0) == kDrawn;
    const auto frame = [drawn] {
        Engine::RunFrame(1.0 / 60);
        if (drawn) Graphics::CaptureFrame();
    };
    std::vector<double> bare;
    for (int each = 0; each < 9; ++each) {
        const double start = ProcessMilliseconds();
        frame();
        bare.push_back(ProcessMilliseconds() - start);
    }
    std::ranges::sort(bare);

    UIManager& ui = *UIManager::Instance();
    struct Window {
        std::string name;
        std::function<void()> open, close;
        Ref<SceneObject> root;
    };
    std::vector<Window> windows;
    // The details of a contract's record open from its row, with that contract: TrackRecordOpening measures them.
    for (const Ref<UIWindow>& window : ui.GetComponentsInChildren<UIWindow>(Inactive::Include))
        if (window->Element() && window->Element()->Name() != "TrackRecordDetailsScreen")
            windows.push_back({window->Element()->Name(), [&ui, window] { ui.OpenScreen(window->Element(), true); },
                               [&ui] { ui.QuitScreenToHomepage(); }, &window->GetSceneObject()});
    // An airline's profile opens with the airline it shows: a partner's and one still to unlock, each on its overview
    // and on its pass, as the event's card opens it.
    const Ref<UIAirlineProfile> profile = ui.Get<UIAirlineProfile>();
    std::vector<Ptr<PlayerAirline>> airlines;
    for (const bool unlocked : {true, false})
        for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
            if (airline->IsUnlocked().Value() == unlocked) {
                airlines.push_back(airline);
                break;
            }
    for (const Ptr<PlayerAirline>& airline : airlines)
        for (const AirlineProfileTab tab : {AirlineProfileTab::Overview, AirlineProfileTab::AirlinePass})
            windows.push_back({fmt::format("{} profile, {}", airline->GetAirline()->ShortId(), ToString(tab)),
                               [&ui, airline, tab] { ui.OpenAirlineProfile(airline->GetAirline(), tab, true); },
                               [&ui] { ui.QuitScreenToHomepage(); }, &profile->GetSceneObject()});
    // A building's popup opens from the information button of its selection bar; a worksite's bar has none. The
    // parking tab belongs to depots.
    const Ref<EquipmentPopupInfoContainer> popup = ui.Get<EquipmentPopupInfoContainer>();
    std::set<std::string> kinds;
    for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().Buildables().ToList()) {
        if (!buildable || dynamic_cast<const Worksite*>(buildable.Get()) ||
            !kinds.insert(buildable->BuildableId()).second)
            continue;
        for (const BuildableInfoPopupTab tab : {BuildableInfoPopupTab::General, BuildableInfoPopupTab::Upgrades})
            windows.push_back({fmt::format("{} popup, {}", buildable->BuildableId(), ToString(tab)),
                               [&ui, buildable, tab] { ui.OpenBuildableInformationPopup(buildable, tab); },
                               [&ui] { ui.CloseBuildableInformationPopup(); }, &popup->GetSceneObject()});
    }

    std::map<std::string, std::vector<double>> times;
    int late = 0;
    int lateRows = 0;
    int relaidOut = 0;
    int lateFromTheBucket = 0;
    bool secondRamp = false;
    for (auto _ : state) {
        for (const Window& window : windows) {
            const double start = ProcessMilliseconds();
            window.open();
            frame();
            const double took = ProcessMilliseconds() - start;
            state.PauseTiming();
            times[window.name].push_back(took);
            // The window shows from the end of that frame: the next one is the first to draw it, after filling its
            // lists.
            const std::map<std::string, Vector2> firstSizes = DrawnSizes(*window.root);
            const std::map<const Image*, bool> first = Pictures(*window.root);
            const std::map<const SceneObject*, int> firstRows = Rows(*window.root);
            std::map<std::string, Vector2> settledSizes;
            std::map<const Image*, int> came, cameFromTheBucket;
            for (int later = 1; later <= 30; ++later) {
                // A drawn frame, of 16 ms to seconds, leaves the workers time for what they were given in the last:
                // the frames that a picture comes late are the game's, not the length of a frame that draws nothing.
                ThreadPool::WaitUntilIdle();
                // The last of them also measures the window as it stays.
                if (later < 30) {
                    Frames(1);
                } else {
                    settledSizes = DrawnSizes(*window.root);
                }
                for (const auto& [image, shown] : Pictures(*window.root)) {
                    const auto before = first.find(image);
                    if (!shown || (before != first.end() && before->second)) continue;
                    if (!FromTheBucket(*image))
                        came.try_emplace(image, later);
                    else if (!secondRamp)
                        cameFromTheBucket.try_emplace(image, later);
                }
            }
            for (const auto& [part, size] : settledSizes) {
                const auto before = firstSizes.find(part);
                if (before == firstSizes.end() || glm::length(size - before->second) <= 1) continue;
                ++relaidOut;
                fmt::print(stderr, "{}: {} is {:.0f}x{:.0f} in the first frame, then {:.0f}x{:.0f}\n", window.name,
                           part, before->second.x, before->second.y, size.x, size.y);
            }
            for (const auto& [list, count] : Rows(*window.root)) {
                const auto before = firstRows.find(list);
                const int shown = before == firstRows.end() ? 0 : before->second;
                if (count <= shown) continue;
                lateRows += count - shown;
                // A row's parent is the content of the list's viewport.
                const SceneObject* named = list->Parent() && list->Parent()->Parent() ? list->Parent()->Parent() : list;
                fmt::print(stderr, "{}: {} of the {} rows of {} show late\n", window.name, count - shown, count,
                           named->Name());
            }
            for (const auto& [image, frames] : came) {
                ++late;
                fmt::print(stderr, "{}: {} shows its picture {} frames late{}\n", window.name, image->Path(), frames,
                           first.contains(image) ? "" : ", in a new object");
            }
            for (const auto& [image, frames] : cameFromTheBucket) {
                ++lateFromTheBucket;
                fmt::print(stderr, "{}: {} shows its picture from the bucket {} frames late at the first opening\n",
                           window.name, image->Path(), frames);
            }
            window.close();
            Frames(10);
            state.ResumeTiming();
        }
        if (!std::exchange(secondRamp, true)) {
            state.PauseTiming();
            GameEngine::BuildableManager().SpawnBuildable("ramp_short_haul", {-20, -5, -24}, {});
            Frames(10);
            state.ResumeTiming();
        }
    }

    std::vector<double> medians;
    const bool printAll = std::getenv("PAXHAVEN_BENCH_WINDOWS") != nullptr;
    for (auto& [name, each] : times) {
        std::ranges::sort(each);
        medians.push_back(each[each.size() / 2]);
        if (printAll || medians.back() > 50) fmt::print(stderr, "{:>8.1f} ms  {}\n", medians.back(), name);
    }
    std::ranges::sort(medians);
    state.counters["windows"] = static_cast<double>(medians.size());
    state.counters["median_ms"] = medians.empty() ? 0 : medians[medians.size() / 2];
    state.counters["slowest_ms"] = medians.empty() ? 0 : medians.back();
    state.counters["frame_ms"] = bare[bare.size() / 2];
    state.counters["late_pictures"] = late;
    state.counters["late_rows"] = lateRows;
    state.counters["relaid_out"] = relaidOut;
    state.counters["late_bucket_pictures"] = lateFromTheBucket;
    Engine::Quit();
}
BENCHMARK(OpenEveryWindow)->Arg(kLaidOut)->Arg(kDrawn)->Iterations(3)->Unit(benchmark::kMillisecond);

enum Scene { kDay, kDayWithContracts, kNight };

/// The airport of a save with a year of history drawn by the offscreen context at `width` by `height`, by day, by day
/// under the contracts' window, or at ten in the evening: the processor time of the whole process, the drawing's own
/// threads included, that each stage of the frame takes, the mean of the iterations (`<stage>_ms`), and `frame_ms`, of
/// all of them. Each stage waits for its drawing to be done, which the game's frames never do.
void FrameStages(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Screen::SetSize({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    GameYear::Write();
    Engine::Quit();
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready with its history");
    const auto scene = static_cast<Scene>(state.range(2));
    if (scene == kNight) GameDate::Current().Set(GameDate::Now() - GameDate::Current().SecondsOfDay() + 22 * 3600);
    if (scene == kDayWithContracts) {
        UIManager& ui = *UIManager::Instance();
        for (const Ref<UIWindow>& window : ui.GetComponentsInChildren<UIWindow>(Inactive::Include))
            if (window->Element() && window->Element()->Name() == "ContractShopScreen")
                ui.OpenScreen(window->Element(), true);
    }
    Frames(180);
    Graphics::CaptureFrame();

    std::map<std::string, double> stages;
    std::vector<std::string> order;
    DrawStatistics::SetTimesStages(true);
    for (auto _ : state) {
        Engine::RunFrame(1.0 / 60);
        Graphics::CaptureFrame();
        for (const auto& [name, took] : DrawStatistics::Current().stages) {
            if (!stages.contains(std::string(name))) order.emplace_back(name);
            stages[std::string(name)] += took;
        }
    }
    DrawStatistics::SetTimesStages(false);
    double whole = 0;
    const double iterations = static_cast<double>(state.iterations());
    for (const std::string& name : order) {
        state.counters[name + "_ms"] = stages[name] / iterations;
        whole += stages[name] / iterations;
    }
    state.counters["frame_ms"] = whole;
    Engine::Quit();
    Screen::RestoreDefaults();
}
BENCHMARK(FrameStages)
    ->ArgsProduct({{1600}, {900}, {kDay, kDayWithContracts, kNight}})
    ->Args({1920, 1080, kDay})
    ->Args({1920, 1080, kDayWithContracts})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven

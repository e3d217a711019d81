#include <benchmark/benchmark.h>

#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"

namespace paxhaven {
namespace {

/// Every offer of the shop's offers file evaluated and asked by each filter, in a game that has just started; which
/// the shop does at most once a frame. Under 2 ms.
void ShopOffersThroughTheFilters(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    for (int frame = 0; frame < 60 && !ShopManager::Data().Value(); ++frame) Engine::RunFrame(1.0 / 60);
    const Ptr<ShopData> shop = ShopManager::Data().Value();
    if (!shop) return state.SkipWithError("the offers file did not come");
    for (auto _ : state) {
        shop->RefreshValidOffersTransformIfNeeded(true);
        benchmark::DoNotOptimize(shop->PlayerOffers().Count());
    }
    state.counters["offers"] = static_cast<double>(shop->AllOffers().size());
    state.counters["shown"] = shop->PlayerOffers().Count();
    Engine::Quit();
}
BENCHMARK(ShopOffersThroughTheFilters)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven

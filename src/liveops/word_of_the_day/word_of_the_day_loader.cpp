/*
 * Turns the title news into the list of pages this player may see, and reads their pictures ahead.
 * The start-up load waits for the player's offers and segments; then the news are fetched and
 * pictures preloaded until one is in or none is left. Once the game is ready, the parser fills the
 * shared page list and raises the flag the displayer waits on. The homepage's button joins at
 * LoadWordOfTheDays with its own filter and order. The filter may run for the pictures and again
 * for the parse, on separate page objects, so it must give the same answer both times.
 */
#include "liveops/word_of_the_day/word_of_the_day_loader.h"

#include <algorithm>
#include <set>

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/textures_storage.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "liveops/word_of_the_day/word_of_the_day_screens.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/player_segments.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/framework/pages/lumeo_json.h"
#include "ui/shell/post_load/relayn_state_factory.h"

namespace paxhaven {

REFLECT(WordOfTheDayParser, _dataParsedData, _pages);
REFLECT(WordOfTheDayLoader, _playerSegments, _wordOfTheDayParser);

using namespace WordOfTheDayValidExtension;

namespace {

// Adapts a three-way comparison to the strict order the sort expects: -1 becomes true, 0 and 1
// become false. Pages that compare equal keep their order in the news.
void SortPages(WordOfTheDayList& pages, const Comparison& comparison) {
    std::ranges::stable_sort(pages, [&](const Ptr<WordOfTheDayParsingData>& a, const Ptr<WordOfTheDayParsingData>& b) {
        return comparison(*a, *b) < 0;
    });
}

// The news are fetched once a run: an airport loaded from the hub shows only what the start left for it.
Static<bool> loadedSinceStart;

// The pictures read ahead stay in memory while their pages may show, so that a page has its picture on its first frame
// even when the machine is too busy to read a file in a few seconds.
Static<std::vector<Ptr<SharedTexture2D>>> readAhead;

std::vector<std::string> IdsOf(const std::vector<PlayerSegment>& segments) {
    std::vector<std::string> ids;
    for (const PlayerSegment& segment : segments) ids.push_back(segment.Id);
    return ids;
}

}  // namespace

namespace WordOfTheDayImages {

// Nothing runs until someone subscribes, and each subscription filters the news afresh; the
// arguments are therefore copied into the closure. The pages built here only serve to find
// pictures: the parser makes its own.
Observable<Unit> Load(const TitleNews& news, const Predicate& predicate, const Comparison& comparison) {
    return Observable<Unit>::Defer([news, predicate, comparison] {
        WordOfTheDayList pages;
        for (const TitleNewsItem& item : news) {
            const Ptr<WordOfTheDayParsingData> page = Make<WordOfTheDayParsingData>(item.Body, item.NewsId);
            try {
                if (predicate(*page)) pages.push_back(page);
            } catch (const std::exception&) {
                // The parse reports it.
            }
        }
        // The sort comes before the partition, which is stable: pages that can show here move to
        // the front and both groups keep their priority order. With A kept out by level and B and
        // C allowed, A, B, C becomes B, C, A.
        SortPages(pages, comparison);
        // Only the first picture is waited for: that of the first page the news open on here, not one of a page that
        // the player's level or another airport keeps out, which would leave the first page's picture to come late.
        const Ref<AirportData> airport = Airport::Current();
        // Without a current airport the id is empty, and then only pages that name no airport
        // count as showing here.
        const std::string airportId = airport ? airport->Id() : std::string();
        std::ranges::stable_partition(pages, [&airportId](const Ptr<WordOfTheDayParsingData>& page) {
            try {
                return IsPlayerLevelAppropriate(*page) && WordOfTheDayDisplayer::ShowsAt(*page, airportId);
            } catch (const std::exception&) {
                return false;
            }
        });
        std::vector<std::string> urls;
        std::set<std::string> seen;
        for (const Ptr<WordOfTheDayParsingData>& page : pages) {
            const Ptr<lumeo::UIItemJsonField>& root = page->Root();
            if (!root) continue;
            for (const std::string& url : root->GetImagePathsInChildren()) {
                // A picture used on several pages is queued once, at the place of its first use.
                if (!IsBlank(url) && seen.insert(url).second) urls.push_back(url);
            }
        }
        return Observable<bool>(ImageStorage::Instance().Ready()).WhereTrueOnce().SelectMany([urls] {
            // One read at a time keeps the pages' order, so the first value comes from the first
            // picture that can be read.
            return Observable<std::string>::From(urls).SelectMany(
                [](const std::string& url) { return PreloadImage(url); }, 1);
        });
    });
}

Observable<Unit> PreloadImage(const std::string& url) {
    return TexturesStorage::Instance()
        .ReadPicture(url)
        .Select([](const Ptr<SharedTexture2D>& texture) {
            readAhead->push_back(texture);
            return Unit();
        })
        .Catch([url](const Error& error) {
            if (ErrorIs<TimeoutError>(error)) {
                Logs::WordOfTheDay.Error().Write("Preloading timeout on \"" + url + "\"");
            } else {
                Logs::WordOfTheDay.Error().Write("Preloading exception on url " + url + ": " + MessageOf(error));
            }
            // Ending empty instead of passing the error on lets the next picture be tried; an
            // error here would end the whole load before the news are parsed.
            return Observable<Unit>::Empty();
        });
}

void Release() {
    readAhead->clear();
}

}  // namespace WordOfTheDayImages

int WordOfTheDayParser::CheckForWordOfTheDayNewVersion(const TitleNews& news, int maxCount, const Predicate& predicate,
                                                       const Comparison& comparison) {
    // The flag is raised for the empty list too: whoever waits for the parse would otherwise never
    // hear that there is nothing to show.
    if (WordOfDayPlayerPrefSeen::GetNeverDisplayValue()) {
        _pages->Clear();
        _dataParsedData->SetValue(true);
        return 0;
    }
    WordOfTheDayList pages;
    for (const TitleNewsItem& item : news) {
        // A page is parsed on first use, so a malformed document throws from the filter or the
        // level check and not from the constructor. The try block sits inside the loop so that
        // such a page is logged and the others still go through.
        try {
            const Ptr<WordOfTheDayParsingData> page = Make<WordOfTheDayParsingData>(item.Body, item.NewsId);
            if (!predicate(*page)) continue;
            if (IsPlayerLevelAppropriate(*page)) {
                pages.push_back(page);
            } else {
                Logs::WordOfTheDay.Write("Skipped " + page->Id + " because of player level.");
            }
        } catch (const std::exception&) {
            Logs::WordOfTheDay.Error().Write("Error extracting Word Of The Day (using Json to UI) page : " +
                                             item.Title);
        }
    }
    SortPages(pages, comparison);
    // The cut follows the sort, so it drops the pages that come last: 8 pages with a maximum of 5
    // leave the first 5. A negative maximum is taken as 0 and empties the list.
    if (std::ssize(pages) > maxCount) pages.resize(std::max(maxCount, 0));
    const int count = static_cast<int>(pages.size());
    _pages->SetValue(std::move(pages));
    // Set after the pages, because the displayer reads the list as soon as it sees the flag.
    _dataParsedData->SetValue(true);
    return count;
}

bool WordOfTheDayParser::IsWordOfTheDayReadyToBeProcessed() const {
    return WordOfTheDayDisplayer::Instance() && _dataParsedData->Value();
}

RelaynEntry WordOfTheDayParser::GetEventNotification() {
    using namespace RelaynStateFactory;
    // The displayer is looked up when the entry runs, not when it is queued, and a scene without
    // one answers false.
    return {
        .IsRunningObservable =
            [] {
                const Ref<WordOfTheDayDisplayer>& displayer = WordOfTheDayDisplayer::Instance();
                if (!displayer) return Observable<bool>::Return(false);
                return displayer->Run(WordOfTheDayShownContext::Loading);
            },
        .Priority = RelaynPriority::WordOfTheDay,
        // The pages cover the view: they wait for the camera's glide into the airport to end, which the player sees.
        .State = WhenCameraIsStill(WhenWordOfTheDayIsReady(
            Instance(), ExpiredFromTimeSpan(RelaynExpirationTimeSpan::WordOfTheDay, ReadyWhenHomepageOnTop()))),
        .Method = "WordOfTheDayParser.GetEventNotification",
    };
}

Ref<WordOfTheDayLoader> WordOfTheDayLoader::Instance() {
    return FindObjectOfType<WordOfTheDayLoader>();
}

void WordOfTheDayLoader::OnCreate() {
    BackendReadyBehaviour::OnCreate();
}

// The flag is set by a load that has yielded its count, so after a failed one the next loader to
// reach this point tries again.
void WordOfTheDayLoader::OnBackendReady() {
    if (!*loadedSinceStart) Load();
}

Observable<int> WordOfTheDayLoader::LoadWordOfTheDays(int maxCount, Predicate predicate, Comparison comparison) {
    return BackendClientUtils::GetTitleNews(MaxTitleNewsFetched)
        .Take(1)
        .SelectMany([this, maxCount, predicate, comparison](const TitleNews& news) {
            // Without a first image, the end of the preloading lets the pages through all the same.
            return WordOfTheDayImages::Load(news, predicate, comparison)
                .Take(1)
                .DefaultIfEmpty()
                .SelectMany([] { return Observable<bool>(GameInitializationStatus::GameReady()).WhereTrueOnce(); })
                .Select([this, news, maxCount, predicate, comparison](bool) {
                    return ParseTitleNews(news, maxCount, predicate, comparison);
                });
        });
}

void WordOfTheDayLoader::Load() {
    Observable<Ptr<ShopData>>(ShopManager::Data())
        .Where([](const Ptr<ShopData>& data) { return data && !data->PlayerOffers().IsEmpty(); })
        .Take(1)
        .SelectMany([this](const Ptr<ShopData>&) {
            // An optional without a value means the segments are not known yet; an empty list
            // passes, since a player may belong to none.
            return Observable<std::optional<std::vector<PlayerSegment>>>(_playerSegments->List())
                .Where([](const auto& list) { return list.has_value(); })
                .Take(1);
        })
        .SelectMany([this](const std::optional<std::vector<PlayerSegment>>& segments) {
            const Version version = Version::OfGame();
            const std::vector<std::string> ids = IdsOf(*segments);
            return LoadWordOfTheDays(
                WordOfDayConstants::MaxDisplayed,
                [version, ids](WordOfTheDayParsingData& page) { return IsValidAndUnseen(page, version, ids); },
                [](WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) {
                    return SortWordOfDayBySeenPriority(a, b);
                });
        })
        .Subscribe(
            [](int) { *loadedSinceStart = true; },
            [](const Error& error) { VelkorAnalytics::LogEvent(WordOfTheDayLoadingEvent(MessageOf(error), 0, 0)); })
        .AddTo(this);
}

int WordOfTheDayLoader::ParseTitleNews(const TitleNews& news, int maxCount, const Predicate& predicate,
                                       const Comparison& comparison) {
    return _wordOfTheDayParser->CheckForWordOfTheDayNewVersion(news, maxCount, predicate, comparison);
}

}  // namespace paxhaven

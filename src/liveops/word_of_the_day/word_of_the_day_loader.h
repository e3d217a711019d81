#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "foundation/core/behaviour_singleton.h"
#include "liveops/word_of_the_day/word_of_the_day_data.h"
#include "platform/backend/backend_client.h"
#include "services/backend/backend_manager.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

class PlayerSegments;

using TitleNews = std::vector<TitleNewsItem>;

/// Fetches the images of the pages that will show, so that they appear at once.
namespace WordOfTheDayImages {

/// Once per image preloaded, in the pages' order; it ends when the last has been tried.
Observable<Unit> Load(const TitleNews& news, const WordOfTheDayValidExtension::Predicate& predicate,
                      const WordOfTheDayValidExtension::Comparison& comparison);
/// Once when the image is in the cache and its texture read; a failure is logged and gives nothing.
Observable<Unit> PreloadImage(const std::string& url);
/// Lets go of the textures read ahead, once their pages have been shown.
void Release();

}  // namespace WordOfTheDayImages

/// Keeps the pages of the news that this player may see.
class WordOfTheDayParser final : public BehaviourSingleton<WordOfTheDayParser> {
    REFLECTED(WordOfTheDayParser, BehaviourSingleton);

public:
    /// The number of pages kept.
    int CheckForWordOfTheDayNewVersion(const TitleNews& news, int maxCount,
                                       const WordOfTheDayValidExtension::Predicate& predicate,
                                       const WordOfTheDayValidExtension::Comparison& comparison);
    /// False while no scene has a displayer.
    bool IsWordOfTheDayReadyToBeProcessed() const;
    /// What the start-up queues for the homepage: the pages, if they are ready within half a minute.
    static RelaynEntry GetEventNotification();

private:
    Ref<WordOfTheDayDataParsedData> _dataParsedData;
    Ref<WordOfTheDayPages> _pages;
};

/// Loads the word of the day after the first login, and again for the homepage's button.
class WordOfTheDayLoader final : public BackendReadyBehaviour {
    REFLECTED(WordOfTheDayLoader, BackendReadyBehaviour);

public:
    static constexpr int MaxTitleNewsFetched = 20;

    static Ref<WordOfTheDayLoader> Instance();

    /// Yields the number of pages kept, once. The parse follows the first preloaded image, or the end of the
    /// preloading when no image could be preloaded.
    Observable<int> LoadWordOfTheDays(int maxCount, WordOfTheDayValidExtension::Predicate predicate,
                                      WordOfTheDayValidExtension::Comparison comparison);
    const Ref<PlayerSegments>& Segments() const { return _playerSegments; }

private:
    void OnCreate() override;
    void OnBackendReady() override;
    void Load();
    int ParseTitleNews(const TitleNews& news, int maxCount, const WordOfTheDayValidExtension::Predicate& predicate,
                       const WordOfTheDayValidExtension::Comparison& comparison);

    Ref<PlayerSegments> _playerSegments;
    Ref<WordOfTheDayParser> _wordOfTheDayParser;
};

}  // namespace paxhaven

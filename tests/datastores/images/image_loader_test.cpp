/*
 * Runs image loading from a URL to the texture on screen, against a loopback server or URL schemes
 * answered in the test. A load asks ImageStorage for the record of the image, which comes from the
 * cache or from a download that writes a file to ILImages and a row to the database; the texture
 * then goes into the container beside the image. Results arrive on frames, so tests pump frames
 * through Finish before they check. The storage must be opened before a load, and opening it again
 * on the same path plays a later session.
 */
#include "datastores/images/image_loader.h"

#include <thread>

#include "datastores/images/image_storage.h"
#include "datastores/images/texture_containers.h"
#include "datastores/images/textures_storage.h"
#include "datastores/outcome.h"
#include "datastores/sql/database.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/io/file.h"
#include "engine/io/web_request.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace paxhaven {
namespace {

// Differs from the widths of the other textures used here, 1 and 2, so the width alone tells
// whether the downloaded picture is showing.
constexpr int kPictureWidth = 6;

class ImageLoaderTest : public EngineTest {
protected:
    ImageLoaderTest() { Start(); }

    // The path in the request picks the fault, so a test chooses its bad answer by the file it
    // asks for; other paths get the picture.
    std::string Answer(const std::string& request) {
        ++requests;
        if (Contains(request, "/refused")) return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        if (Contains(request, "/hangup")) return "";
        // The huge picture is a single pixel wide and one pixel higher than the limit, so it fails
        // by its side and not by its bulk.
        const std::string body = Contains(request, "/text")   ? "no picture"
                                 : Contains(request, "/huge") ? Bitmap(1, Bitmap::LargestOutsideSide + 1).EncodePng()
                                                              : picture;
        // A cut answer promises 100 bytes more than it sends before the connection closes.
        const std::size_t promised = body.size() + (Contains(request, "/cut") ? 100 : 0);
        return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", promised, body);
    }

    void Start(int concurrentDownloads = 5) { ImageStorage::Instance().Init(path, concurrentDownloads, 1); }
    // The texture has to be set before the container is made, because the container remembers the
    // look it finds then and goes back to it.
    Ref<RawImage> NewImage() {
        const auto image = SceneObject::Create("Picture")->AddComponent<RawImage>();
        image->SetTexture(own);
        ToTextureContainer(image);
        return image;
    }
    // Needs an image that already has its container, as those from NewImage do.
    Observable<bool> Show(const std::string& file, const Ref<RawImage>& image) {
        return ImageLoader::Load(server.Url(file)).Into(image->GetComponent<TextureContainer>());
    }
    // The sleep gives the server and the workers real time between frames; 5000 rounds make the
    // limit at least 5 seconds. A failed ASSERT returns from this function alone, so the calling
    // test goes on.
    template <class T>
    void Finish(const Outcome<T>& outcome) {
        for (int frame = 0; frame < 5000 && !outcome.HasEnded(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        ASSERT_TRUE(outcome.HasEnded());
    }
    // Fetches an image into the cache without showing it. The extra frame lets the rows reach the
    // database, where the tests look through connections of their own. A failed load throws here,
    // at at(0) or value().
    SavedImageInfo Cache(const std::string& file) {
        const Outcome outcome(ImageStorage::Instance().LoadImageInfo(server.Url(file)));
        Finish(outcome);
        RunFrames(1);
        return outcome.values.at(0).value();
    }
    int Rows() { return Database(path).ReadOne<int>("SELECT COUNT(*) FROM saved_image_data").value(); }

    const std::filesystem::path path = TempFolder() / "Images.db";
    const std::string picture = Bitmap(kPictureWidth, 4).EncodePng();
    const Ref<Texture> own = Assets::Create<Texture>("own", Bitmap(1, 1));
    // Atomic, so that the server can count while the test reads.
    std::atomic<int> requests = 0;
    // Declared last so that it is destroyed first: its callback uses the picture and the counter
    // above.
    LoopbackServer server{[this](const std::string& request) { return Answer(request); }};
};

TEST(ImageKey, IsAHashAndTheEndOfThePathAndStaysInItsFolder) {
    // The hash is over the UTF-16 units of the URL, in two lanes, and printed signed.
    EXPECT_EQ(ToStorageKey("https://a.example/images/airlines/logo_big.png"), "-792348443_nes_logo_big.png");
    EXPECT_TRUE(ToStorageKey("bucket://content/images/airlines/K\u00f6ln_\u00dcn\u00efcode_\u2708.png")
                    .ends_with("_ln_\u00dcn\u00efcode_\u2708.png"));
    EXPECT_TRUE(ToStorageKey("https://a.example/").ends_with("_"));
    // The query stays out of the tail but counts in the hash, so the two versions below get
    // different keys.
    EXPECT_TRUE(ToStorageKey("https://a.example/images/airlines/logo_big.png?v=1").ends_with("_nes_logo_big.png"));
    EXPECT_NE(ToStorageKey("https://a.example/a.png?v=1"), ToStorageKey("https://a.example/a.png?v=2"));
    // The key is used as a file name, so escaped slashes must not bring back a separator.
    EXPECT_FALSE(Contains(ToStorageKey("https://a.example/a%2F..%2F..%2Fb"), "/"));
    EXPECT_THROW(ToStorageKey("images/a.png"), std::invalid_argument);
}

TEST_F(ImageLoaderTest, TwoImagesShareOneDownloadAndOneTextureUntilBothLetGo) {
    const auto first = NewImage(), second = NewImage();
    // The quote in the name would break a statement if the URL were put into it unescaped.
    const Outcome one(Show("/it's.png", first)), two(Show("/it's.png", second));
    Finish(two);
    EXPECT_EQ(one.values, std::vector{true});
    const Ref<Texture> shown = first->GetTexture();
    EXPECT_EQ(shown->Width(), kPictureWidth);
    EXPECT_EQ(second->GetTexture(), shown);

    DestroyImmediate(&first->GetSceneObject());
    RunFrames(2);
    // The texture outlives its last user until frames have run. The Ref kept here does not hold
    // it: it turns false once the texture is gone.
    DestroyImmediate(&second->GetSceneObject());
    EXPECT_TRUE(shown);
    RunFrames(2);
    EXPECT_FALSE(shown);

    // With the texture gone and the storage opened anew, the picture has to come from the file, so
    // the count of requests stays at 1.
    Start();
    const auto later = NewImage();
    Finish(Outcome(Show("/it's.png", later)));
    EXPECT_EQ(later->GetTexture()->Width(), kPictureWidth);
    EXPECT_EQ(requests, 1);
}

TEST_F(ImageLoaderTest, ABadAnswerIsTriedThreeTimesShowsTheErrorImageAndLeavesNothingCached) {
    const auto broken = Assets::Create<Texture>("broken", Bitmap(2, 2));
    // The server is a temporary that is gone at the end of this statement, so nothing listens at
    // the URL that remains.
    const std::string closed = LoopbackServer([](const std::string&) { return std::string(); }).Url("/a.png");
    // asked is the number of requests that reach the fixture's server: three attempts for a bad
    // answer, and none for the closed address, which belongs to another server.
    const struct {
        std::string url;
        int asked;
    } cases[] = {{server.Url("/refused"), 3}, {server.Url("/cut"), 3},    {server.Url("/text"), 3},
                 {server.Url("/huge"), 3},    {server.Url("/hangup"), 3}, {closed, 0}};
    for (const auto& [url, asked] : cases) {
        requests = 0;
        const auto image = NewImage();
        const Outcome outcome(ImageLoader::Load(url).Error(broken).Into(ToTextureContainer(image)));
        Finish(outcome);
        EXPECT_FALSE(outcome.error.empty()) << url;
        EXPECT_EQ(requests, asked) << url;
        EXPECT_EQ(image->GetTexture(), broken) << url;
        EXPECT_EQ(Rows(), 0) << url;
        EXPECT_FALSE(std::filesystem::exists(TempFolder() / "ILImages" / ToStorageKey(url))) << url;
    }
}

TEST_F(ImageLoaderTest, BeforeTheCacheIsReadyALoadFailsAndShowsTheErrorImage) {
    // The failure arrives during the call itself, so the checks below need no frames, and no
    // request goes out.
    ImageStorage::Instance().Dispose();
    const auto broken = Assets::Create<Texture>("broken", Bitmap(2, 2));
    const auto image = NewImage();
    const Outcome outcome(ImageLoader::Load(server.Url("/a.png")).Error(broken).Into(ToTextureContainer(image)));
    EXPECT_TRUE(outcome.error.starts_with("Attempt to load an image before ImageStorage initialization.\n"));
    EXPECT_EQ(image->GetTexture(), broken);
    EXPECT_EQ(requests, 0);
}

TEST_F(ImageLoaderTest, AFileThatCannotBeSavedFailsTheDownloadAndOneThatIsGoneIsFetchedAgain) {
    // A plain file under the folder's name keeps the folder from being made, so the download has
    // nowhere to save its picture.
    WriteFileAtomically(TempFolder() / "ILImages", "in the folder's way");
    const Outcome unsaved(ImageStorage::Instance().LoadImageInfo(server.Url("/a.png")));
    Finish(unsaved);
    EXPECT_FALSE(unsaved.completed);
    EXPECT_EQ(Rows(), 0);

    std::filesystem::remove(TempFolder() / "ILImages");
    // Leaves a row whose file is missing, which the next load has to notice.
    std::filesystem::remove(Cache("/a.png").LocalPath);
    const Outcome again(Show("/a.png", NewImage()));
    Finish(again);
    EXPECT_TRUE(again.completed);
    // One request each for the unsaved picture, for the caching and for the fetch after the file
    // went. A failed save is therefore not tried again the way a bad answer is.
    EXPECT_EQ(requests, 3);
}

TEST_F(ImageLoaderTest, ATextureThatIsGoneFailsTheApplyingAndKeepsTheRecordOfAMissingFile) {
    const SavedImageInfo info = Cache("/a.png");
    std::filesystem::remove(info.LocalPath);
    // The missing target is reported before the file is looked at, so the row survives although
    // the file is gone.
    const Outcome gone(ApplyInto(ImageInfoStream::Return(std::optional(info)), Ref<Texture>()));
    Finish(gone);
    RunFrames(1);
    EXPECT_EQ(gone.error, "texture2D is null, can't load the texture");
    EXPECT_EQ(Rows(), 1);

    // With a texture to fill, the missing file is what fails, and its row is dropped.
    const Outcome missing(ApplyInto(ImageInfoStream::Return(std::optional(info)), own));
    Finish(missing);
    RunFrames(1);
    EXPECT_EQ(missing.error, "Tried to load image: " + info.Url + " but file doesn't exists");
    EXPECT_EQ(Rows(), 0);
}

TEST_F(ImageLoaderTest, DownloadsWaitTheirTurnAndLeavingStopsOneAndRestoresTheImage) {
    Start(1);
    std::set<std::string> asked;
    // The default response leaves the request unanswered, so the first download holds the single
    // slot for as long as it is wanted.
    WebRequest::ServeScheme("slow", [&asked](const HttpRequest& request) {
        asked.insert(request.Url);
        return HttpResponse();
    });
    const auto waiting = Assets::Create<Texture>("waiting", Bitmap(2, 2));
    const auto image = NewImage();
    Outcome first(ImageLoader::Load("slow://host/1").PlaceHolder(waiting).Into(ToTextureContainer(image)));
    const Outcome second(ImageStorage::Instance().LoadImageInfo("slow://host/2"));
    RunFrames(5);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(image->GetTexture(), waiting);

    // Dropping the subscription restores the image at once and frees the slot, so the second
    // download starts within the next frames.
    first.subscription.Dispose();
    EXPECT_EQ(image->GetTexture(), own);
    RunFrames(5);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ImageLoaderTest, ADownloadedPictureShowsAsItsAnswerIsDecodedAndLaterOnesAreReadFromTheCache) {
    int asked = 0;
    // Answers inside the engine instead of over a socket, which makes the number of frames exact
    // enough to check.
    WebRequest::ServeScheme("at-once", [this, &asked](const HttpRequest&) {
        ++asked;
        return HttpResponse::WithStatus(200, picture);
    });
    const std::string url = "at-once://host/news/page.png";
    const auto first = NewImage();
    const Outcome shown(ImageLoader::Load(url).Into(ToTextureContainer(first)));
    int frames = 0;
    for (; frames < 10 && !first->GetComponent<TextureContainer>()->ShowsTexture(); ++frames) RunFrames(1);
    // The queue starts the download on the next frame and the answer comes on the one after: the picture shows on the
    // frame that the worker hands its decoding back, with the file written, not on a later one that reads it back.
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(shown.completed);
    EXPECT_EQ(first->GetTexture()->Width(), kPictureWidth);
    const std::filesystem::path file = TempFolder() / "ILImages" / ToStorageKey(url);
    EXPECT_EQ(ReadFile(file), picture);
    EXPECT_EQ(Rows(), 1);

    // Once nobody shows it, another opening reads the file that the cache holds.
    DestroyImmediate(&first->GetSceneObject());
    RunFrames(2);
    // The file is swapped for a picture 9 pixels wide, so the width proves that the second showing
    // read the file and neither kept the old texture nor downloaded again.
    WriteFileAtomically(file, Bitmap(kPictureWidth + 3, 4).EncodePng());
    const auto later = NewImage();
    Finish(Outcome(ImageLoader::Load(url).Into(ToTextureContainer(later))));
    EXPECT_EQ(later->GetTexture()->Width(), kPictureWidth + 3);
    EXPECT_EQ(asked, 1);
}

TEST_F(ImageLoaderTest, APictureReadAheadIsDecodedWhenFirstReadAndOneBrokenPastItsHeaderShowsAsMissing) {
    const Outcome ahead(TexturesStorage::Instance().ReadPicture(server.Url("/ahead.png")));
    Finish(ahead);
    ASSERT_EQ(ahead.values.size(), 1U) << ahead.error;
    const Ref<Texture> texture = ahead.values.at(0)->GetTexture();
    EXPECT_EQ(texture->Size(), Vector2Int(kPictureWidth, 4));
    // The size is known from the header while the pixels are still undecoded; asking for the
    // bitmap below decodes them.
    EXPECT_FALSE(texture->HoldsPixels());
    // The window that shows it later has the same texture at once.
    const auto image = NewImage();
    Finish(Outcome(Show("/ahead.png", image)));
    EXPECT_EQ(image->GetTexture(), texture);
    EXPECT_EQ(texture->GetBitmap(), Bitmap(kPictureWidth, 4));

    // A file whose header is sound is taken as a picture; its body, found broken when it is first read, shows as
    // missing, and the file and its record go so that the next reading downloads it again.
    const SavedImageInfo cut = Cache("/later.png");
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the whole header
    // and break off in the chunk after it.
    WriteFileAtomically(cut.LocalPath, picture.substr(0, 40));
    const Outcome later(TexturesStorage::Instance().ReadPicture(server.Url("/later.png")));
    Finish(later);
    const Ref<Texture> broken = later.values.at(0)->GetTexture();
    EXPECT_EQ(broken->Size(), Vector2Int(kPictureWidth, 4));
    // Reading the bitmap is what decodes the body, so the error and the removal of the file come
    // here and not when the picture was read ahead.
    EXPECT_EQ(broken->GetBitmap(), Bitmap::Missing());
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(cut.LocalPath));
    RunFrames(1);
    // The row left is the one of /ahead.png.
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ImageLoaderTest, AContainerMadeAheadIsFoundLaterWithTheLookOfItsMaking) {
    const auto image = SceneObject::Create("Picture")->AddComponent<RawImage>();
    EXPECT_FALSE(TextureContainerExtensions::TextureContainer(image));
    image->SetTexture(own);
    // Made after the texture was set, so this is the look that Clear goes back to once another
    // picture has been shown.
    PrewarmTextureContainer(image);
    Finish(Outcome(Show("/a.png", image)));
    EXPECT_EQ(image->GetTexture()->Name(), "a.png");

    const Ref<RawImageTextureContainer> container = TextureContainerExtensions::TextureContainer(image);
    ASSERT_TRUE(container);
    container->Clear();
    EXPECT_EQ(image->GetTexture(), own);
    // A null image gives no container instead of failing.
    EXPECT_FALSE(TextureContainerExtensions::TextureContainer(Ref<Image>()));
}

TEST_F(ImageLoaderTest, ANewLoadReplacesTheLastOne) {
    const auto image = NewImage();
    const auto container = ToTextureContainer(image);
    const Outcome replaced(Show("/refused", image));
    Finish(Outcome(Show("/a.png", image)));
    // The replaced load neither completes nor fails, although its address would have been refused:
    // its observer just hears no more.
    EXPECT_FALSE(replaced.HasEnded());

    // Without the restoring, the last picture stays up until the new one is there, instead of the
    // image going back to its own texture first.
    const Outcome keeping(ImageLoader::Load(server.Url("/b.png")).NoRestoringToInitialState().Into(container));
    EXPECT_EQ(image->GetTexture()->Name(), "a.png");
    Finish(keeping);

    const auto fallback = Assets::Create<Texture>("fallback", Bitmap(2, 2));
    EXPECT_TRUE(Outcome(ImageLoader::Load("").Fallback(fallback).Into(container)).completed);
    EXPECT_EQ(image->GetTexture(), own);
    // With no URL at all, the load completes at once and the image shows the fallback.
    EXPECT_TRUE(Outcome(ImageLoader::Load(std::nullopt).Fallback(fallback).Into(container)).completed);
    EXPECT_EQ(image->GetTexture(), fallback);
    EXPECT_FALSE(Outcome(ImageLoader::Load("").Into(container)).completed);
    EXPECT_FALSE(image->Enabled());

    // The container already has its dispose event, so asking for a different one returns the same
    // container and logs an error.
    EXPECT_EQ(ToTextureContainer(image, AutoDisposeLifecycleEvent::Disabled), container);
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"[Imvara.TextureContainer]: Tried to change an already set dispose event.\n"});
}

TEST_F(ImageLoaderTest, TheStampsOfAnImageReadBackAsUniversalTimesAndAnUnreadableOneAsNone) {
    // In this zone local time is two hours ahead of UTC, despite the minus sign. A stamp written
    // or read as local time would fall outside the range checked below.
    WallClock::SetTimeZone("Etc/GMT-2");
    // Stamps hold whole seconds, so one written at 9.7 seconds reads back as 9; the second taken
    // off allows for that.
    const DateTime start = WallClock::UtcNow() - TimeSpan::FromSeconds(1);
    const SavedImageInfo info = Cache("/a.png");
    Database file(path);
    const auto stored = [&](const std::string& table, const std::string& column) {
        return file.ReadOne<std::string>(fmt::format("SELECT {} FROM {} WHERE Key = '{}'", column, table, info.Key))
            .value();
    };
    const auto loading = LastLoadingInfo(info.Key, stored("saved_image_last_loading", "LastLoading")).LastLoading();
    const auto update = LastUpdateInfo(info.Key, stored("saved_image_last_update", "LastUpdate")).LastUpdate();
    for (const auto& stamp : {loading, update}) {
        ASSERT_TRUE(stamp);
        EXPECT_TRUE(*stamp >= start && *stamp <= WallClock::UtcNow()) << stamp->ToUnixSeconds();
    }

    // A stamp is read just in the form with a T and a closing Z: a space, an offset or a day that
    // the month does not have gives none.
    const struct {
        const char* stored;
        std::optional<DateTime> read;
    } cases[] = {{"2024-03-05T14:07:09Z", DateTime::Utc(2024, 3, 5, 14, 7, 9)},
                 {"2024-03-05 14:07:09", std::nullopt},
                 {"2024-02-30T14:07:09Z", std::nullopt},
                 {"2024-03-05T14:07:09+02:00", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(LastLoadingInfo("k", text).LastLoading(), read) << text;
        EXPECT_EQ(LastUpdateInfo("k", text).LastUpdate(), read) << text;
    }
}

TEST_F(ImageLoaderTest, ImagesNotAskedForSinceTheThresholdAreClearedOut) {
    const SavedImageInfo unused = Cache("/unused.png");
    Cache("/used.png");
    WallClock::Advance(TimeSpan::FromDays(10));
    Cache("/used.png");
    WallClock::Advance(TimeSpan::FromDays(6));
    // By now 16 days have passed: /unused.png was last asked for 16 days ago, /used.png 6 days
    // ago, since reading it from the cache renews its stamp.
    EXPECT_EQ(ImageStorage::Instance().ClearUnusedImages(TimeSpan::FromDays(15)),
              std::vector<std::string>{"unused.png"});
    EXPECT_FALSE(std::filesystem::exists(unused.LocalPath));

    // The picture was last fetched before the time given, so it is downloaded again and the answer
    // is true.
    const Outcome update(ImageStorage::Instance().UpdateImageIfNecessary(server.Url("/used.png"), WallClock::UtcNow()));
    Finish(update);
    EXPECT_EQ(update.values, std::vector{true});

    // To the second: one asked for at the threshold stays.
    Cache("/before.png");
    WallClock::Advance(TimeSpan::FromSeconds(1));
    Cache("/at.png");
    WallClock::Advance(TimeSpan::FromDays(15));
    // before.png is now 15 days and 1 second old and at.png exactly 15 days. used.png stays too,
    // as its update above renewed the stamp.
    EXPECT_EQ(ImageStorage::Instance().ClearUnusedImages(TimeSpan::FromDays(15)),
              std::vector<std::string>{"before.png"});
}

TEST_F(ImageLoaderTest, ACopiedDataFolderKeepsItsOwnPicturesAndARowNamesNoFileOutsideItsFolder) {
    const SavedImageInfo original = Cache("/a.png");
    Cache("/b.png");
    // The storage lets go of its database before the files are copied.
    ImageStorage::Instance().Dispose();
    const std::filesystem::path copy = TempFolder() / "copy";
    std::filesystem::create_directories(copy);
    std::filesystem::copy(TempFolder() / "ILImages", copy / "ILImages");
    std::filesystem::copy_file(path, copy / "Images.db");
    const std::filesystem::path victim = TempFolder() / "victim", other = TempFolder() / "other";
    for (const auto& file : {victim, other}) WriteFileAtomically(file, "the player's");
    {
        Database index(copy / "Images.db");
        // The row of b.png now points at a file outside the image folder, and the row added next
        // has both a path outside and a key that climbs out of the folder.
        index.Write(
            fmt::format("UPDATE saved_image_data SET LocalPath = '{}' WHERE Url LIKE '%/b.png'", victim.string()));
        index.Write(fmt::format("INSERT INTO saved_image_data VALUES ('../other', 'https://a.example/o.png', '{}')",
                                other.string()));
        // A stamp this old makes the added row due for clearing, so the clearing has to deal with
        // it.
        index.Write("INSERT INTO saved_image_last_loading VALUES ('../other', '2000-01-01T00:00:00Z')");
    }

    ImageStorage::Instance().Init(copy / "Images.db", 5, 1);
    const Outcome found(ImageStorage::Instance().LoadImageInfo(server.Url("/a.png")));
    Finish(found);
    // The copied row still names the old folder, so the path must come from the folder in use and
    // the key.
    EXPECT_EQ(found.values.at(0)->LocalPath, (copy / "ILImages" / original.Key).string());
    WallClock::Advance(TimeSpan::FromDays(20));
    std::vector<std::string> removed = ImageStorage::Instance().ClearUnusedImages(TimeSpan::FromDays(15));
    std::ranges::sort(removed);
    // Sorted first, since the order of the removals is not part of the check. The added row is
    // missing from the list, yet it is gone from the table as well.
    EXPECT_EQ(removed, (std::vector<std::string>{"a.png", "b.png"}));
    RunFrames(1);
    EXPECT_EQ(Database(copy / "Images.db").ReadOne<int>("SELECT COUNT(*) FROM saved_image_data"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(copy / "ILImages"));
    for (const auto& file : {victim, other}) EXPECT_EQ(ReadFile(file), "the player's");
    EXPECT_TRUE(std::filesystem::exists(original.LocalPath));
    // One download each for the two pictures; the copy served /a.png from its own file.
    EXPECT_EQ(requests, 2);
}

TEST_F(ImageLoaderTest, ADatabaseThatIsDamagedOutdatedOrHalfMadeStartsAfresh) {
    // In turn: bytes that are no database, a database opened under 2 where Start passes 1, and a
    // fresh one under the right number but without the tables of the storage.
    const std::function<void()> faults[] = {
        [this] { WriteFileAtomically(path, std::string(5000, 'x')); },
        [this] { Database::Open(path, 2); },
        [this] {
            Database::Drop(path);
            Database::Open(path, 1);
        },
    };
    // Puts a row in place, so that finding none after a fault proves a new start; the end of each
    // round does the same for the next.
    Cache("/a.png");
    for (const auto& fault : faults) {
        // The storage must be closed before its file is overwritten or dropped.
        ImageStorage::Instance().Dispose();
        fault();
        Start();
        TakeErrors();
        EXPECT_EQ(Rows(), 0);
        Cache("/a.png");
        EXPECT_EQ(Rows(), 1);
    }
}

}  // namespace
}  // namespace paxhaven

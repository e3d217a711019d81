#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "app/saved_game.h"
#include "datastores/sql/database.h"
#include "engine/io/content_folders.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/yaml.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "platform/remote/remote_config_service.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_shop.h"
#include "services/notification_package/mobile_notification.h"
#include "shop/model/shop_offer.h"
#include "ui/feedback/loading/game_initialization_error_text.h"
#include "ui/feedback/popups/generic_popup_models.h"

namespace {

// A refusal may hold one frame for up to a second. The sanitizers make every frame several times slower.
// The address sanitizer also keeps up to 256 MB of freed memory in quarantine, which counts in the peak.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr auto kLongestFrame = std::chrono::seconds(5);
constexpr long kPeakGrowthMegabytes = 512;
#else
constexpr auto kLongestFrame = std::chrono::seconds(1);
constexpr long kPeakGrowthMegabytes = 256;
#endif

}  // namespace

namespace paxhaven {
namespace {

namespace fs = std::filesystem;
using Status = GameInitializationStatus;

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// While it lives, the data folder is a file system of its own with `room` bytes free: none for the save's copy,
/// or just that. Only root may mount one; `Mounted` says whether it did.
class SmallDisk {
public:
    explicit SmallDisk(std::uintmax_t room) {
        std::vector<std::pair<fs::path, std::string>> files;
        std::uintmax_t used = 0;
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".log") continue;
            files.emplace_back(entry.path(), ReadFile(entry.path()));
            used += files.back().second.size() + 4096;
        }
        const std::string options = fmt::format("size={}", used + room + (1 << 20));
        if (geteuid() != 0 || mount("tmpfs", _folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return;
        _mounted = true;
        for (const auto& [path, bytes] : files) {
            fs::create_directories(path.parent_path());
            WriteFileAtomically(path, bytes);
        }
        struct statvfs disk{};
        statvfs(_folder.c_str(), &disk);
        const std::uintmax_t available = disk.f_bavail * disk.f_frsize;
        if (available > room) WriteFileAtomically(_folder / "filler", std::string(available - room, '\0'));
    }
    ~SmallDisk() {
        // What the game wrote goes with it: the folder below is as it was.
        if (_mounted) umount2(_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;

    bool Mounted() const { return _mounted; }
    void MakeReadOnly() const { mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }

private:
    fs::path _folder = DataFolder::Path();
    bool _mounted = false;
};

/// While it lives, another process holds the save locked, as a second copy of the game in the middle of a write would.
class SecondProcessLock {
public:
    SecondProcessLock() {
        int held[2], release[2];
        if (pipe(held) != 0 || pipe(release) != 0) return;
        _child = fork();
        if (_child == 0) {
            close(held[0]);
            close(release[1]);
            sqlite3* handle = nullptr;
            sqlite3_open(UserSaveManager::GetSavePath().c_str(), &handle);
            const char answer = sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            std::ignore = write(held[1], &answer, 1);
            char ignored = 0;
            std::ignore = read(release[0], &ignored, 1);
            _exit(0);
        }
        close(held[1]);
        close(release[0]);
        _release = release[1];
        char answer = 0;
        _locked = read(held[0], &answer, 1) == 1 && answer;
        close(held[0]);
    }
    ~SecondProcessLock() {
        close(_release);
        if (_child > 0) waitpid(_child, nullptr, 0);
    }
    SecondProcessLock(const SecondProcessLock&) = delete;

    bool Locked() const { return _locked; }

private:
    pid_t _child = -1;
    int _release = -1;
    bool _locked = false;
};

/// No file may grow past `bytes` while it lives: the place of a small disk for a process that may not mount one.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class OutsideInput : public SavedGame {
protected:
    static void Edit(const std::string& statement) { Database(UserSaveManager::GetSavePath()).Write(statement); }

    static std::string BlockingPopupTitle() {
        const auto popups = GenericPopupScriptablesCollection::Instance();
        const auto model =
            popups ? std::dynamic_pointer_cast<const GenericBlockingPopupModel>(popups->BlockingPopup()->Value())
                   : nullptr;
        return model ? model->TitleText : "";
    }
};

class OutsideInputJson : public EngineTest {};

std::string AliasBomb() {
    std::string text = "l0: &l0 [x]\n";
    for (int level = 1; level <= 12; ++level) {
        text += fmt::format("l{0}: &l{0} [*l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}]\n", level,
                            level - 1);
    }
    return text;
}

/// Each way that a save, or a remote file, can be wrong or out of reach. A refused save gives its own message, which
/// shows no SQL, and is left byte for byte as it was, here and in the cloud. A remote file is refused at the line of
/// its fault. Nothing takes over a second or the memory.
TEST_F(OutsideInput, EachRefusalSaysWhyAndLeavesTheSaveAsItWas) {
    PlayAndUpload();
    const long normalStart = PeakMegabytes();
    const fs::path file = UserSaveManager::GetSavePath();
    const std::string good = ReadFile(file);

    std::optional<SmallDisk> disk;
    std::optional<SecondProcessLock> lock;
    std::optional<FileSizeLimit> limit;
    const struct {
        const char* name;
        std::function<void()> spoil;
        /// The message's key; none for a remote file, which the game reads as it reads any that it cannot use.
        std::optional<std::string> message;
        std::function<void()> mend = [] {};
    } cases[] = {
        {"a table that the loading cannot read, after it has tidied the file",
         [] { Edit("ALTER TABLE player_airline RENAME TO player_airline_gone"); }, "Error/SaveLoadFailed"},
        {"no room for a copy of the save",
         [&] {
             if (!disk.emplace(0).Mounted()) limit.emplace(good.size() / 2);
         },
         "Error/SaveDiskFull", [&] { limit.reset(); }},
        {"room for the copy, and no more",
         [&] {
             if (!disk.emplace(good.size() + 4096).Mounted()) limit.emplace(good.size() / 2);
         },
         "Error/SaveDiskFull", [&] { limit.reset(); }},
        // A copy that runs out of room part of the way is reported by the system as an input and output error.
        {"16 KB of room",
         [&] {
             if (!disk.emplace(16 << 10).Mounted()) limit.emplace(good.size() / 2);
         },
         "Error/SaveDiskFull", [&] { limit.reset(); }},
        {"64 KB of room",
         [&] {
             if (!disk.emplace(64 << 10).Mounted()) limit.emplace(good.size() / 2);
         },
         "Error/SaveDiskFull", [&] { limit.reset(); }},
        // The loading vacuums a save with pages to give back: the vacuum writes it whole again.
        {"256 KB of room, and pages to give back",
         [&] {
             Edit(
                 "CREATE TABLE freed AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                 "SELECT zeroblob(900) FROM n");
             Edit("DROP TABLE freed");
             if (!disk.emplace(256 << 10).Mounted()) limit.emplace(good.size() / 2);
         },
         "Error/SaveDiskFull", [&] { limit.reset(); }},
        {"a lock held by another process", [&] { ASSERT_TRUE(lock.emplace().Locked()); }, "Error/SaveLocked",
         [&] { lock.reset(); }},
        {"a read-only save",
         [&] {
             if (disk.emplace(1 << 20).Mounted()) return disk->MakeReadOnly();
             chmod(file.c_str(), 0444);
             chmod(file.parent_path().c_str(), 0555);
         },
         "Error/SaveReadOnly",
         [&] {
             chmod(file.parent_path().c_str(), 0755);
             chmod(file.c_str(), 0644);
         }},
        {"a save from a newer game", [] { Edit("INSERT INTO upgrades_done VALUES ('FromTheFuture')"); },
         "Error/SaveFromNewerGame"},
        // Its column is there already, so the migration fails, and the save is put back as it was.
        {"a save whose missing migration fails",
         [] { Edit("DELETE FROM upgrades_done WHERE name = 'DailyCustomers'"); }, "Error/SaveLoadFailed"},
        // The calendars read them once the save is loaded and tidied.
        {"a save without its reward calendars",
         [] {
             for (const char* table : {"daily_rewards", "christmas_calendar", "daily_reward_ads"})
                 Edit(fmt::format("DROP TABLE {}", table));
         },
         "Error/SaveLoadFailed"},
        {"aliases of aliases in the remote configuration", [this] { WriteContent("remote/config.yaml", AliasBomb()); },
         std::nullopt},
        {"aliases of aliases in the backend's title data", [this] { WriteContent("remote/title.yaml", AliasBomb()); },
         std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::optional<std::string> cloud = CloudCopy();
        each.spoil();
        const std::string before = ReadFile(file);
        _longestFrame = {};
        Start();
        EXPECT_LT(_longestFrame, kLongestFrame);
        std::printf(
            "%s: longest frame %lld ms\n", each.name,
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(_longestFrame).count()));
        const std::vector<std::string> errors = TakeErrors();
        if (!each.message) {
            EXPECT_TRUE(Status::GameReady().Value() || Status::Error().Value());
            EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
                return error.find(".yaml:") != std::string::npos && error.find("aliases") != std::string::npos;
            }));
        } else {
            ASSERT_TRUE(Status::Error().Value());
            const std::string message = GameInitializationErrorText::GetErrorMessage(Status::Error().Value());
            EXPECT_EQ(message, Translations::Translate(*each.message));
            EXPECT_EQ(message.find("query"), std::string::npos);
            EXPECT_FALSE(UserSaveManager::PrepareForUpload());
            if (*each.message == "Error/SaveFromNewerGame") EXPECT_EQ(BlockingPopupTitle(), "Update required");
        }
        Restart();
        TakeErrors();
        if (each.message) {
            EXPECT_TRUE(ReadFile(file) == before) << "the save was changed";
            EXPECT_TRUE(CloudCopy() == cloud) << "the cloud copy was changed";
        }
        each.mend();
        disk.reset();
        WriteFileAtomically(file, good);
        fs::remove_all(TempFolder() / "content" / "remote");
    }
    const long growth = PeakMegabytes() - normalStart;
    EXPECT_LT(growth, kPeakGrowthMegabytes);
    RecordProperty("peak_megabytes_over_a_normal_start", std::to_string(growth));
    std::printf("peak memory over a normal start: %ld MB\n", growth);
}

/// A remote configuration that cannot be read, as one cut short or spoilt on its way, is refused with a line in the
/// log: the game plays on the one it read last.
TEST_F(OutsideInput, ADamagedRemoteConfigurationIsRefusedAndTheOneReadLastIsPlayed) {
    PlayAndUpload();
    const std::string published = ReadFile(ContentFolders::Find("remote/config.yaml").value());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"cut in a quoted text", published.substr(0, published.find('"') + 1) + "\n"},
        {"invalid UTF-8", "\xC3\x28: \xFF\xFE\n" + published},
        {"aliases of aliases", AliasBomb()},
        {"nested too deeply", "remote_airports: " + std::string(200, '[') + std::string(200, ']') + "\n"},
        {"a list of keys", "- remote_airports\n- remote_airlines\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteContent("remote/config.yaml", text);
        Start();
        EXPECT_TRUE(Ready());
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
            return error.find("The remote configuration is refused") != std::string::npos;
        }));
        EXPECT_TRUE(IRemoteConfigService::Instance().AppConfig()->HasKey("remote_airports"));
        Restart();
        TakeErrors();
    }
}

/// Each reader of JSON from outside the game refuses a text nested far deeper than any answer, or far longer, at once
/// and as it refuses one that is not JSON: copying or printing so deep a value would overflow the stack.
TEST_F(OutsideInputJson, EachReaderRefusesATextTooDeepOrTooLong) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Each would be read as an empty list or object, were it shorter.
    const std::string longList = "[" + std::string(5 << 20, ' ') + "]";
    const std::string longObject = "{" + std::string(5 << 20, ' ') + "}";
    BackendShopEvent::OnShopEventsUpdated(R"([{"ID": "spring"}])");

    const struct {
        const char* name;
        std::vector<std::string> texts;
        /// Whether the reader refused the text.
        std::function<bool(const std::string&)> refuses;
    } readers[] = {
        {"the shop's offers",
         {"[" + deep + "]", longList},
         [](const std::string& text) {
             try {
                 ShopOfferReader::Read(text);
                 return false;
             } catch (const ShopOffersFileError&) {
                 return true;
             }
         }},
        {"the shop's answer to a purchase",
         {R"({"error": )" + deep + "}", longObject},
         [](const std::string& text) {
             try {
                 ServerScriptShopResult::Parse(text);
                 return false;
             } catch (const ShopOffersFileError&) {
                 return true;
             }
         }},
        {"the shop's events",
         {"[" + deep + "]", longList},
         [](const std::string& text) {
             BackendShopEvent::OnShopEventsUpdated(text);
             return BackendShopEvent::CurrentShopEvent() && BackendShopEvent::CurrentShopEvent()->ID == "spring";
         }},
        {"a notification's payload",
         {R"({"UniqueNotificationId": )" + deep + "}", longObject},
         [](const std::string& text) { return !PayloadUtils::TryParse(text); }},
        {"a bundle's order in the catalogue",
         {R"({"order": )" + deep + "}", longObject},
         [this](const std::string& text) {
             CatalogItem bundle{.ItemId = "bundle", .CustomData = text};
             std::ignore = BackendBundles::ReorderBundles({bundle});
             return !TakeErrors().empty();
         }},
        {"a reflected setting",
         {"[" + deep + "]", longList},
         [](const std::string& text) {
             try {
                 std::ignore = FromJson<std::vector<int>>(text);
                 return false;
             } catch (const ContentError&) {
                 return true;
             }
         }},
    };
    for (const auto& reader : readers) {
        for (const std::string& text : reader.texts) {
            SCOPED_TRACE(fmt::format("{}, {} bytes", reader.name, text.size()));
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(reader.refuses(text));
            EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestFrame);
        }
    }
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven

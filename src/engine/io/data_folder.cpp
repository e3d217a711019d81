#include "engine/io/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/io/deferred_writes.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

const DataFolder* innermost = nullptr;

const DataFolder& Innermost() {
    if (!innermost) throw std::logic_error("No data folder is open");
    return *innermost;
}

[[noreturn]] void FailToWrite(const fs::path& folder, std::error_code error) {
    throw IoError(fmt::format("Cannot write to the folder {}: {}", folder.string(), error.message()));
}

void CreateWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) FailToWrite(folder, error);
    if (access(folder.c_str(), W_OK) != 0) FailToWrite(folder, {errno, std::generic_category()});
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder, const fs::path& services)
    : _path(fs::absolute(folder)),
      _services(services.empty() ? _path / "services" : fs::absolute(services)),
      _outer(innermost) {
    CreateWritable(_path);
    CreateWritable(_services);

    // The system releases the lock when the process ends, so a crash leaves nothing stale behind.
    _lockFile = open((_path / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0) FailToWrite(_path, {errno, std::generic_category()});
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lockFile);
        throw IoError(fmt::format("The game is already running with the data folder {}", _path.string()));
    }
    // A write cut short by a kill leaves its draft beside the file. This folder is this process's alone now; the
    // services' folder may be another's too, whose writes take a moment at most.
    RemoveStaleDrafts(_path, std::chrono::seconds(0), _services);
    RemoveStaleDrafts(_services, std::chrono::minutes(1));
    Preferences::Unload();
    innermost = this;
}

DataFolder::~DataFolder() {
    Preferences::Unload();
    // What a start left for later goes to this folder.
    DeferredWrites::WriteAll();
    innermost = _outer;
    close(_lockFile);
}

fs::path DataFolder::Default() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "paxhaven";
    // Without a home in the environment the save would land wherever the game was started from, and a later start
    // from elsewhere would not find it: the system's own record of the user says where the home is.
    fs::path home;
    if (const char* variable = std::getenv("HOME")) home = variable;
    if (!home.is_absolute()) {
        const passwd* user = getpwuid(geteuid());
        home = user && user->pw_dir ? fs::path(user->pw_dir) : fs::path();
    }
    if (!home.is_absolute())
        throw IoError("The user has no home folder to keep the save in: start the game with --data-dir DIR");
    return home / ".local/share/paxhaven";
}

bool DataFolder::IsOpen() {
    return innermost != nullptr;
}

const fs::path& DataFolder::Path() {
    return Innermost()._path;
}

const fs::path& DataFolder::ServicesPath() {
    return Innermost()._services;
}

}  // namespace paxhaven

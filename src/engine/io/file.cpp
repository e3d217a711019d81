/*
 * Reads files whole or as memory mappings, and replaces them by writing a draft beside the target
 * and renaming it over. Both writers name their drafts alike, which is how RemoveStaleDrafts
 * recognises what an interrupted write left. TryReadFile and MappedFile::Open report failure as an
 * empty optional and WriteCacheFile as false, while ReadFile, WriteFileAtomically and
 * TemporaryFolder's constructor throw through Fail.
 */
#include "engine/io/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/function.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default is evaluated at the call, before formatting can change errno; a caller that cleans
// up first passes the value it saved.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

}  // namespace

std::optional<MappedFile> MappedFile::Open(const fs::path& file, bool atOnce) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    std::optional<MappedFile> mapped = Open(descriptor, atOnce);
    close(descriptor);
    return mapped;
}

std::optional<MappedFile> MappedFile::Open(int descriptor, bool atOnce) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file becomes an empty view, which the destructor
    // does not unmap.
    if (size == 0) return MappedFile(std::string_view());
    // A file read whole is mapped whole at once: every page is wanted, and one by one they would each cost a fault.
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | (atOnce ? MAP_POPULATE : 0), descriptor, 0);
    if (bytes == MAP_FAILED) return {};
    return MappedFile(std::string_view(static_cast<const char*>(bytes), size));
}

void MappedFile::LetGo(std::string_view part) const {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(part.data());
    // Rounds inwards, as the pages at the edges also hold bytes outside the part. With pages of
    // 4096 bytes, a part from offset 100 to 10100 gives back only 4096 to 8192.
    const std::uintptr_t begin = (first + page - 1) / page * page;
    const std::uintptr_t end = (first + part.size()) / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void MappedFile::ReadAhead() const {
    if (!_bytes.empty()) madvise(const_cast<char*>(_bytes.data()), _bytes.size(), MADV_WILLNEED);
}

MappedFile::~MappedFile() {
    if (!_bytes.empty()) munmap(const_cast<char*>(_bytes.data()), _bytes.size());
}

std::optional<std::string> TryReadFile(const fs::path& file) {
    return TryReadFile(file.c_str());
}

std::optional<std::string> TryReadFile(const char* file) {
    const int descriptor = open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const ScopeExit closed([descriptor] { close(descriptor); });
    // Straight into room for the whole file, with no buffer of the C library's between: a start reads thousands of
    // files, and each took a buffer of its own and a copy of every byte.
    std::string bytes;
    struct stat status{};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {};
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    // A file read to the size that the system gave is whole, as it was then: no read more to find its end.
    if (filled > 0 && filled == static_cast<std::size_t>(status.st_size)) return bytes;
    // Drops the zeros beyond what was read, so that the blocks below follow the last real byte.
    bytes.resize(filled);
    // A file that the system gives no size for, or a smaller one, is read to its end all the same.
    std::array<char, 16384> block;
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {};
        if (count == 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) Fail("read", file);
    return std::move(*bytes);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    // The same folder keeps the rename within one file system, and the thread's id keeps two
    // threads that write one file off each other's draft.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    const File stream(std::fopen(draft.c_str(), "wbe"), std::fclose);
    if (!stream) Fail("write", file);
    // fwrite returns 0 for an empty block, which would pass for a failure. The flush hands the C
    // library's buffer to the system and fsync waits for the disk, both before the rename, so that
    // the file's name moves only to bytes already synced.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written || std::rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        fs::remove(draft, ignored);
        Fail("write", file, error);
    }
}

namespace {

/// The name that WriteFileAtomically and WriteCacheFile give a draft: the file's own, the writer's thread and ".tmp".
bool IsDraftName(const std::string& name) {
    if (!name.ends_with(".tmp")) return false;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
    const std::size_t dot = stem.rfind('.');
    // "map.bin.4211.tmp" passes by its "4211". "notes.tmp" has no second dot, ".4211.tmp" no name
    // before it, and "a..tmp" no digits, which all_of alone would accept.
    return dot != std::string_view::npos && dot > 0 && dot + 1 < stem.size() &&
           std::ranges::all_of(stem.substr(dot + 1), [](char letter) { return letter >= '0' && letter <= '9'; });
}

}  // namespace

void RemoveStaleDrafts(const fs::path& folder, std::chrono::seconds age, const fs::path& except) {
    std::error_code failed;
    const auto before = fs::file_time_type::clock::now() - age;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, failed);
         !failed && entry != fs::recursive_directory_iterator(); entry.increment(failed)) {
        std::error_code ignored;
        // Compared as spelled: entries begin with `folder` as it was given, so `except` must too.
        if (!except.empty() && entry->path() == except) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file(ignored) || !IsDraftName(entry->path().filename().string())) continue;
        // On failure last_write_time gives the earliest time there is, which would count as old;
        // the error check after it keeps such a file.
        if (entry->last_write_time(ignored) <= before && !ignored) fs::remove(entry->path(), ignored);
    }
}

bool WriteCacheFile(const fs::path& file, std::string_view bytes) {
    std::error_code failed;
    fs::create_directories(file.parent_path(), failed);
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::FILE* stream = std::fopen(draft.c_str(), "wbe");
    if (!stream) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1;
    // fclose comes first so that the stream is closed even after a failed write. It also flushes,
    // so its own failure means that the draft is incomplete.
    if (std::fclose(stream) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, failed);
    return false;
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    // The system's calls end a name at a NUL, and would open another path than the one checked
    // here.
    if (relative.find('\0') != std::string_view::npos) return {};
    const fs::path path = fs::path(relative).lexically_normal();
    // "a/../../b" normalizes to "../b" and is refused by its first part, while "a/../b" becomes
    // "b" and passes. An absolute path would replace `folder` in the join below.
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return {};
    return folder / path;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "paxhaven-XXXXXX";
    // mkdtemp writes the letters it chose over the X's in place, so `name` is the real folder from
    // here on.
    if (!mkdtemp(name.data())) Fail("create", name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace paxhaven

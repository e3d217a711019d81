#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Throughout engine/io, raw bytes travel in a std::string.

namespace paxhaven {

/// A file or folder could not be used. The message is one line that names it.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws IoError.
std::string ReadFile(const std::filesystem::path& file);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);
/// The same by the file's name as the system takes it, for a reader of many files that need no path made of each.
std::optional<std::string> TryReadFile(const char* file);
/// Creates the folder if need be. Whatever happens, even a power cut, the file is left with either its old content
/// or the new one. Throws IoError.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
/// Removes the drafts that writes cut short by a kill or a power cut left in `folder` and below: those last touched
/// longer than `age` ago, so that a write under way in another process is left alone, and none below `except`. Nothing
/// else is touched, and a draft that cannot be removed is left.
void RemoveStaleDrafts(const std::filesystem::path& folder, std::chrono::seconds age,
                       const std::filesystem::path& except = {});
/// For what the game can make again, a cache: creates the folder if need be and replaces the file whole, or leaves it
/// as it was (and says false), without waiting for the disk. Whatever a power cut leaves must fail its reader's own
/// check.
bool WriteCacheFile(const std::filesystem::path& file, std::string_view bytes);

/// `relative` inside `folder`, or nothing when it would lead out of it. For names that come from outside the game.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

/// A file's bytes mapped into memory to be read, for a large file that is read whole once: they are neither copied nor
/// held on the heap. A file that is replaced by a rename, as the caches write theirs, stays as it was for the mapping;
/// one changed in place may not.
class MappedFile {
public:
    /// Nothing when the file is missing or cannot be read. `atOnce` maps every page as it opens, for a file read
    /// whole; otherwise a page is mapped when first read, for a file read in parts.
    static std::optional<MappedFile> Open(const std::filesystem::path& file, bool atOnce = true);
    /// The same of a file already open, which stays open.
    static std::optional<MappedFile> Open(int descriptor, bool atOnce = true);
    MappedFile(MappedFile&& other) noexcept : _bytes(std::exchange(other._bytes, {})) {}
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return _bytes; }
    /// Gives the memory of the whole pages within `part`, some of Bytes, back to the system once they have been read:
    /// they stay readable, and a page read again is mapped again from the system's cache of the file.
    void LetGo(std::string_view part) const;
    /// Has the system read the file into its cache in the background, without mapping it: a reader that comes to a
    /// page later finds it there and does not wait for the disk.
    void ReadAhead() const;

private:
    explicit MappedFile(std::string_view bytes) : _bytes(bytes) {}

    std::string_view _bytes;
};

/// A new empty folder, removed with everything in it at the end of this object's life.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace paxhaven

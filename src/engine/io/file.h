#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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
/// Creates the folder if need be. Whatever happens, even a power cut, the file is left with either its old content
/// or the new one. Throws IoError.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// `relative` inside `folder`, or nothing when it would lead out of it. For names that come from outside the game.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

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

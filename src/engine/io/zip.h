#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace paxhaven {

struct ZipEntry {
    /// A relative path with forward slashes.
    std::string name;
    std::string bytes;

    bool operator==(const ZipEntry&) const = default;
};

/// The bytes of a deflated archive. Throws IoError.
std::string CreateZip(const std::vector<ZipEntry>& entries);
/// The files of an archive, without its folders. Throws IoError for a damaged archive or one of more than 1 GiB.
std::vector<ZipEntry> ReadZip(std::string_view archive);
/// Writes the files into `folder`, over existing ones, and gives their paths. Throws IoError; nothing is written
/// when the archive is damaged or one of its names leads out of the folder.
std::vector<std::filesystem::path> ExtractZip(std::string_view archive, const std::filesystem::path& folder);

}  // namespace paxhaven

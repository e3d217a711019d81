/*
 * Packs named byte strings into a zip archive in memory with libzip, and unpacks such an archive
 * again. ExtractZip goes through ReadZip, so it keeps the same size limit, and is the one that
 * writes to disk. libzip counts the references to a source, and both the archive and the smart
 * pointers here release one. Each successful handover is therefore followed by zip_source_keep;
 * after a failed one the pointer still holds the only reference.
 */
#include "engine/io/zip.h"

#include <zip.h>

#include "engine/io/file.h"

namespace paxhaven {
namespace {

// Counts for all entries of an archive together, not for each of them.
constexpr std::size_t kMaxUnpackedBytes = 1 << 30;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The source borrows the bytes without copying or freeing them, so they must outlive it and any
// archive that reads from it.
Source SourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

// Closing goes through zip_discard, so an archive left by an exception is dropped without being
// written.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw IoError("Not a zip archive");
    // The archive has taken over one reference to the source.
    zip_source_keep(source.get());
    return archive;
}

[[noreturn]] void Fail(const Archive& archive) {
    throw IoError(fmt::format("Zip archive: {}", zip_strerror(archive.get())));
}

/// Reads to the end instead of trusting the stated size, which also has the checksum verified.
std::string ReadEntry(const Archive& archive, zip_uint64_t index, std::size_t mostBytes) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!file) Fail(archive);
    std::string bytes;
    std::array<char, 16384> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) throw IoError(fmt::format("Zip archive: {}", zip_file_strerror(file.get())));
        bytes.append(block.data(), count);
        // Checked after each block, so an entry overshoots its limit by at most 16 KiB before it
        // is refused.
        if (bytes.size() > mostBytes) throw IoError("Zip archive: too large");
    }
    return bytes;
}

}  // namespace

std::string CreateZip(const std::vector<ZipEntry>& entries) {
    constexpr std::size_t kQuickDeflateFrom = 64 * 1024;
    const Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) {
        const Source content = SourceOver(entry.bytes);
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) Fail(archive);
        zip_source_keep(content.get());
        // A save is packed in the frame: a large file gets the quickest deflate, which the default level makes only a
        // seventh smaller in nearly twice the time. A small one keeps the default, which stores it as it is where
        // deflating would make it longer.
        const bool large = entry.bytes.size() >= kQuickDeflateFrom;
        if (large && zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, 1) != 0) Fail(archive);
    }
    // The entries' bytes are read and deflated only here, so they must stay alive until now.
    // Success frees the archive, hence the release below; after a failure it still exists, and
    // Fail can take its error before the pointer discards it.
    if (zip_close(archive.get()) != 0) Fail(archive);
    std::ignore = archive.release();

    // The finished archive is still readable after the close, because `output` kept its own
    // reference to the source.
    zip_stat_t stat;
    if (zip_source_stat(output.get(), &stat) != 0 || zip_source_open(output.get()) != 0) {
        throw IoError("Zip archive: nothing was written");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(output.get(), bytes.data(), bytes.size());
    zip_source_close(output.get());
    return bytes;
}

std::vector<ZipEntry> ReadZip(std::string_view bytes) {
    if (bytes.empty()) throw IoError("Not a zip archive");
    const Source source = SourceOver(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    std::vector<ZipEntry> entries;
    // What the entries so far have left of the limit: after one of 600 MiB, the rest may take 424
    // MiB. ReadEntry throws above it, so the subtraction cannot wrap.
    std::size_t bytesLeft = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) Fail(archive);
        if (std::string_view(name).ends_with('/')) continue;
        entries.push_back({name, ReadEntry(archive, index, bytesLeft)});
        bytesLeft -= entries.back().bytes.size();
    }
    return entries;
}

std::vector<std::filesystem::path> ExtractZip(std::string_view archive, const std::filesystem::path& folder) {
    const std::vector<ZipEntry> entries = ReadZip(archive);
    std::vector<std::filesystem::path> paths;
    for (const ZipEntry& entry : entries) {
        const std::optional<std::filesystem::path> path = PathInside(folder, entry.name);
        if (!path) throw IoError(fmt::format("Zip archive: \"{}\" leads out of the folder", entry.name));
        paths.push_back(*path);
    }
    // Starts only once every name has been checked. If a write throws, the files before it stay
    // written.
    for (std::size_t index = 0; index < entries.size(); ++index)
        WriteFileAtomically(paths[index], entries[index].bytes);
    return paths;
}

}  // namespace paxhaven

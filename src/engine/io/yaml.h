#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json_fwd.h"

namespace paxhaven {

/// Something is wrong in a content file. The message starts with "file:line: " when the place is known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// An error at a value of a live YamlDocument.
    ContentError(const Json& where, std::string_view message);
};

/// A YAML file read into JSON values, each of which remembers its line.
///
/// Unquoted `true`, `false`, `null`, `~` and decimal numbers get their types; everything else is text.
class YamlDocument {
public:
    /// Both throw ContentError.
    static std::shared_ptr<const YamlDocument> Load(const std::filesystem::path& file);
    /// The file's text, already read.
    static std::shared_ptr<const YamlDocument> Load(const std::filesystem::path& file, std::string_view text);
    /// The file whose text had this length and fingerprint when it was read before: from the text's entry, so that
    /// the file is not read again, or else from the file, if its text is still the same.
    static std::shared_ptr<const YamlDocument> Load(const std::filesystem::path& file, std::size_t size,
                                                    std::uint64_t fingerprint);
    /// The fingerprint that names a text's entry.
    static std::uint64_t FingerprintOf(std::string_view text);
    static std::shared_ptr<const YamlDocument> Parse(std::string_view text, std::string name);
    /// Where Load keeps what it read of each file, for the next run to take instead of parsing it again; empty keeps
    /// nothing. Defaults to ContentFolders::Cache().
    static void SetCacheFolder(std::filesystem::path folder);
    static std::filesystem::path CacheFolder();
    /// Once a start has read its files: the entries read or made apart from the cache's pack since it was last
    /// written go into it with those it kept, each then read from there, and what the start mapped of it goes back.
    static void PackEntries();
    /// Of this code and the library it parses with: what is kept of a text holds only for the same.
    static const std::string& ReaderVersion();

    ~YamlDocument();

    const Json& Root() const { return *_root; }
    const std::string& Name() const { return _name; }

    /// "file:line" for a value inside a live document (not a copy of one), else an empty text.
    static std::string LocationOf(const Json& value);

private:
    /// Null when the text has no sound entry.
    static std::shared_ptr<const YamlDocument> Kept(const std::filesystem::path& file, std::size_t size,
                                                    std::uint64_t fingerprint);
    explicit YamlDocument(std::string name);
    YamlDocument(std::string_view text, std::string name);
    /// Notes the lines of the values within each list and map of the root, whose lines, the root's first, are in
    /// document order. False if the lines are not one for each.
    bool Adopt(std::vector<int> lines);
    /// Sorts the runs, once all are noted, and lets LocationOf find the document's values.
    void Register();

    std::string _name;
    std::unique_ptr<Json> _root;
    int _rootLine = 0;
    /// The values of one list or map stand side by side in its storage, `stride` bytes apart from the first: their
    /// lines are `_lines[line]` on, in the order of the values. A value's place is found by the address of the run
    /// it is in, and its distance from that run's first, with no entry for each value.
    struct Run {
        std::uintptr_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t stride = 0;
        std::size_t line = 0;
    };
    friend class YamlRuns;
    /// By their first value's address, once the document is registered.
    std::vector<Run> _runs;
    /// Past the end of the last value of any run.
    std::uintptr_t _end = 0;
    std::vector<int> _lines;
    /// In document order, until the document is kept in the cache.
    std::vector<int> _documentLines;
};

}  // namespace paxhaven

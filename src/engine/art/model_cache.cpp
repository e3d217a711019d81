#include "engine/art/model_cache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/art/bake/content_hash.h"
#include "engine/art/model_baker_version.h"
#include "engine/core/statics.h"
#include "engine/io/byte_stream.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/system_memory.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

static_assert(std::endian::native == std::endian::little, "Entries are written in the machine's own byte order");
// The maths types copy as plain bytes, though their constructors make them count as not trivially copyable.
static_assert(std::is_standard_layout_v<MeshVertex> && sizeof(MeshVertex) == 48, "Vertices are written whole");

/// Changes whenever what an entry holds is laid out differently.
constexpr std::uint32_t kLayout = 3;
constexpr std::string_view kMagic = "paxhaven model\n";

struct Settings {
    std::optional<fs::path> folder;
    /// The fingerprint of each file's content, read once a run.
    std::map<std::string, std::string, std::less<>> fingerprints;
    /// Where each file that a recipe read is found, looked for once a run in the content folders that it was looked
    /// for in: every entry names a dozen, the same presets and palette among them, each a stat in every folder.
    std::map<std::string, std::string, std::less<>> places;
    std::vector<fs::path> searched;
};
Static<Settings> settings;

const fs::path& Folder() {
    if (!settings->folder) settings->folder = ContentFolders::Cache();
    return *settings->folder;
}

const std::string& FingerprintOf(const std::string& file) {
    auto found = settings->fingerprints.find(file);
    if (found == settings->fingerprints.end()) {
        const std::optional<std::string> bytes = TryReadFile(fs::path(file));
        found = settings->fingerprints.emplace(file, bytes ? ContentHash().Add(*bytes).ToString() : "").first;
    }
    return found->second;
}

/// What the entry is of: the recipe and its parameters.
std::string IdentityOf(std::string_view recipe, const ModelParameters& parameters) {
    std::string identity(recipe);
    for (const auto& [name, value] : parameters) identity += fmt::format("\n{}={}", name, value);
    return identity;
}

fs::path FileOf(std::string_view recipe, const ModelParameters& parameters, std::string_view kind) {
    return Folder() / fmt::format("{}.{}", ContentHash().Add(IdentityOf(recipe, parameters)).ToString(), kind);
}

/// Where the content file is found now, or an empty path. Many models are built from the same presets and palette.
const std::string& FoundAt(std::string_view file) {
    if (std::vector<fs::path> folders = ContentFolders::All(); folders != settings->searched) {
        settings->places.clear();
        settings->searched = std::move(folders);
    }
    auto found = settings->places.find(file);
    if (found == settings->places.end()) {
        const std::optional<fs::path> place = ContentFolders::Find(file);
        found = settings->places.emplace(file, place ? place->string() : std::string()).first;
    }
    return found->second;
}

/// The fingerprint of an entry's meshes, which are megabytes, as its text. Every start checks all of them, so the
/// bytes go through eight lanes that the processor mixes side by side, where one lane would wait on each
/// multiplication: 50 MB take 5.5 ms instead of 13. A start mixes them in as it copies the meshes out, a few
/// kilobytes at a time, so that each byte is read from memory once.
class BodyFingerprint {
public:
    explicit BodyFingerprint(std::string_view bytes) : _bytes(bytes) {
        for (std::size_t lane = 0; lane < _lanes.size(); ++lane)
            _lanes[lane] = (0x9E3779B97F4A7C15U * (lane + 1)) ^ bytes.size();
    }

    /// Mixes in the bytes up to `end`, an offset into them, but for those of a block that goes on past it.
    void MixUpTo(std::size_t end) {
        end = std::min(end, _bytes.size());
        for (; _at + sizeof(_lanes) <= end; _at += sizeof(_lanes)) {
            for (std::size_t lane = 0; lane < _lanes.size(); ++lane) {
                std::uint64_t word = 0;
                std::memcpy(&word, _bytes.data() + _at + 8 * lane, 8);
                _lanes[lane] = (_lanes[lane] ^ word) * 0xFF51AFD7ED558CCDU;
                _lanes[lane] ^= _lanes[lane] >> 32U;
            }
        }
    }

    std::string Whole() {
        MixUpTo(_bytes.size());
        std::string folded(reinterpret_cast<const char*>(_lanes.data()), sizeof(_lanes));
        folded.append(_bytes.substr(_at));
        return std::to_string(FastFingerprint(folded));
    }

private:
    std::string_view _bytes;
    std::array<std::uint64_t, 8> _lanes{};
    std::size_t _at = 0;
};

std::string FingerprintOfBody(std::string_view bytes) {
    return BodyFingerprint(bytes).Whole();
}

class Writer : public ByteWriter {
public:
    using ByteWriter::Put;
    void Put(const MeshData& mesh) {
        Put(static_cast<std::uint64_t>(mesh.vertices.size()));
        Append(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
        Put(static_cast<std::uint64_t>(mesh.indices.size()));
        Append(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
    }
};

/// Every read fails once one has run past the end.
class Reader : public ByteReader {
public:
    using ByteReader::ByteReader;
};

/// Values read one after another from bytes that need not be aligned for them, for a vector to be made of: it then
/// holds each value once, where a vector made to its size first and copied into would write every one twice.
template <class T>
class Unaligned {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = T;

    Unaligned() = default;
    explicit Unaligned(const char* at) : _at(at) {}

    T operator*() const {
        T value;
        std::memcpy(static_cast<void*>(&value), _at, sizeof(T));
        return value;
    }
    T operator[](difference_type count) const { return *(*this + count); }
    Unaligned& operator++() { return *this += 1; }
    Unaligned operator++(int) { return std::exchange(*this, *this + 1); }
    Unaligned& operator--() { return *this -= 1; }
    Unaligned operator--(int) { return std::exchange(*this, *this - 1); }
    Unaligned& operator+=(difference_type count) {
        _at += count * static_cast<difference_type>(sizeof(T));
        return *this;
    }
    Unaligned& operator-=(difference_type count) { return *this += -count; }
    friend Unaligned operator+(Unaligned at, difference_type count) { return at += count; }
    friend Unaligned operator+(difference_type count, Unaligned at) { return at += count; }
    friend Unaligned operator-(Unaligned at, difference_type count) { return at -= count; }
    friend difference_type operator-(const Unaligned& one, const Unaligned& other) {
        return (one._at - other._at) / static_cast<difference_type>(sizeof(T));
    }
    auto operator<=>(const Unaligned&) const = default;

private:
    const char* _at = nullptr;
};

/// Reads the body of a mapped entry, and checks it against its fingerprint as it goes: the meshes are mixed in a few
/// kilobytes at a time as they are copied out, while those bytes are at hand, and their pages go back to the system
/// once copied, so that the entry and its meshes are not held twice.
class BodyReader : public Reader {
public:
    BodyReader(std::string_view body, std::shared_ptr<const MappedFile> file)
        : Reader(body), _body(body), _check(body), _file(std::move(file)) {}

    MeshData Mesh() {
        MeshData mesh;
        CopyOut(mesh.vertices, [](std::span<const MeshVertex>) {});
        // The largest index, taken from each piece as it is copied.
        std::uint32_t largest = 0;
        CopyOut(mesh.indices, [&](std::span<const std::uint32_t> piece) {
            for (const std::uint32_t index : piece) largest = std::max(largest, index);
        });
        if (!mesh.indices.empty() && largest >= mesh.vertices.size()) Fail();
        if (!Sound()) mesh = {};
        return mesh;
    }

    /// A mesh that is checked and measured now and copied out of the entry when it is first read, which the entry is
    /// kept mapped for: a game that draws nothing reads few of its meshes.
    StoredMesh MeshLater() {
        StoredMesh mesh;
        const std::size_t vertexCount = Count(sizeof(MeshVertex));
        const std::string_view vertices = Take(vertexCount * sizeof(MeshVertex));
        Pass<MeshVertex>(vertices, [&](std::string_view piece) {
            const Unaligned<MeshVertex> end(piece.data() + piece.size());
            for (Unaligned<MeshVertex> at(piece.data()); at != end; ++at) mesh.extent.Add(*at);
        });
        const std::size_t indexCount = Count(sizeof(std::uint32_t));
        const std::string_view indices = Take(indexCount * sizeof(std::uint32_t));
        std::uint32_t largest = 0;
        Pass<std::uint32_t>(indices, [&](std::string_view piece) {
            const Unaligned<std::uint32_t> end(piece.data() + piece.size());
            for (Unaligned<std::uint32_t> at(piece.data()); at != end; ++at) largest = std::max(largest, *at);
        });
        if (indexCount > 0 && largest >= vertexCount) Fail();
        if (!Sound()) return {};
        mesh.triangles = indexCount / 3;
        mesh.read = [file = _file, vertices, indices] {
            MeshData data;
            CopyOut(data.vertices, vertices);
            CopyOut(data.indices, indices);
            file->LetGo(vertices);
            file->LetGo(indices);
            return data;
        };
        return mesh;
    }

    /// Whether the body is read to its end and holds what was written, by its fingerprint.
    bool Checked(std::string_view fingerprint) { return AtEnd() && _check.Whole() == fingerprint; }

private:
    /// A count and as many values, into `to`, whose pages are given at once. Each piece is mixed in, copied and handed
    /// to `then` while it is in the processor's cache.
    template <class T, class Then>
    void CopyOut(std::vector<T>& to, const Then& then) {
        const std::size_t count = Count(sizeof(T));
        to.reserve(count);
        SystemMemory::FillAtOnce(to.data(), count * sizeof(T));
        Pass<T>(Take(count * sizeof(T)), [&](std::string_view piece) {
            const std::size_t before = to.size();
            to.insert(to.end(), Unaligned<T>(piece.data()), Unaligned<T>(piece.data() + piece.size()));
            then(std::span<const T>(to).subspan(before));
        });
    }

    /// Mixes in the bytes, some of the body, a piece of whole values of `T` at a time, handing each to `then` while it
    /// is in the processor's cache, and gives their pages back.
    template <class T, class Then>
    void Pass(std::string_view bytes, const Then& then) {
        if (bytes.empty()) return;
        constexpr std::size_t kPiece = 16 * 1024 / sizeof(T) * sizeof(T);
        const std::size_t start = bytes.data() - _body.data();
        for (std::size_t done = 0; done < bytes.size(); done += kPiece) {
            const std::size_t size = std::min(kPiece, bytes.size() - done);
            _check.MixUpTo(start + done + size);
            then(bytes.substr(done, size));
        }
        _file->LetGo(bytes);
    }

    template <class T>
    static void CopyOut(std::vector<T>& to, std::string_view bytes) {
        to.reserve(bytes.size() / sizeof(T));
        SystemMemory::FillAtOnce(to.data(), bytes.size());
        to.assign(Unaligned<T>(bytes.data()), Unaligned<T>(bytes.data() + bytes.size()));
    }

    std::string_view _body;
    BodyFingerprint _check;
    std::shared_ptr<const MappedFile> _file;
};

/// The header says what the entry is of and what it was built from; the body's fingerprint follows it.
void Write(const fs::path& file, std::string_view identity, const std::set<std::string>& files, Writer& body) {
    if (Folder().empty()) return;
    Writer whole;
    whole.Bytes() = kMagic;
    whole.Put(kLayout);
    whole.Put(std::string_view(kModelBakerVersion));
    whole.Put(identity);
    whole.Put(static_cast<std::uint64_t>(files.size()));
    for (const std::string& source : files) {
        const std::string& found = FoundAt(source);
        whole.Put(std::string_view(source));
        whole.Put(std::string_view(found));
        whole.Put(std::string_view(FingerprintOf(found)));
    }
    whole.Put(std::string_view(FingerprintOfBody(body.Bytes())));
    whole.Bytes() += body.Bytes();

    // An entry cut short by a power cut fails its fingerprint and is built again.
    WriteCacheFile(file, whole.Bytes());
}

/// An entry's bytes, where its body starts and the fingerprint that the body must have. The meshes are megabytes, read
/// once: they are mapped, not copied.
struct Entry {
    std::shared_ptr<const MappedFile> bytes;
    std::size_t body = 0;
    std::string fingerprint;

    std::string_view Body() const { return bytes->Bytes().substr(body); }
};

/// The entry, if it is of this model, from this build of the game and the files as they are now. Its body is checked
/// as it is read (BodyReader::Checked).
std::optional<Entry> Read(const fs::path& file, std::string_view identity) {
    if (Folder().empty()) return {};
    std::optional<MappedFile> bytes = MappedFile::Open(file);
    if (!bytes || !bytes->Bytes().starts_with(kMagic)) return {};
    Reader reader(bytes->Bytes().substr(kMagic.size()));
    if (reader.Get<std::uint32_t>() != kLayout || reader.Text() != kModelBakerVersion || reader.Text() != identity)
        return {};
    for (std::size_t count = reader.Count(3 * sizeof(std::uint64_t)); count > 0; --count) {
        const std::string& found = FoundAt(reader.Text());
        if (!reader.Sound() || reader.Text() != found || reader.Text() != FingerprintOf(found)) return {};
    }
    std::string fingerprint(reader.Text());
    if (!reader.Sound()) return {};
    const std::size_t body = bytes->Bytes().size() - reader.Rest().size();
    return Entry{std::make_shared<const MappedFile>(std::move(*bytes)), body, std::move(fingerprint)};
}

}  // namespace

void ModelCache::SetFolder(fs::path folder) {
    settings->folder = std::move(folder);
}

std::optional<BuiltModel> ModelCache::Load(std::string_view recipe, const ModelParameters& parameters) {
    const std::optional<Entry> entry = Read(FileOf(recipe, parameters, "model"), IdentityOf(recipe, parameters));
    if (!entry) return {};
    BodyReader reader(entry->Body(), entry->bytes);
    BuiltModel model;
    model.parts.resize(reader.Count(1));
    for (BuiltModel::Part& part : model.parts) {
        part.name = reader.Text();
        part.parent = reader.Get<std::int32_t>();
        part.position = reader.Get<Vector3>();
        part.rotation = reader.Get<Quaternion>();
        part.solid = reader.MeshLater();
        part.glass = reader.MeshLater();
    }
    model.tiles.resize(reader.Count(1));
    for (BuiltModel::Tile& tile : model.tiles) {
        tile.x = reader.Get<std::int32_t>();
        tile.z = reader.Get<std::int32_t>();
        tile.translucent = reader.Get<bool>();
        tile.mesh = reader.MeshLater();
    }
    model.bounds = reader.Get<Bounds>();
    model.detail = reader.Get<float>();
    if (!reader.Checked(entry->fingerprint) || model.parts.empty()) return {};
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        if (model.parts[i].parent >= static_cast<int>(i) || (i == 0) != (model.parts[i].parent < 0)) return {};
    return model;
}

std::optional<BuiltFarLevels> ModelCache::LoadFar(std::string_view recipe, const ModelParameters& parameters) {
    const std::optional<Entry> entry = Read(FileOf(recipe, parameters, "far"), IdentityOf(recipe, parameters));
    if (!entry) return {};
    BodyReader reader(entry->Body(), entry->bytes);
    BuiltFarLevels levels;
    levels.inFull = reader.Get<bool>();
    levels.lost = reader.Get<std::array<float, BuiltFarLevels::kLevels>>();
    levels.parts.resize(reader.Count(1));
    for (auto& part : levels.parts)
        for (auto& side : part)
            for (MeshData& level : side) level = reader.Mesh();
    levels.tiles.resize(reader.Count(1));
    for (BuiltFarLevels::Tile& tile : levels.tiles) {
        tile.x = reader.Get<std::int32_t>();
        tile.z = reader.Get<std::int32_t>();
        tile.translucent = reader.Get<bool>();
        for (MeshData& level : tile.levels) level = reader.Mesh();
    }
    if (!reader.Checked(entry->fingerprint)) return {};
    return levels;
}

void ModelCache::Store(std::string_view recipe, const ModelParameters& parameters, const std::set<std::string>& files,
                       const BuiltModel& model) {
    Writer body;
    body.Put(static_cast<std::uint64_t>(model.parts.size()));
    for (const BuiltModel::Part& part : model.parts) {
        body.Put(std::string_view(part.name));
        body.Put(static_cast<std::int32_t>(part.parent));
        body.Put(part.position);
        body.Put(part.rotation);
        body.Put(part.solid.data);
        body.Put(part.glass.data);
    }
    body.Put(static_cast<std::uint64_t>(model.tiles.size()));
    for (const BuiltModel::Tile& tile : model.tiles) {
        body.Put(static_cast<std::int32_t>(tile.x));
        body.Put(static_cast<std::int32_t>(tile.z));
        body.Put(tile.translucent);
        body.Put(tile.mesh.data);
    }
    body.Put(model.bounds);
    body.Put(model.detail);
    Write(FileOf(recipe, parameters, "model"), IdentityOf(recipe, parameters), files, body);
}

void ModelCache::StoreFar(std::string_view recipe, const ModelParameters& parameters,
                          const std::set<std::string>& files, const BuiltFarLevels& levels) {
    Writer body;
    body.Put(levels.inFull);
    body.Put(levels.lost);
    body.Put(static_cast<std::uint64_t>(levels.parts.size()));
    for (const auto& part : levels.parts)
        for (const auto& side : part)
            for (const MeshData& level : side) body.Put(level);
    body.Put(static_cast<std::uint64_t>(levels.tiles.size()));
    for (const BuiltFarLevels::Tile& tile : levels.tiles) {
        body.Put(static_cast<std::int32_t>(tile.x));
        body.Put(static_cast<std::int32_t>(tile.z));
        body.Put(tile.translucent);
        for (const MeshData& level : tile.levels) body.Put(level);
    }
    Write(FileOf(recipe, parameters, "far"), IdentityOf(recipe, parameters), files, body);
}

}  // namespace paxhaven

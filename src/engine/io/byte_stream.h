#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace paxhaven {

/// Bytes written one value after another in the machine's own layout, for files that only this build reads back: a
/// text is its length, then its bytes.
class ByteWriter {
public:
    template <class T>
        requires std::is_standard_layout_v<T>
    void Put(const T& value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void Put(std::string_view text) {
        Put(static_cast<std::uint64_t>(text.size()));
        _bytes.append(text);
    }
    void Append(const void* data, std::size_t size) { _bytes.append(static_cast<const char*>(data), size); }

    std::string& Bytes() { return _bytes; }

private:
    std::string _bytes;
};

/// A quick fingerprint of bytes, eight at a time, to tell whether a kept entry still holds what was written: not a
/// guard against anyone who means harm.
inline std::uint64_t FastFingerprint(std::string_view bytes) {
    std::uint64_t hash = 0x9E3779B97F4A7C15U ^ bytes.size();
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDU;
        hash ^= hash >> 32U;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        mix(word);
    }
    for (; at < bytes.size(); ++at) mix(static_cast<unsigned char>(bytes[at]));
    return hash;
}

/// Reads what a `ByteWriter` wrote. Every read fails once one has run past the end or met what no writer wrote: it then
/// gives empty values, and `Sound` says so.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    bool Sound() const { return _sound; }
    bool AtEnd() const { return _sound && _bytes.empty(); }
    std::string_view Rest() const { return _bytes; }

    template <class T>
        requires std::is_standard_layout_v<T>
    T Get() {
        T value{};
        if (const std::string_view bytes = Take(sizeof(T)); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }
    std::string_view Text() { return Take(Count(1)); }
    /// A count of things at least `size` bytes each, no more than the bytes left could hold.
    std::size_t Count(std::size_t size) {
        const auto count = Get<std::uint64_t>();
        if (count > _bytes.size() / size) _sound = false;
        return _sound ? count : 0;
    }

protected:
    std::string_view Take(std::size_t size) {
        if (!_sound || size > _bytes.size()) {
            _sound = false;
            return {};
        }
        const std::string_view taken = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return taken;
    }
    void Fail() { _sound = false; }

private:
    std::string_view _bytes;
    bool _sound = true;
};

}  // namespace paxhaven

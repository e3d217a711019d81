#include "engine/io/preferences.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/io/data_folder.h"
#include "engine/io/deferred_writes.h"

namespace paxhaven {
namespace {

class Store {
public:
    Store() {
        if (!DataFolder::IsOpen()) return;
        _file = DataFolder::Path() / "preferences.json";
        // A start may not have written them yet.
        const std::optional<std::string> written = DeferredWrites::Read(_file);
        if (!written && !std::filesystem::exists(_file)) return;
        _written = written.value_or("");
        _values = ParseStoredJson(_written);
        if (!_values.is_object()) SetDamagedFileAside();
    }
    ~Store() { Save(false); }

    const Json* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &*found;
    }
    void Set(std::string_view key, Json value) {
        // JSON takes 1 and 1.0 for equal.
        const Json* old = Find(key);
        if (old && *old == value && old->is_number_float() == value.is_number_float()) return;
        _values[std::string(key)] = std::move(value);
        _changed = true;
    }
    void Delete(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }
    void Clear() {
        _values.clear();
        _changed = true;
    }

    /// At the end of the frame, what a start writes may wait (DeferredWrites); `now`, as the game asks for a value
    /// that must outlast a kill, it reaches the disk before this returns.
    void Save(bool now) {
        if (_file.empty()) return;
        const bool waits = now && DeferredWrites::Waits(_file);
        if (!std::exchange(_changed, false) && !waits) return;
        // A value set and set back within a frame, as a start does, leaves the file as it was: each write waits for
        // the disk.
        std::string text = _values.dump(2, ' ', false, Json::error_handler_t::replace);
        if (text == _written && !waits) return;
        RunGuarded([&] {
            if (now) {
                DeferredWrites::WriteNow(_file, text);
            } else {
                DeferredWrites::Write(_file, text);
            }
            _written = std::move(text);
        });
    }

private:
    void SetDamagedFileAside() {
        _values = Json::object();
        _written.clear();
        const std::string aside = _file.string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(_file, aside, ignored);
        Log::Warning("The preferences were damaged and have been reset. The old file is " + aside);
    }

    std::filesystem::path _file;
    Json _values = Json::object();
    /// What the file holds, as far as this run knows.
    std::string _written;
    bool _changed = false;
};

Static<Store> store;
const FrameHook saveChanges(FramePhase::EndOfFrame, [] {
    if (store.IsCreated()) store->Save(false);
});

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return store->Find(key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = store->Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = store->Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = store->Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    store->Delete(key);
}

void Preferences::DeleteAll() {
    store->Clear();
}

void Preferences::Save() {
    if (store.IsCreated()) store->Save(true);
}

void Preferences::Unload() {
    store.Drop();
}

}  // namespace paxhaven

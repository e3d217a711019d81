#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/object.h"

namespace paxhaven {

/// What questions about the class of an object answered, for each class of object met. A cast that fails walks the
/// whole tree of the object's classes, and a search of the scene asks one of every component that it passes: with
/// the answers kept, each class is cast once for each question.
class ClassAnswers {
public:
    /// `ask` must answer for the class alone, whichever object of it is asked about, as every filter made by
    /// `ObjectFilter::Of` does; `question` tells it from the other questions.
    bool Ask(std::uintptr_t question, const Object& object, bool (*ask)(const Object*)) {
        const auto [answer, isNew] = _answers.try_emplace(Key{question, &typeid(object)}, false);
        if (isNew) answer->second = ask(&object);
        return answer->second;
    }

private:
    struct Key {
        std::uintptr_t question;
        const std::type_info* type;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uintptr_t>()(key.question) * 31 ^ std::hash<const void*>()(key.type);
        }
    };
    std::unordered_map<Key, bool, Hash> _answers;
};

}  // namespace paxhaven

#pragma once

#include "engine/assets/JsonField.h"
#include "engine/base/Random.h"
#include "game/Parkora.h"

#include <optional>

namespace Tovrin::Parkora {

/// A table of rows, stored as the list "data".
template <class T>
class AHardData {
public:
    virtual ~AHardData() = default;

    void Read(const JsonField& json) { json["data"].Require(data); }

    const std::vector<T>& AllData() const { return data; }

    /// An index outside the table logs an error and gives an empty row.
    T GetItem(int idx) const {
        if (idx >= 0 && idx < std::ssize(data)) return data[idx];
        Logs::LogError("Cannot found item with idx=" + std::to_string(idx) +
                       ", total data length=" + std::to_string(data.size()));
        return {};
    }

    std::optional<T> GetRandomNotUnlocked() const {
        std::vector<const T*> locked;
        for (const T& item : data)
            if (!IsUnlocked(item)) locked.push_back(&item);
        if (locked.empty()) return std::nullopt;
        return *locked[Random::Range(0, int(locked.size()))];
    }

    virtual bool IsUnlocked(const T&) const { return false; }

    std::vector<T> data;
};

} // namespace Tovrin::Parkora

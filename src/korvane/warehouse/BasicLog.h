#pragma once

#include "korvane/base/Basics.h"
#include "korvane/store/Decimal.h"

#include <cstdint>

namespace Korvane {

class DataWrapper;

/// Marks a key column of the warehouse; the member's name gets "$", "$$" or "$$$" after it.
enum class KeyMarker { None, Sort, Distribution, All };

/// Writes the fields of a message as one JSON object, in the order of the calls.
class FieldWriter {
public:
    /// For texts, flags, numbers, decimals, `Text` and an optional `double`.
    template <class T>
    void Add(std::string_view name, const T& value, KeyMarker marker = KeyMarker::None);

    template <class T>
    void AddSortKey(std::string_view name, const T& value) {
        Add(name, value, KeyMarker::Sort);
    }

    static std::string ResolvePropertyName(std::string_view fieldName, KeyMarker marker) {
        return std::string(fieldName).append(std::size_t(marker), '$');
    }

    std::string Finish() const { return "{" + members + "}"; }

private:
    std::string members;
};

/// Marks every message of the data warehouse.
class IDataLog {
public:
    virtual ~IDataLog() = default;
};

/// What a message must answer to be wrapped. Any thread.
class IFlexLog : public IDataLog {
public:
    /// In epoch milliseconds.
    virtual std::int64_t CreatedTime() const = 0;
    /// By default the name of the class.
    virtual std::string Event() const;
    virtual void Write(FieldWriter& out) const = 0;

    /// Puts the message on the upload queue; nothing is sent at this moment.
    virtual void Send();
};

/// The base of an application's own messages. Override `Write` to add to it.
class PlainFlexLog : public IFlexLog {
public:
    std::int64_t CreatedTime() const override { return clientCreateDate; }
    void Write(FieldWriter& out) const override;
    DataWrapper Wrap() const;

    std::int64_t clientCreateDate;

protected:
    PlainFlexLog();
};

/// The envelope of the predefined messages: the facts as they stood when the message was built.
/// Building one moves counters in the store, so build a message only to send it.
class BasicLog {
public:
    std::string uuid;
    Text abTestingValue;
    Text abTestingVariable;
    std::string accountId;
    std::string installVersion;
    std::string installDay;
    int retentionDay;
    int level;
    std::int64_t clientCreateDate;
    int inAppCount;
    int adCount;
    /// Numbers the messages of one class, from 0 and across runs.
    int apiId;
    Text advertisingId;

protected:
    explicit BasicLog(const std::string& className);
    ~BasicLog() = default;

    /// Adds the device's facts, which do not change within a run.
    void WriteEnvelope(FieldWriter& out) const;
};

class BaseKorvaneLog : public BasicLog, public IFlexLog {
public:
    std::int64_t CreatedTime() const override { return clientCreateDate; }
    void Write(FieldWriter& out) const final;

protected:
    using BasicLog::BasicLog;

    template <class Number>
    static Number CheckNumberNonNegative(const Number& value) {
        return value < Number() ? Number() : value;
    }

private:
    /// The fields that follow the envelope.
    virtual void WriteFields(FieldWriter& out) const = 0;
};

/// 36 characters, in lower case. It does not draw on the game's seeded generator.
std::string NewGuid();

} // namespace Korvane

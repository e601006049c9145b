#pragma once

#include "engine/base/Log.h"
#include "korvane/base/Basics.h"

namespace Korvane {

/// A logger whose lines stand out in the colour of its module. Any thread.
template <class T>
class KorvaneLog : public KSingleton<T> {
public:
    virtual ~KorvaneLog() = default;
    virtual Text GetColor() const = 0;

    void Info(const std::string& info) const { Engine::Log::Info(Color() ? Tagged(info) : info); }
    void Warning(const std::string& info) const { Engine::Log::Warning(Color() ? Tagged(info) : info); }
    void Error(const std::string& exception) const { Engine::Log::Error(Tagged(exception)); }

private:
    static Text Color() { return T::Instance().GetColor(); }
    static std::string Tagged(const std::string& text) {
        return "<color=" + Color().value_or("") + "> " + text + " </color>";
    }
};

class CoreLogger : public KorvaneLog<CoreLogger> {
public:
    Text GetColor() const override { return "#ecbd77"; }
};

class AnalyticLogger : public KorvaneLog<AnalyticLogger> {
public:
    Text GetColor() const override { return "#35adcf"; }
};

} // namespace Korvane

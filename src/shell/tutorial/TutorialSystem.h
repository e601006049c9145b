#pragma once

#include "core/EnumNames.h"
#include "core/EventDispatcher.h"

#include <fmt/format.h>

#include <any>
#include <map>
#include <typeindex>

namespace Zor {

template <class T>
struct TutorialStart {
    T stepObject{};
};

template <class T>
struct TutorialStop {
    T stepObject{};
};

/// Records the running tutorial steps, one of each type `T`, and announces their start and stop.
class TutorialSystem : public Service<TutorialSystem> {
public:
    /// The step runs until `E` is sent.
    template <class T, IEventParam E>
    void RunStep(T obj) {
        Logs::Log(fmt::format("<color=magenta>[Tutorial] Run step type={0}, obj={1}, event={2}</color>",
                              TypeName<T>(), TextOf(obj), TypeName<E>()));
        EventDispatcher::Instance()->Dispatch(TutorialStart<T>{obj});
        EventDispatcher::Instance()->AddListener<E>({*this, &TutorialSystem::RemoveStep<T, E>});
        steps[typeid(T)] = std::move(obj);
    }

    /// Also removes every listener of `E`, whoever added it.
    template <class T, IEventParam E>
    void RemoveStep() {
        if (const std::optional<T> step = GetStep<T>()) {
            EventDispatcher::Instance()->Dispatch(TutorialStop<T>{*step});
            steps.erase(typeid(T));
        }
        EventDispatcher::Instance()->RemoveListener<E>();
        Logs::Log("<color=green>[Tutorial] Completed step type=" + TypeName<T>() +
                  ", event=" + TypeName<E>() + "</color>");
    }

    template <class T>
    std::optional<T> GetStep() const {
        const auto found = steps.find(typeid(T));
        if (found == steps.end()) return std::nullopt;
        return std::any_cast<T>(found->second);
    }

    /// Whether another step of this type than `obj` is running.
    template <std::equality_comparable T>
    bool WaitingStep(const T& obj) const {
        const std::optional<T> step = GetStep<T>();
        return step && *step != obj;
    }

private:
    /// An enumeration is named through the `NamesOf` declared beside it, as for the stored preferences.
    template <class T>
    static std::string TextOf(const T& obj) {
        if constexpr (requires { Core::Data::EnumNames(NamesOf(obj)); })
            return NamesOf(obj).Format(std::int64_t(obj));
        else if constexpr (std::is_enum_v<T>)
            return std::to_string(std::underlying_type_t<T>(obj));
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", obj);
        else
            return TypeName<T>();
    }

    std::map<std::type_index, std::any> steps;
};

} // namespace Zor

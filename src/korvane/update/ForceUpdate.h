#pragma once

#include "engine/assets/JsonField.h"
#include "engine/ui/Label.h"
#include "korvane/config/KorvaneConfig.h"

namespace Korvane {

class ForceUpdateConfig : public KorvaneConfig {
public:
    /// Empty for the app's own page in the store.
    std::string k_core_popupUpdate_url_store_android;
    std::string k_core_popupUpdate_url_store_ios;
    /// Below this version the player must update.
    std::string k_core_popupUpdate_minVersion_android;
    std::string k_core_popupUpdate_minVersion_ios;
    /// Below this version the player is asked to.
    std::string k_core_popupUpdate_targetVersion_android;
    std::string k_core_popupUpdate_targetVersion_ios;

private:
    void Read(const ConfigValues& values) override;
};

/// Once the SDK has started, shows the popup if the configuration asks for a newer version.
class CorePopupForceUpdate : public Engine::Component {
public:
    static void Init();
    /// Adds the component to the SDK's node, which starts the check.
    static void OnInitComplete();

    /// 1 when `first` is the higher version, 0 when the parts that both have are equal, and -1
    /// when it is the lower or either cannot be read.
    static int CompareVersion(std::string_view first, std::string_view second);

private:
    void Awake() override;
};

struct LocalizeInfo {
    /// The English name of the language.
    std::string Language;
    std::string Cancel;
    std::string Update;
    std::string Title;

    void Read(const Engine::JsonField& json);
};

struct KorvanePopupForceUpdateLanguage {
    static constexpr const char* kPath = "KorvanePopupForceUpdateLanguage";

    std::vector<LocalizeInfo> localizeInfos;

    void Read(const Engine::JsonField& json) { json["localizeInfos"].Require(localizeInfos); }
};

/// Covers the game, across scene loads, until it is cancelled.
class KorvanePopupForceUpdate : public Engine::Component {
public:
    static constexpr const char* kPath = "KorvanePopupForceUpdate";
    static void Build(Engine::Node& node);

    void ShowOkOnly() { ShowGroups(false); }
    void ShowOkCancel() { ShowGroups(true); }
    /// Without a row for the user's language, the template's texts stay.
    void UpdateUI();

    /// Opens the store page; the popup stays up.
    void ButtonUpdate();
    void ButtonCancel() { Owner().SetActive(false); }

    Engine::Ref<Engine::Node> groupOkCancel;
    Engine::Ref<Engine::Node> groupOk;
    Engine::Ref<Engine::Ui::Label> textTitle;
    Engine::Ref<Engine::Ui::Label> textUpdate;
    Engine::Ref<Engine::Ui::Label> textUpdate1;
    Engine::Ref<Engine::Ui::Label> textCancel;

private:
    void Awake() override { Owner().KeepAcrossScenes(); }
    void ShowGroups(bool canCancel);
};

} // namespace Korvane

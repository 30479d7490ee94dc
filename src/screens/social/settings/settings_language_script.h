#pragma once

#include "screens/social/settings/flag_list.h"

// The choice of country and language.
class SettingsLanguageScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(FlagList, countries)
    SCENE_REF(FlagList, languages)
    VIEW_PROPERTY(bool, countryTab, setCountryTab, true)

public:
    enum class Tab { Countries, Languages };

    static constexpr Tab DEFAULT_TAB = Tab::Countries;
    // The tab of the next showing only.
    static inline Tab selectTab = DEFAULT_TAB;

    Q_INVOKABLE void SetCountryTab(bool shown) { setCountryTab(shown); }

protected:
    void onEnable() override;
    void start() override;
};

// Shows the flags of the current language and country.
class LanguageCountryButtonScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, languageFlagImage)
    SCENE_REF(Image, countryFlagImage)

protected:
    void start() override;
};

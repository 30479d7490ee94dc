#pragma once

// The choice of country and language.
class SettingsLanguageScript {
public:
    enum class Tab { Countries, Languages };

    // The tab of the next showing only.
    static inline Tab selectTab = Tab::Countries;
};

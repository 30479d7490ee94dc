#pragma once

#include "core/app/mono_singleton.h"
#include "core/l10n/flag_manager.h"

#include <QSet>

// The player's country and the country flags. The known countries are those with a flag; codes are in upper case.
class CountryManager : public Component, public MonoSingleton<CountryManager>, public IFlagManager {
    Q_OBJECT
    QML_ELEMENT

public:
    Sprite defaultFlag = Sprite::icon("public");

    QString GetCountryCode() const { return currentCountry; }
    // `volontaire` when the player picked it. An unknown code changes nothing.
    void SetCountry(const QString& code, bool volontaire);

    Sprite GetFlagSprite(const QString& code) const override;

protected:
    void awake() override;

private:
    QSet<QString> _countries;
    QString currentCountry;
};

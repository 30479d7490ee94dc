#pragma once

#include "core/app/mono_singleton.h"
#include "model/experience/symbol_row.h"

// Turns experience points into stars. Settings::Star gives the points in a star and the stars in a level; the levels
// run through the categories of symbols and, within each, through its colours.
class ExperienceManager : public Component, public MonoSingleton<ExperienceManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, configFile, "Configuration/Experience")
    SCENE_VALUE(QColor, emptyColor, QColor::fromRgbF(0.65F, 0.64F, 0.6F))
    SCENE_VALUE(QColor, playlistEmptyColor, QColor::fromRgbF(0, 0, 0, 0.39F))
    // Shows random values instead of the given ones, to look at the levels. Never in production.
    SCENE_VALUE(bool, randomXP, false)
    SCENE_VALUE(int, randomMinXP, 0)
    SCENE_VALUE(int, randomMaxXP, 21600)

public:
    // The tables were built; launcher/wiring.cpp has the experience legend follow.
    static inline Event<> OnSymbolsLoaded;

    void Init();

    int colorCount() const { return _colorCount; }
    int categoryCount() const { return int(_emptySprites.size()); }
    // The full star of each level, by rank.
    const QMap<int, Sprite>& sprites() const { return _sprites; }
    // Both count from 1: category 3, colour 2 is rank 32.
    static int GetRank(int category, int color) { return 10 * category + color; }

    // First star first. A value that completes a level shows that level full.
    QList<ExperienceSymbol> GetSymbols(int xp, bool playlist = false) const;
    void SetSymbols(int xp, SymbolRow* row, bool playlist = false, bool reverse = false) const;
    // The particle of the level that the next point falls in; null when it has none.
    Sprite GetTexture(int xp) const;
    int GetRandomXP() const;

private:
    struct ExperienceInfo;

    void loadSprites(const ExperienceInfo& info);
    int nearestLevel(qint64 level) const;
    int rankOfLevel(int level) const;
    int levelMax() const { return categoryCount() * _colorCount; }

    int _colorCount = 0;
    QList<Sprite> _emptySprites;
    QList<Sprite> _progressSprites;
    QMap<int, Sprite> _sprites;
    QMap<int, Sprite> _particleTextures;
};

/*
 * Builds tables of star pictures from the configuration asset and looks them up for a number of
 * points. Init() fills the tables through loadSprites(), and until then the lookups give empty
 * results. Levels count from 0 inside this class, while the picture maps are keyed by GetRank(),
 * whose category and colour count from 1; rankOfLevel() converts between the two. A level outside
 * the tables is moved to the nearest one that exists.
 */
#include "model/experience/experience_manager.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/util/text_extensions.h"
#include "model/json_fields.h"
#include "platform/data/random.h"
#include "platform/data/resources.h"

namespace {

// The colour is the last digit of a rank.
constexpr int maxColorCount = 9;

// At least 1, because the result is used as a divisor.
qint64 xpPerStar() {
    return std::max(Settings::Star::pieces, 1);
}

qint64 xpPerLevel() {
    return xpPerStar() * std::max(Settings::Star::nbStars, 1);
}

// The pattern is taken by value because replace() changes it in place. "{symbol}_{n}" with "note"
// and 2 gives "note_2".
QString nameOf(QString pattern, const QString& symbol, int color) {
    return pattern.replace("{symbol}", symbol).replace("{n}", QString::number(color));
}

} // namespace

// The configuration asset. The sprite sheet is a folder of pictures.
struct ExperienceManager::ExperienceInfo {
    QStringList symbols;
    QString spritesheetPath;
    QString texturesFolder;
    int colorCount = 0;
    QString symbolPattern;
    QString progressPattern;
    QString texturePattern;

    explicit ExperienceInfo(const Json& config) {
        for (const Json& symbol : listField(config, "symbols"))
            symbols << textOf(symbol);
        readTextField(config, "spritesheetPath", spritesheetPath);
        readTextField(config, "texturesFolder", texturesFolder);
        // A missing or unreadable count becomes 0, which leaves no levels. Above 9, ranks would
        // collide: category 1 with colour 11 would be 21, the same as category 2 with colour 1.
        colorCount = std::clamp(textField(config, "colorCount").value_or("").toInt(), 0, maxColorCount);
        readTextField(config, "symbolPattern", symbolPattern);
        readTextField(config, "progressPattern", progressPattern);
        readTextField(config, "texturePattern", texturePattern);
    }

    Sprite picture(const QString& pattern, const QString& symbol, int color) const {
        return Sprite::packaged(spritesheetPath + '/' + nameOf(pattern, symbol, color));
    }

    Sprite texture(const QString& symbol, int color) const {
        // Unlike picture(), this adds no slash, so any separator has to come from the configured
        // folder itself.
        return Sprite::packaged(texturesFolder +
                                nameOf(texturePattern, TextExtensions::FirstLetterToUpper(symbol), color));
    }
};

void ExperienceManager::Init() {
    if (Settings::prod())
        randomXP = false;
    // A missing or unreadable asset ends up as a null value, from which ExperienceInfo reads empty
    // fields. The tables are then empty and the event below is still raised.
    loadSprites(ExperienceInfo(parseJson(Resources::text(configFile).value_or("")).value_or(Json())));
    if (levelMax() == 0)
        Log::Error("Experience", "No levels in " + configFile);
    OnSymbolsLoaded.raise();
}

void ExperienceManager::loadSprites(const ExperienceInfo& info) {
    _colorCount = info.colorCount;
    _emptySprites.clear();
    _progressSprites.clear();
    _sprites.clear();
    _particleTextures.clear();

    for (int color = 1; color <= _colorCount; ++color)
        _progressSprites << info.picture(info.progressPattern, {}, color);
    for (const QString& symbol : info.symbols) {
        // Added before the ranks are computed: categoryCount() is the size of this list, so the
        // first symbol gets category 1. Colour 0 stands for the empty star.
        _emptySprites << info.picture(info.symbolPattern, symbol, 0);
        for (int color = 1; color <= _colorCount; ++color) {
            const int rank = GetRank(categoryCount(), color);
            // A star without a picture gets no entry in either map. The two lists are filled
            // regardless, as they are read by position.
            if (const Sprite star = info.picture(info.symbolPattern, symbol, color)) {
                _sprites.insert(rank, star);
                _particleTextures.insert(rank, info.texture(symbol, color));
            }
        }
    }
}

// Needs at least one level, or the upper bound would fall below the lower one; callers check
// levelMax() first.
int ExperienceManager::nearestLevel(qint64 level) const {
    return int(std::clamp<qint64>(level, 0, levelMax() - 1));
}

// With 4 colours, level 5 is category 5 / 4 + 1 = 2 and colour 5 % 4 + 1 = 2, so rank 22.
int ExperienceManager::rankOfLevel(int level) const {
    return GetRank(level / _colorCount + 1, level % _colorCount + 1);
}

QList<ExperienceSymbol> ExperienceManager::GetSymbols(int xp, bool playlist) const {
    if (levelMax() == 0)
        return {};
    const qint64 points = randomXP ? GetRandomXP() : xp;
    // The minus one keeps a just completed level on show: at 300 points a level, 300 gives level 0
    // and 301 gives level 1. Zero points also give level 0.
    const int level = nearestLevel((points - 1) / xpPerLevel());
    const bool onPlaylist = playlist || Scenes::activeSceneName() == "AffinityPlayers";

    QList<ExperienceSymbol> symbols;
    for (int star = 0; star < Settings::Star::nbStars; ++star) {
        const qint64 threshold = level * xpPerLevel() + star * xpPerStar();
        // With 100 points a star and 3 stars a level, 450 points are in level 1, whose stars start
        // at 300, 400 and 500. They have earned 100, 50 and 0, so unearned is 0, 0.5 and 1. Past
        // the last level, all stars are full.
        const qint64 earned = std::clamp<qint64>(points - threshold, 0, xpPerStar());
        ExperienceSymbol symbol{.sprite = {},
                                .unearned = 1 - double(earned) / double(xpPerStar()),
                                .emptySprite = _emptySprites[level / _colorCount],
                                .emptyColor = onPlaylist ? playlistEmptyColor : emptyColor};
        if (earned == xpPerStar())
            symbol.sprite = _sprites.value(rankOfLevel(level));
        else if (earned > 0)
            symbol.sprite = _progressSprites[level % _colorCount];
        symbols << symbol;
    }
    return symbols;
}

void ExperienceManager::SetSymbols(int xp, SymbolRow* row, bool playlist, bool reverse) const {
    QVariantList symbols;
    for (const ExperienceSymbol& symbol : GetSymbols(xp, playlist))
        symbols << QVariant::fromValue(symbol);
    if (reverse)
        std::ranges::reverse(symbols);
    row->setSymbols(symbols);
}

Sprite ExperienceManager::GetTexture(int xp) const {
    if (levelMax() == 0)
        return {};
    const int points = randomXP ? GetRandomXP() : xp;
    // No minus one here, unlike GetSymbols(): at 300 points a level, 300 already gives the
    // particle of level 1.
    return _particleTextures.value(rankOfLevel(nearestLevel(points / xpPerLevel())));
}

int ExperienceManager::GetRandomXP() const {
    // The upper end is excluded. An empty or reversed range gives the minimum.
    return randomMaxXP > randomMinXP ? sharedRandom().bounded(randomMinXP, randomMaxXP) : randomMinXP;
}

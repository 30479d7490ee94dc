#include "platform/ui/art_cache.h"

#include <QDirIterator>
#include <QPainter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

constexpr QSize Size{40, 30};
const QByteArray Drawing = "<svg>a drawing</svg>";

class ArtCacheTest : public testing::Test {
protected:
    // Draws as a new run of that build would, and counts the drawings.
    QImage image(const QByteArray& build = "build 1", const QByteArray& source = Drawing, QSize size = Size) {
        return ArtCache(folder.path(), build).image(source, size, [&](QPainter& painter) {
            ++drawn;
            painter.fillRect(QRect(3, 2, 20, 17), QColor(200, 40, 90, 130));
        });
    }

    QStringList files() const {
        QStringList found;
        for (QDirIterator each(folder.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            found << each.next();
        return found;
    }

    QTemporaryDir folder;
    int drawn = 0;
};

TEST_F(ArtCacheTest, ANextRunReadsBackWhatTheLastOneDrew) {
    const QImage first = image();
    const QImage second = image();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(ArtCacheTest, AnotherSourceSizeOrBuildIsDrawnAgain) {
    const QImage original = image();
    image("build 1", "<svg>another drawing</svg>");
    image("build 1", Drawing, {41, 30});
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(files().size(), 3);

    QDir(folder.path()).mkdir("notes");
    EXPECT_EQ(image("build 2"), original);
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(files().size(), 1) << "another build's files are gone";
    EXPECT_TRUE(QDir(folder.path()).exists("notes")) << "and nothing else";
}

TEST_F(ArtCacheTest, ADamagedFileIsDrawnAgainAndReplaced) {
    // An odd number of pixels, so that the last one is checked on its own.
    const QSize odd{41, 31};
    const QImage original = image("build 1", Drawing, odd);
    const QString file = files().value(0);
    const struct {
        const char* damage;
        std::function<void(QByteArray&)> apply;
    } damages[] = {
        {"a changed last pixel",
         [](QByteArray& bytes) { bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1); }},
        {"a changed pixel", [](QByteArray& bytes) { bytes[100] = char(bytes[100] ^ 1); }},
        {"a changed header", [](QByteArray& bytes) { bytes[5] = char(bytes[5] + 1); }},
        {"a missing end", [](QByteArray& bytes) { bytes.chop(4); }},
        {"nothing", [](QByteArray& bytes) { bytes.clear(); }},
    };
    for (const auto& [damage, apply] : damages) {
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadWrite));
        QByteArray bytes = stored.readAll();
        apply(bytes);
        stored.resize(0);
        stored.write(bytes);
        stored.close();

        drawn = 0;
        EXPECT_EQ(image("build 1", Drawing, odd), original) << damage;
        EXPECT_EQ(drawn, 1) << damage;
        EXPECT_EQ(image("build 1", Drawing, odd), original) << damage;
        EXPECT_EQ(drawn, 1) << damage << " is replaced";
    }
}

TEST_F(ArtCacheTest, WithoutABuildNothingIsKept) {
    image("");
    image("");
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(files().isEmpty());
}

} // namespace

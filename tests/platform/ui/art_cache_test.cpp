#include "platform/ui/art_cache.h"

#include <QDirIterator>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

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

    // One run with a budget that draws the sizes numbered [from, to), each its own set of art.
    void drawSizes(int from, int to) {
        ArtCache cache(folder.path(), "build 1", Budget);
        for (int i = from; i < to; ++i)
            cache.image(Drawing, sizeNumbered(i), [](QPainter&) {});
    }
    static QSize sizeNumbered(int i) { return {60 + i, 60}; }
    static constexpr qint64 Budget = 100'000;

    QStringList files() const {
        QStringList found;
        for (QDirIterator each(folder.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            found << each.next();
        return found;
    }

    qint64 bytesKept() const {
        qint64 total = 0;
        for (const QString& file : files())
            total += QFileInfo(file).size();
        return total;
    }

    QTemporaryDir folder;
    int drawn = 0;
};

// What Qt warns of, from whichever thread.
QMutex warningsLock;
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg)
        return;
    const QMutexLocker locked(&warningsLock);
    warnings << message;
}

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

// Only real folders named as the cache names them go: not what a link leads to, not a name that merely looks hex.
TEST_F(ArtCacheTest, TheCleanUpRemovesOnlyItsOwnFolders) {
    const QString hexName(40, u'c');
    const QString elsewhere = folder.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/inside"));
    QFile(elsewhere + "/inside/precious").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(elsewhere, folder.path() + '/' + hexName));
    const struct {
        QString name;
        bool kept;
    } folders[] = {
        {QString(40, QChar(0xff41)), true}, // full-width letter a
        {QString(40, QChar(0x0663)), true}, // Arabic-Indic digit three
        {QString(40, u'C'), true},          {QString(39, u'c'), true},
        {QString(40, u'0'), false},         {QString(20, u'9') + QString(20, u'f'), false},
    };
    for (const auto& each : folders) {
        ASSERT_TRUE(QDir(folder.path()).mkpath(each.name + "/inside"));
        QFile(folder.path() + '/' + each.name + "/inside/file").open(QIODevice::WriteOnly);
    }

    image("build 2");
    EXPECT_TRUE(QFileInfo(folder.path() + '/' + hexName).isSymLink());
    EXPECT_TRUE(QFile::exists(elsewhere + "/inside/precious")) << "the link is not followed";
    for (const auto& each : folders)
        EXPECT_EQ(QFile::exists(folder.path() + '/' + each.name + "/inside/file"), each.kept)
            << each.name.toStdString();
}

// Each window size makes a set of its own: the folder keeps what was used last, within its budget.
TEST_F(ArtCacheTest, KeepsTheLatestSizesWithinItsBudget) {
    drawSizes(0, 40);
    EXPECT_LE(bytesKept(), Budget);
    EXPECT_GE(bytesKept(), Budget / 2);

    image("build 1", Drawing, sizeNumbered(39));
    EXPECT_EQ(drawn, 0) << "the latest size is kept";
    image("build 1", Drawing, sizeNumbered(0));
    EXPECT_EQ(drawn, 1) << "the first one is gone";
}

// Files of one clock tick share a time, and a clock may be set back: neither may cost the file just drawn.
TEST_F(ArtCacheTest, TheFileJustDrawnIsKeptWhateverTheTimesOfTheOthers) {
    drawSizes(0, 5);
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(3600);
    for (const QString& path : files()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
    }
    drawSizes(5, 6);
    EXPECT_LE(bytesKept(), Budget);
    image("build 1", Drawing, sizeNumbered(5));
    EXPECT_EQ(drawn, 0);
}

// A full disk: what is written stays in Qt's buffer until the commit, which then fails.
TEST_F(ArtCacheTest, SaysSoWhenAFileCannotBeKept) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    qInstallMessageHandler(keepWarning);
    const QImage drawnOnce = image();
    qInstallMessageHandler(nullptr);
    setrlimit(RLIMIT_FSIZE, &before);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0].toStdString(), testing::HasSubstr(folder.path().toStdString()));
    EXPECT_THAT(files(), testing::IsEmpty()) << "no file that is not whole";
    EXPECT_EQ(image(), drawnOnce);
    EXPECT_EQ(drawn, 2);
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

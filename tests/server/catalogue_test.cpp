/*
 * Tests that drawn questions have exactly one right title, and that note text parses to the
 * expected pitches and times or is refused. Each playlist is drawn from repeatedly, and every
 * question goes through expectFair.
 */
#include "server/game/quiz.h"
#include "server/renderer/note_text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace server;

void expectFair(const Catalogue& catalogue, const Question& question) {
    const Track& track = *catalogue.track(question.track);
    EXPECT_EQ(question.works.at(question.right), track.work->id);
    EXPECT_EQ(std::set(question.works.begin(), question.works.end()).size(), 4U);
    // A wrong title must not fit the tune as well, so mayUse has to fail for the other three
    // works.
    for (const std::string& id : question.works)
        EXPECT_EQ(catalogue.work(id)->mayUse(*track.tune), id == track.work->id) << id << " for " << track.tune->key;
}

TEST(Catalogue, EveryPlaylistGivesFiveDifferentTunesWithOneRightTitleEach) {
    const Catalogue catalogue(LEITMOTIF_CATALOGUE);
    std::mt19937 random(1);
    std::set<const Tune*> everAsked;
    for (const Playlist& playlist : catalogue.playlists()) {
        for (int draw = 0; draw < 100; ++draw) {
            std::set<const Tune*> asked;
            for (const Question& question : drawQuestions(catalogue, playlist, random)) {
                expectFair(catalogue, question);
                asked.insert(catalogue.track(question.track)->tune);
            }
            ASSERT_EQ(asked.size(), questionsPerMatch) << playlist.code;
            // merge moves elements out of asked, so this draw's size is checked first.
            everAsked.merge(asked);
        }
    }
    EXPECT_EQ(everAsked.size(), catalogue.tunes().size());
}

TEST(NoteText, GivesPitchesAndTimesWithTheirBacking) {
    // At tempo 120 a beat is half a second: the rest takes 0.25, the chord keeps that half beat,
    // and C4 lasts its own beat plus the tie's two, 1.5 seconds.
    const auto score = renderer::parseNoteText("tempo 120 meter 2 backing harp 50 2 B ; a comment\n"
                                               "voice flute 90 r:1/2 Bb3+F#4 C4:1 | [Am] _:2 |");
    std::vector<std::tuple<int, double, double>> notes;
    for (const renderer::Note& note : score.notes)
        notes.emplace_back(note.pitch, note.start, note.length);
    EXPECT_EQ(notes, (decltype(notes){{58, 0.25, 0.25}, {66, 0.25, 0.25}, {60, 0.5, 1.5}, {45, 1, 1}}));
    EXPECT_EQ(score.seconds, 2);
}

TEST(NoteText, RefusesMistakes) {
    for (const char* text : {"", "meter 3 C4 D4 | E4", "H4", "C", "C4:0", "voice kazoo 90 C4", "[Cx] C4", "[] C4"})
        EXPECT_THROW(renderer::parseNoteText(text), std::runtime_error) << text;
}

} // namespace

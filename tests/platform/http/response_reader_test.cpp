/*
 * Feeds canned HTTP answers to a ResponseReader and checks the state, status and body it ends
 * with. Rows of one table pair the raw bytes with the expected outcome, and a helper cuts them
 * into pieces, closes the reader and collects the result. Running a row at several piece sizes
 * shows that the outcome does not depend on where the network happens to split the stream.
 */
#include "platform/http/response_reader.h"

#include <gtest/gtest.h>

namespace {

using State = ResponseReader::State;

struct Read {
    State state;
    int status;
    QByteArray body;
};

// Fed in pieces of `piece` bytes, then closed.
Read readInPieces(const QByteArray& response, qsizetype piece, qint64 bound, bool bodiless = false) {
    ResponseReader reader(bound, bodiless);
    // Feeding stops once the reader has left Reading, so bytes past a finished or refused answer
    // may never be handed over. The min keeps the last slice inside the array: 10 bytes in pieces
    // of 7 are read as 7 and 3.
    for (qsizetype at = 0; at < response.size() && reader.state() == State::Reading; at += piece)
        reader.read(QByteArrayView(response).sliced(at, std::min(piece, response.size() - at)));
    // The end of the connection decides what is still open: a body without a length becomes Done
    // here, while an unfinished length or chunk becomes CutShort. A state already reached has to
    // survive the close.
    reader.close();
    return {reader.state(), reader.status(), reader.takeBody()};
}

} // namespace

// Every framing gives the same body whatever pieces it arrives in, and whatever would pass the bound, or reads in two
// ways, is refused.
TEST(ResponseReader, ReadsEachFramingInAnyPiecesAndRefusesWhatPassesItsBoundOrIsAmbiguous) {
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        const char* name;
        QByteArray response;
        Read expected;
        // In body bytes. The rows just past it come to 11: an announced length of 11, chunks of 5
        // and 6, and "hello world" read until close.
        qint64 bound = 10;
        bool bodiless = false;
    };
    const Case cases[] = {
        {"length", ok + "Content-Length: 5\r\n\r\nhelloEXTRA", {State::Done, 200, "hello"}},
        {"bare line feeds, no reason", "HTTP/1.1 404\nContent-Length: 2\n\nno", {State::Done, 404, "no"}},
        {"chunked",
         ok + "Transfer-Encoding: Chunked\r\n\r\n3;x=\"y\"\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n",
         {State::Done, 200, "hello"}},
        {"until close", ok + "\r\nhello", {State::Done, 200, "hello"}},
        {"interim answer first",
         "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nhi",
         {State::Done, 200, "hi"}},
        {"no body", "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n", {State::Done, 204, ""}},
        {"head", ok + "Content-Length: 99999\r\n\r\n", {State::Done, 200, ""}, 10, true},
        {"same length twice", ok + "Content-Length: 2, 2\r\n\r\nhi", {State::Done, 200, "hi"}},

        {"announced too large", ok + "Content-Length: 11\r\n\r\n", {State::TooLarge, 200, ""}},
        {"a chunk too large", ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n", {State::TooLarge, 200, ""}},
        {"too long until close", ok + "\r\nhello world", {State::TooLarge, 200, ""}},
        {"endless head", ok + "X: " + QByteArray(ResponseReader::HeadLimit, 'x'), {State::TooLarge, 200, ""}},
        {"endless trailer",
         ok + "Transfer-Encoding: chunked\r\n\r\n0\r\nT: " + QByteArray(ResponseReader::HeadLimit, 'x'),
         {State::TooLarge, 200, ""}},
        {"huge chunk size",
         ok + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n",
         {State::Malformed, 200, ""}},

        {"not a status line", "HTTP/2 200 OK\r\n\r\n", {State::Malformed, 0, ""}},
        {"other transfer coding", ok + "Transfer-Encoding: gzip, chunked\r\n\r\n", {State::Malformed, 200, ""}},
        {"two lengths", ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nhi", {State::Malformed, 200, ""}},
        {"signed length", ok + "Content-Length: +2\r\n\r\nhi", {State::Malformed, 200, ""}},
        {"space before the colon", ok + "Content-Length : 2\r\n\r\nhi", {State::Malformed, 200, ""}},
        {"folded line", ok + "X: a\r\n b\r\n\r\n", {State::Malformed, 200, ""}},
        {"endless chunk extension",
         ok + "Transfer-Encoding: chunked\r\n\r\n1;" + QByteArray(2000, 'x'),
         {State::Malformed, 200, ""}},
        {"no line end after a chunk",
         ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nhiX\r\n",
         {State::Malformed, 200, ""}},
        {"switching protocols", "HTTP/1.1 101 Switching\r\n\r\n", {State::Malformed, 101, ""}},

        {"cut short", ok + "Content-Length: 5\r\n\r\nhel", {State::CutShort, 200, "hel"}},
        {"chunks cut short", ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n", {State::CutShort, 200, "hel"}},
    };
    for (const auto& [name, response, expected, bound, bodiless] : cases) {
        // Single bytes split each line end and chunk size, 7 cuts at shifting places, and the full
        // size hands over everything in one read, including what follows the body, such as EXTRA.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), response.size()}) {
            SCOPED_TRACE(std::string(name) + " in pieces of " + std::to_string(piece));
            const Read read = readInPieces(response, piece, bound, bodiless);
            EXPECT_EQ(read.state, expected.state);
            EXPECT_EQ(read.status, expected.status);
            // A refused answer has only its state and status checked, so the empty body in those
            // rows is a filler and promises nothing.
            if (expected.state == State::Done || expected.state == State::CutShort)
                EXPECT_EQ(read.body, expected.body);
        }
    }
}

/*
 * Checks, with requests written out byte by byte, which ones the server refuses and with what
 * status, and how it answers ranges. Most tests walk a table of requests and expected statuses,
 * with EXPECT rather than ASSERT, so that one wrong row doesn't hide the others. Two tests read
 * the server's peak memory before they send anything and bound its growth afterwards. The limits
 * that the tables pin down go in pairs, the largest size let through and the next one refused, so
 * a change to a limit must change both rows.
 */
#include "tests/server/client.h"
#include "tests/server/raw_peer.h"

namespace {

using Intake = ServerTest;

// 16 bytes long, which is why the chunked cases below announce it as 10, in hexadecimal.
const std::string form = "dde=%7B%7D&idt=1";
const std::string chunked = "Transfer-Encoding: chunked\r\n";

// Feeds the same block of 1 MiB again and again, so the zeros are never held whole. The size is
// rounded up to a whole block, and 0 gives an empty string. The third argument of compress marks
// the last block, on which the gzip stream is ended: for 200 MiB, that is the 200th, when done + 1
// MiB reaches size.
std::string gzipOfZeros(std::size_t size) {
    httplib::detail::gzip_compressor compressor;
    const std::string zeros(1 << 20, '\0');
    std::string packed;
    for (std::size_t done = 0; done < size; done += zeros.size())
        compressor.compress(zeros.data(), zeros.size(), done + zeros.size() >= size, [&](const char* data, size_t n) {
            packed.append(data, n);
            return true;
        });
    return packed;
}

// The answer must hold the blank line that ends its headers; the 4 skips its two line ends.
std::string bodyOf(const std::string& answer) {
    return answer.substr(answer.find("\r\n\r\n") + 4);
}

// Gives "" for a field that is absent, which the range cases rely on. The name is matched in its
// exact case and only after a line end, so neither the status line nor the tail of a longer name
// can match, and a match beyond the blank line belongs to the body and doesn't count.
std::string fieldIn(const std::string& answer, const std::string& name) {
    const std::size_t start = answer.find("\r\n" + name + ": ");
    if (start == std::string::npos || start > answer.find("\r\n\r\n"))
        return "";
    // Past the line end, the name, the colon and the space: 2 + 2 besides the name.
    const std::size_t value = start + name.size() + 4;
    return answer.substr(value, answer.find("\r\n", value) - value);
}

// A body of 200 MiB once inflated, sent where a route reads it, where another does and where none does.
TEST_F(Intake, AnEncodedBodyIsRefusedAndNeverInflated) {
    const double before = server.peakMemory();
    const std::string bomb = gzipOfZeros(200 << 20);
    // Less than the 256 KiB that a body may have, so that a refusal can't come from its size and
    // the 415 below is due to the coding alone.
    ASSERT_LT(bomb.size(), 256'000u);
    for (const std::string path : {"/serveur/serveur.php", "/connexion_deezer.php", "/elsewhere"})
        for (const std::string coding : {"gzip", "br", "deflate", "identity"})
            EXPECT_EQ(statusOf(server, postWith("Content-Encoding: " + coding + "\r\n" + lengthOf(bomb), bomb, path)),
                      415)
                << path << ' ' << coding;
    // Inflating the body even once in memory would add about 200 MiB.
    EXPECT_LT(server.peakMemory() - before, 32) << "MiB";
    EXPECT_EQ(ann.errorOf(1), 0);
}

TEST_F(Intake, ManyRangesGetTheWholeAnswerAndOneRangeItsPart) {
    const std::string path = excerptPath();
    const std::size_t size = server.get(path).body.size();
    const auto withRange = [&](const std::string& ranges) {
        return answerTo(server, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=" + ranges + "\r\n\r\n");
    };
    const double before = server.peakMemory();
    // Grows by 3 bytes from 2 up to 8000, which makes 2667 ranges, each for the whole file. The
    // header line stays under the limit of 8192 bytes, so it is the ranges that are judged and not
    // its length.
    std::string many = "0-";
    while (many.size() < 8000)
        many += ",0-";
    for (int round = 0; round < 4; ++round) {
        const std::string answer = withRange(many);
        EXPECT_EQ(statusIn(answer), 200);
        EXPECT_EQ(bodyOf(answer).size(), size);
    }
    EXPECT_LT(server.peakMemory() - before, 32) << "MiB";

    const std::string whole = std::to_string(size);
    const std::string last = std::to_string(size - 1);
    const std::tuple<std::string, int, std::size_t, std::string> cases[] = {
        {"0-9", 206, 10, "bytes 0-9/" + whole},
        {"-5", 206, 5, "bytes " + std::to_string(size - 5) + '-' + last + '/' + whole},
        {last + "-", 206, 1, "bytes " + last + '-' + last + '/' + whole},
        {"0-" + std::to_string(size * 4), 206, size, "bytes 0-" + last + '/' + whole},
        {"-" + std::to_string(size * 4), 206, size, "bytes 0-" + last + '/' + whole},
        {"5-2", 200, size, ""},
        {"0-1,5-6", 200, size, ""},
        {"x-1", 200, size, ""},
        {whole + "-", 416, 0, "bytes */" + whole},
        {std::to_string(size + 88) + '-', 416, 0, "bytes */" + whole},
        {std::to_string(size * 2) + '-' + std::to_string(size * 3), 416, 0, "bytes */" + whole},
    };
    for (const auto& [ranges, status, length, where] : cases) {
        const std::string answer = withRange(ranges);
        EXPECT_EQ(statusIn(answer), status) << ranges;
        EXPECT_EQ(bodyOf(answer).size(), length) << ranges;
        EXPECT_EQ(fieldIn(answer, "Content-Range"), where) << ranges;
    }
    // An answer in parts would begin with a boundary, not with the brace of the JSON.
    const std::string post = postWith("Range: bytes=0-0,0-0\r\n" + lengthOf(form), form);
    EXPECT_EQ(bodyOf(answerTo(server, post)).front(), '{') << "a post's answer has no parts";
}

// Each request means one thing, the same to the intake and to the library behind it, or it is refused.
TEST_F(Intake, ARequestIsReadOneWayOnly) {
    const std::string get = "GET /config/localization/android.json";
    const std::string host = "Host: 127.0.0.1\r\n";
    // The length counts the whole line: 7 bytes of name, colon and space, and 2 of line end, make
    // the 9 taken off.
    const auto pad = [](std::size_t line) { return "X-Pad: " + std::string(line - 9, 'x') + "\r\n"; };
    // Here too the whole line is counted: the 12 are the question mark and the 11 bytes of "
    // HTTP/1.1" with its line end.
    const auto query = [&](std::size_t line) { return get + '?' + std::string(line - get.size() - 12, 'q'); };
    // In the first chunked case, a reader that ends a line at a bare line feed takes "6" as the
    // start of the data, while one that waits for the full line end takes it as part of the
    // chunk's extension. As the two would frame the body differently, it is refused.
    const std::pair<std::string, int> cases[] = {
        // framing
        {"POST /serveur/serveur.php HTTP/1.1\r\n" + host + "Content-Type: application/x-www-form-urlencoded\r\n\r\n" +
             form,
         411},
        {postWith(chunked, "10;x\n6\r\ndde=%7B%7D&idt=1\r\n0\r\n\r\n"), 400},
        {postWith(chunked, "10\r\ndde=%7B%7D&idt=1\r\n0\r\nX-Checksum: 1\r\n\r\n"), 200},
        {get + " HTTP/1.1\r\n" + host + pad(8192) + "\r\n", 200},
        {get + " HTTP/1.1\r\n" + host + pad(8193) + "\r\n", 431},
        {query(8192) + " HTTP/1.1\r\n" + host + "\r\n", 200},
        {query(8193) + " HTTP/1.1\r\n" + host + "\r\n", 414},
        {get + " HTTP/1.1\r\n" + host + lengthOf(form) + "\r\n" + form, 400},
        // methods, targets and versions
        {"PUT /serveur/serveur.php HTTP/1.1\r\n" + host + lengthOf(form) + "\r\n" + form, 501},
        {"DELETE /serveur/serveur.php HTTP/1.1\r\n" + host + "\r\n", 501},
        {"OPTIONS /serveur/serveur.php HTTP/1.1\r\n" + host + "\r\n", 501},
        {get + " HTTP/2.0\r\n" + host + "\r\n", 505},
        {get + " HTTP/1.1 \r\n" + host + "\r\n", 400},
        {"GET http://127.0.0.1/config/localization/android.json HTTP/1.1\r\n" + host + "\r\n", 400},
        {get + "#x HTTP/1.1\r\n" + host + "\r\n", 400},
        {get + "?a?b HTTP/1.1\r\n" + host + "\r\n", 400},
        {get + "?\xc3\xa9 HTTP/1.1\r\n" + host + "\r\n", 400},
        {get + " HTTP/1.0\r\n\r\n", 200},
        // fields
        {get + " HTTP/1.1\r\n" + host + host + "\r\n", 400},
        {postWith("Content-Type: text/plain\r\n" + lengthOf(form), form), 400},
        {"POST /serveur/serveur.php HTTP/1.1\r\n" + host + "Content-Type: text/plain\r\n" + lengthOf(form) + "\r\n" +
             form,
         415},
        {"POST /serveur/serveur.php HTTP/1.1\r\n" + host + "Content-Type: multipart/form-data; boundary=b\r\n" +
             lengthOf(form) + "\r\n" + form,
         415},
        {"POST /serveur/serveur.php HTTP/1.1\r\n" + host + lengthOf(form) + "\r\n" + form, 415},
        {"POST /serveur/serveur.php HTTP/1.1\r\n" + host + "Content-Type: application%2Fx-www-form-urlencoded\r\n" +
             lengthOf(form) + "\r\n" + form,
         400},
        // what the game and a browser send besides, which nothing reads
        {postWith("Expect: 100-continue\r\nAccept-Encoding: gzip, deflate\r\nConnection: Keep-Alive\r\n"
                  "User-Agent: Mozilla/5.0\r\nAccept-Language: fr-FR,en,*\r\n" +
                      lengthOf(form),
                  form),
         200},
        {get + " HTTP/1.1\r\n" + host +
             "Accept: text/html,*/*;q=0.8\r\nCookie: a=%41\r\nSec-Fetch-Mode: navigate\r\nUpgrade: websocket\r\n"
             "Connection: Upgrade\r\nIf-None-Match: \"x\"\r\nAccept-Encoding: gzip, deflate, br\r\n\r\n",
         200},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(statusOf(server, request), status) << request.substr(0, 120);
}

// Whatever the intake lets through reaches the routes, to be answered as they answer any other request: a peer meets
// no bound but the intake's.
TEST_F(Intake, NoOtherBoundThanTheIntakesIsMet) {
    const std::size_t largest = 256 * 1024;
    const std::string signIn = "/connexion_deezer.php?token=" + ann.token;
    // A 404 or 403 at the largest size shows that the body got past the intake and a route, or the
    // lack of one, decided. 9000 is just above the 8192 bytes to which cpp-httplib limits a form
    // by default.
    const std::tuple<std::string, std::size_t, int> posts[] = {
        {"/elsewhere", largest, 404}, {"/elsewhere", largest + 1, 413}, {"/connexion_deezer.php", largest, 403},
        {signIn, 9000, 200},          {signIn, largest, 200},           {"/serveur/serveur.php", largest, 200},
    };
    for (const auto& [path, size, status] : posts) {
        // "a=" counts in the size, hence the 2 taken off.
        const std::string body = "a=" + std::string(size - 2, 'b');
        EXPECT_EQ(statusOf(server, postWith(lengthOf(body), body, path)), status) << path << ' ' << size;
    }
    const auto get = [&](const std::string& target) {
        return statusOf(server, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    };
    // With its slash, the path has 512 bytes here and 513 in the next line. The last case shows
    // that the query isn't counted in that limit.
    EXPECT_EQ(get("/" + std::string(511, 'p')), 404);
    EXPECT_EQ(get("/" + std::string(512, 'p')), 414);
    EXPECT_EQ(get("/" + std::string(511, 'p') + "?" + std::string(4000, 'q')), 404);
}

} // namespace

/*
 * Runs HttpRequest against servers on this machine and checks what a caller gets back: the body
 * and status of a success, or an error text and an empty body. A request comes from get, post or
 * head and is then brought to its end in one of two ways: finish steps the driver until it is
 * done, while awaitReal waits in real time, for scripts whose timing counts. The servers range
 * from plain handlers to scripts that drip, hold or drop a connection. Deadlines and accepted
 * certificates are set by static calls, so a test that depends on them makes these before its
 * first request.
 */
#include "support/stage_test.h"

#include "platform/http/http_request.h"
#include "support/flood_server.h"
#include "support/local_server.h"
#include "support/loopback_server.h"
#include "support/memory.h"
#include "support/paths.h"
#include "support/raw_server.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The server stays up until the test ends or serve is called again, which replaces it.
class Http : public StageTest {
protected:
    // Serves one handler, for gets and posts, and returns its address.
    QString serve(const httplib::Server::Handler& handler) {
        return _server.emplace([&](httplib::Server& http) { http.Get("/", handler).Post("/", handler); }).url() + '/';
    }

    // Hands back the request it was given so that a check can be chained to it; whether the
    // transfer succeeded is left to the caller.
    HttpRequest::Ptr finish(const HttpRequest::Ptr& request) {
        driver.until([&] { return request->isDone(); }, 3600);
        return request;
    }

private:
    std::optional<LoopbackServer> _server;
};

// Characters with a meaning of their own in a form, a %41 that would come back as A if its percent
// sign were sent unescaped, and text outside ASCII.
const QString Awkward = "a+b %41 100% x&y=z é😀\n";
// Bounds the answer, far above the bodies that the tests using it receive, so the size of a body
// is not what fails them.
constexpr qint64 Roomy = 1 << 20;

constexpr qint64 MiB = 1 << 20;

using namespace std::chrono_literals;

} // namespace

TEST_F(Http, AFormArrivesIntactAndInOrder) {
    const QString url = serve([](const httplib::Request& request, httplib::Response& response) {
        // Returns the first four bytes as they were sent, which show the order, and then the
        // decoded value of a field whose own name holds an equals sign.
        response.body = request.body.substr(0, 4) + request.get_param_value("a=");
    });
    Form form;
    form.addField("z", "old");
    form.addField("a=", Awkward);
    // Replaces the value where it stands: z stays ahead of the other field, so the body begins
    // with z=1& and the old value is gone.
    form.setField("z", "1");
    EXPECT_EQ(finish(HttpRequest::post(url, form, Roomy))->text(), "z=1&" + Awkward);
}

TEST_F(Http, AFileMakesTheFormMultipart) {
    const QString url = serve([](const httplib::Request& request, httplib::Response& response) {
        const auto file = request.get_file_value("shot");
        response.body = request.get_file_value("note").content + file.filename + file.content_type + file.content;
    });
    // The length is given because the first byte is a zero, which would end a C string. The line
    // break and the dashes resemble the start of a multipart boundary.
    const QByteArray contents("\0\r\n--\xff", 6);
    Form form;
    form.addField("note", Awkward);
    form.addFile("shot", contents, "a.png", "image/png");
    EXPECT_EQ(finish(HttpRequest::post(url, form, Roomy))->bytes(), Awkward.toUtf8() + "a.pngimage/png" + contents);
}

TEST_F(Http, ErrorsCarryTheStatusAndNeverTheAddress) {
    const QString url = serve([](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    // The query holds a token that the error must not repeat, so the text is the code and reason
    // of the status line alone.
    const auto missing = finish(HttpRequest::head(url + "?token=secret"));
    EXPECT_EQ(missing->error(), "404 Not Found");
    EXPECT_EQ(missing->responseHeaders().value("STATUS"), "HTTP/1.1 404 Not Found");

    // Neither address gives an HTTP answer: nothing is expected to listen on port 1, and a file
    // address is not fetched at all. The status therefore stays 0 and the text empty.
    for (const QString& address : {QString("http://127.0.0.1:1/?token=secret"), "file://" + sourcePath(".gitignore")}) {
        const auto failed = finish(HttpRequest::get(address, Roomy));
        EXPECT_THAT(failed->error().toStdString(), testing::EndsWith("Error"));
        EXPECT_EQ(failed->status(), 0);
        EXPECT_EQ(failed->text(), "");
    }
}

TEST_F(Http, ATransferIsAbortedWhenTheRoutineHoldingItEnds) {
    // Accepts connections but never answers, so only the end of the routine can end the transfer.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Lifetime owner;
    // The test keeps no pointer to the request, so its life hangs on the routine.
    Routines::start(owner, HttpRequest::finished(
                               HttpRequest::get(QString("http://127.0.0.1:%1/").arg(silent.serverPort()), Roomy)));
    driver.until([&] { return silent.hasPendingConnections(); }, 3600);
    QTcpSocket* connection = silent.nextPendingConnection();

    // Ending the owner ends the routine, which lets go of the request. The server sees this as its
    // connection being closed.
    owner.endLifetime();
    driver.until([&] { return connection->state() == QTcpSocket::UnconnectedState; }, 3600);
}

TEST_F(Http, ABodyPastItsBoundStopsTheTransferAndFailsIt) {
    // Static, as the server may still be sending the endless body when the test's frame has gone.
    static constexpr std::size_t Piece = 1 << 16;
    static const std::string piece(Piece, 'x');
    // Whole bodies, announced or not, and one that goes on far longer than any bound.
    const QString url = serve([](const httplib::Request& request, httplib::Response& response) {
        const std::size_t size = std::stoul(request.get_param_value("size"));
        if (request.has_param("announced"))
            return response.set_content(std::string(size, 'x'), "text/plain");
        response.set_chunked_content_provider("text/plain", [size](std::size_t offset, httplib::DataSink& sink) {
            // The last piece is cut to what remains: for a size of 200001, three pieces of 65536
            // are followed by one of 3393.
            if (offset < size)
                return sink.write(piece.data(), std::min(Piece, size - offset));
            sink.done();
            return true;
        });
    });
    struct Case {
        QString query;
        qint64 bound;
        bool fits;
    };
    // A body of exactly the bound is still allowed and one byte more is not, whether the size is
    // known from the head or only shows as the chunks arrive.
    for (const auto& [query, bound, fits] : {Case{"size=1000&announced", 1000, true},
                                             {"size=1001&announced", 1000, false},
                                             {"size=200000", 200000, true},
                                             {"size=200001", 200000, false}}) {
        SCOPED_TRACE(query.toStdString());
        for (const auto& request :
             {HttpRequest::get(url + '?' + query, bound), HttpRequest::post(url + '?' + query, Form(), bound)}) {
            finish(request);
            EXPECT_EQ(request->error(), fits ? "" : HttpRequest::TooLarge);
            // A failed transfer hands out nothing of what it had read, not even the part within
            // the bound.
            EXPECT_EQ(request->bytes().size(), fits ? bound : 0);
        }
    }

    // The body would be 512 MiB and the bound is 4 MiB. Growth below 64 MiB shows that the rest
    // was not stored.
    const qint64 before = residentBytes();
    const auto endless = finish(HttpRequest::get(url + "?size=536870912", 4 << 20));
    EXPECT_EQ(endless->error(), HttpRequest::TooLarge);
    EXPECT_LT(residentBytes() - before, 64 << 20) << "the body is dropped as soon as it passes its bound";
}

// A sender faster than the game, or one that trickles, can make no shape of body pass its bound: each transfer fails as
// too large, and memory grows by little more than the bound, however often it is tried.
TEST_F(Http, AnEndlessBodyOfAnyShapeStopsAtItsBoundEveryTime) {
    constexpr int Runs = 20;
    constexpr qint64 Bound = 16 * MiB;
    using Shape = FloodServer::Shape;
    struct Case {
        const char* name;
        Shape shape;
        std::chrono::microseconds pause;
    };
    for (const auto& [name, shape, pause] : {Case{"chunked", Shape::Chunked, {}},
                                             {"gzip", Shape::Gzip, {}},
                                             {"announced", Shape::Announced, {}},
                                             {"unannounced", Shape::Unannounced, {}},
                                             {"slow chunked", Shape::Chunked, std::chrono::microseconds(100)}}) {
        SCOPED_TRACE(name);
        const FloodServer flood(shape, pause);
        const QString url = flood.url() + "/?q=1";
        qint64 worst = 0;
        for (int run = 0; run < Runs; ++run) {
            for (const bool posted : {false, true}) {
                const qint64 before = residentBytes();
                // The peak is reset for each transfer, as the higher peak of an earlier one would
                // otherwise be counted against this one.
                resetPeakResidentBytes();
                const auto request =
                    finish(posted ? HttpRequest::post(url, Form(), Bound) : HttpRequest::get(url, Bound));
                EXPECT_EQ(request->error(), HttpRequest::TooLarge) << (posted ? "post " : "get ") << run;
                worst = std::max(worst, peakResidentBytes() - before);
            }
        }
        std::cout << name << ": at most " << worst / MiB << " MiB above the resident memory over " << Runs
                  << " gets and posts" << std::endl;
        // The worst of the 40 transfers is judged and not their average, so a single one that
        // overshoots fails the shape.
        EXPECT_LT(worst, GrowthPerBound * Bound);
    }
}

namespace {

using Then = RawServer::Then;
using Answer = RawServer::Answer;

// A null location leaves the header out altogether, which makes a redirect that leads nowhere. An
// empty body still gets its length of 0.
QByteArray moved(const QByteArray& location, const QByteArray& body = {}) {
    return "HTTP/1.1 302 Found\r\n" + (location.isNull() ? QByteArray() : "Location: " + location + "\r\n") +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Waits in real time, as a server of the test's own moves only while the event loop runs.
HttpRequest::Ptr awaitReal(const HttpRequest::Ptr& request, std::chrono::milliseconds patience = 20s) {
    HttpRequest::awaitNewTransfers(patience);
    return request;
}

// Wraps a script with the addresses that redirects lead to: /moved and /hop/ with a number are
// answered here, and other targets go to the wrapped script. From /hop/2 the way is /hop/1 and
// then /hop/0, which answers.
RawServer::Script moves(RawServer::Script answer) {
    // Captured by value, as the returned script outlives this call.
    return [answer](const RawServer::Request& request) -> Answer {
        const QByteArray target = request.target();
        if (target == "/moved")
            return {RawServer::ok("moved")};
        // Each hop leads to the next lower one, and the last answers.
        if (target.startsWith("/hop/")) {
            const int left = target.sliced(5).toInt();
            return {left == 0 ? RawServer::ok("moved") : moved("/hop/" + QByteArray::number(left - 1))};
        }
        return answer(request);
    };
}

} // namespace

// Whatever a server says, a transfer succeeds only with a 2xx answer and its whole body, for gets and posts, over
// TCP and TLS alike; everything else is an error that the caller's failure path handles.
TEST_F(Http, OnlyATwoHundredWithItsWholeBodySucceeds) {
    // Without this certificate each case over TLS would fail in the handshake, and the errors
    // expected below would prove nothing about the answers.
    HttpRequest::setTrustedCertificates(RawServer::certificate());
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Each line short, and all of them past the bound of a head.
    const QByteArray line = "X: " + QByteArray(60, 'x') + "\r\n";
    // A line is 65 bytes, repeated until the head is about twice HeadLimit.
    const QByteArray manyLines = line.repeated(2 * HttpRequest::HeadLimit / line.size());
    // Interim answers each within the bound of a head, and all of them past it.
    const QByteArray hints =
        ("HTTP/1.1 103 Early Hints\r\n" + line.repeated(HttpRequest::HeadLimit * 3 / 8 / line.size()) + "\r\n")
            .repeated(3);
    // The body is five bytes, so 5 is the true length whatever else the headers claim.
    const auto withLengths = [](const QByteArray& lengths) {
        return "HTTP/1.1 200 OK\r\n" + lengths + "\r\n\r\nhello";
    };
    struct Case {
        const char* name;
        Answer answer;
        // The body of a success, for a get and for a post; null for an error.
        QByteArray got;
        QByteArray posted;
        bool overTls = true;    // the same over TLS, or an error there
        const char* error = {}; // when it is this error that matters
    };
    // A redirect is followed for a get and is an error for a post. Starting at /hop/4 makes five
    // moves, one from /case and four between hops, which is still followed; /hop/5 makes six and
    // fails. Without a length or chunks, the close is the only sign of the body's end: that is
    // enough over TCP but an error over TLS. Repeated lengths pass when they agree as numbers, as
    // 5 and 05 do.
    const Case cases[] = {
        {"a length", {RawServer::ok("hello")}, "hello", "hello"},
        {"chunks", {chunked + "3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n"}, "hello", "hello"},
        {"an interim answer first", {"HTTP/1.1 100 Continue\r\n\r\n" + RawServer::ok("hello")}, "hello", "hello"},
        {"no content", {"HTTP/1.1 204 No Content\r\n\r\n"}, "", ""},
        {"until the close", {"HTTP/1.1 200 OK\r\n\r\nhello", Then::Close}, "hello", "hello", false},

        {"not found", {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nlost"}, {}, {}},
        {"no reason", {"HTTP/1.1 500\r\nContent-Length: 0\r\n\r\n"}, {}, {}},
        {"a move, whose body would pass for an answer", {moved("/moved", R"({"err_ge":0})")}, "moved", {}},
        {"five moves", {moved("/hop/4")}, "moved", {}},
        {"six moves", {moved("/hop/5")}, {}, {}},
        {"a move to nowhere", {moved({})}, {}, {}},
        {"a move to another scheme", {moved("ftp://127.0.0.1/")}, {}, {}},
        {"short of its length", {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", Then::Close}, {}, {}},
        {"without the last chunk", {chunked + "5\r\nhello\r\n", Then::Close}, {}, {}},
        {"reset", {"HTTP/1.1 200 OK\r\n\r\nhello", Then::Reset}, {}, {}},
        {"a length and chunks",
         {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
         {},
         {}},
        {"a head of many lines", {"HTTP/1.1 200 OK\r\n" + manyLines + "\r\n"}, {}, {}, true, HttpRequest::TooLarge},
        {"interim heads of many lines", {hints + RawServer::ok("hello")}, {}, {}, true, HttpRequest::TooLarge},

        // A length that two readers could read two ways: the shorter reading would pass for the whole answer.
        {"a length given twice", {withLengths("Content-Length: 5\r\nContent-Length: 5")}, "hello", "hello"},
        {"a length listed twice", {withLengths("Content-Length: 5, 05")}, "hello", "hello"},
        {"two lengths", {withLengths("Content-Length: 9\r\nContent-Length: 5")}, {}, {}, true, "ProtocolFailure"},
        {"a list of lengths", {withLengths("Content-Length: 5, 9")}, {}, {}, true, "ProtocolFailure"},
        {"a length and a word", {withLengths("Content-Length: 1 NNN")}, {}, {}, true, "ProtocolFailure"},
        {"a signed length", {withLengths("Content-Length: +5")}, {}, {}},
        {"an empty length", {withLengths("Content-Length: 5\r\nContent-Length:")}, {}, {}},
    };
    // One script serves all the cases through this pointer, so it has to be set before each
    // request starts.
    const Case* current = nullptr;
    const auto script = moves([&](const RawServer::Request&) { return current->answer; });
    for (const auto transport : {RawServer::Transport::Tcp, RawServer::Transport::Tls}) {
        const RawServer server(script, transport);
        const bool secure = transport == RawServer::Transport::Tls;
        for (const Case& tried : cases) {
            current = &tried;
            for (const bool posted : {false, true}) {
                SCOPED_TRACE(std::string(tried.name) + (posted ? ", posted" : ", got") + (secure ? " over TLS" : ""));
                const QString url = server.url() + "/case";
                const auto request =
                    awaitReal(posted ? HttpRequest::post(url, Form(), Roomy) : HttpRequest::get(url, Roomy));
                ASSERT_TRUE(request->isDone());
                const QByteArray& expected = secure && !tried.overTls ? QByteArray()
                                             : posted                 ? tried.posted
                                                                      : tried.got;
                // Null stands for an error and empty for a success without a body, as with the 204
                // answer, so the check is isNull and not isEmpty.
                EXPECT_EQ(request->error().isEmpty(), !expected.isNull()) << request->error().toStdString();
                if (tried.error)
                    EXPECT_EQ(request->error(), tried.error);
                if (!expected.isNull())
                    EXPECT_EQ(request->bytes(), expected);
            }
        }
    }
}

TEST_F(Http, RedirectsKeepTheGamesHeadersWithTheOriginAddressedAndNeverGoToALessSafeScheme) {
    HttpRequest::setTrustedCertificates(RawServer::certificate());
    // Another port on the same machine is already another origin, which is enough for the headers
    // to be dropped.
    const RawServer elsewhere([](const RawServer::Request&) { return Answer{RawServer::ok("elsewhere")}; });
    // The target /away leads to the other origin, and the rest lead to /moved on this same server,
    // which the wrapper answers.
    const RawServer plain(moves([&](const RawServer::Request& request) {
        return Answer{moved(request.target() == "/away" ? elsewhere.url().toUtf8() + "/" : "/moved")};
    }));
    const RawServer secure(moves([&](const RawServer::Request&) { return Answer{moved(plain.url().toUtf8() + "/")}; }),
                           RawServer::Transport::Tls);
    const HttpHeaders headers{{"X-Game", "secret"}, {"Authorization", "Bearer secret"}};

    EXPECT_EQ(awaitReal(HttpRequest::get(plain.url() + "/here", Roomy, headers))->text(), "moved");
    // The last request seen here is the one for /moved, so the header has survived the redirect.
    EXPECT_EQ(plain.requests().last().header("X-Game"), "secret") << "the same origin";
    EXPECT_EQ(awaitReal(HttpRequest::get(plain.url() + "/away", Roomy, headers))->text(), "elsewhere");
    EXPECT_EQ(elsewhere.requests().last().header("X-Game"), "");
    EXPECT_EQ(elsewhere.requests().last().header("Authorization"), "");

    // Goes through /hop/3, /hop/2, /hop/1 and /hop/0, and the method is still HEAD at the last.
    const auto head = awaitReal(HttpRequest::head(plain.url() + "/hop/3"));
    EXPECT_EQ(head->error(), "");
    EXPECT_EQ(plain.requests().last().target(), "/hop/0");
    EXPECT_TRUE(plain.requests().last().head.startsWith("HEAD "));

    const qsizetype before = plain.requests().size();
    const auto downgraded = awaitReal(HttpRequest::get(secure.url() + "/", Roomy));
    // A redirect that is refused ends the transfer with the redirect's own status as its error.
    EXPECT_EQ(downgraded->error(), "302 Found");
    EXPECT_EQ(downgraded->status(), 302);
    EXPECT_EQ(plain.requests().size(), before) << "nothing went to http from https";
}

// Each of its deadlines ends a transfer, whatever part of it a server holds back.
TEST_F(Http, EveryTransferEndsWithinItsDeadline) {
    using namespace std::chrono;
    HttpRequest::setDeadlines({.connect = 1s, .stall = 1s, .whole = 2s});
    const RawServer silent([](const RawServer::Request&) { return Answer{{}, Then::Hold}; });
    // One byte every 20 ms makes 20 seconds for the body. That is too lively for a stall, so it is
    // the whole deadline of 2 seconds that ends it.
    const RawServer dripping([](const RawServer::Request&) {
        return Answer{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", Then::Keep, QByteArray(1000, 'x'), 20ms};
    });
    // The same silent port addressed as https: the client opens a handshake and nothing comes
    // back.
    QString tlsToSilence = silent.url();
    tlsToSilence.replace("http:", "https:");
    const struct {
        const char* name;
        QString url;
        milliseconds deadline;
    } cases[] = {
        {"a server that never answers", silent.url() + "/", 1s},
        {"a TLS handshake that never ends", tlsToSilence + "/", 1s},
        {"a body that drips", dripping.url() + "/", 2s}, // a head has none
    };
    const std::pair<const char*, std::function<HttpRequest::Ptr(const QString&)>> methods[] = {
        {"GET", [](const QString& url) { return HttpRequest::get(url, Roomy); }},
        {"HEAD", [](const QString& url) { return HttpRequest::head(url); }},
        {"POST", [](const QString& url) { return HttpRequest::post(url, Form(), Roomy); }},
    };
    for (const auto& [name, url, deadline] : cases) {
        for (const auto& [method, send] : methods) {
            // The head arrives at once and a HEAD request needs no more, so this pair would
            // succeed instead of running into a deadline.
            if (url.startsWith(dripping.url()) && method == std::string("HEAD"))
                continue;
            SCOPED_TRACE(std::string(name) + ", " + method);
            QElapsedTimer elapsed;
            elapsed.start();
            const auto request = awaitReal(send(url));
            EXPECT_EQ(request->error(), "TimeoutError");
            // The window runs from 50 ms before the deadline to 1 second past it. An earlier end
            // would mean that something other than this deadline stopped the transfer.
            EXPECT_GE(elapsed.elapsed(), deadline.count() - 50);
            EXPECT_LT(elapsed.elapsed(), deadline.count() + 1000);
        }
    }
}

// The whole deadline runs from the first address: redirects, each quicker than it, cannot make a transfer last longer.
TEST_F(Http, TheWholeDeadlineCoversEveryRedirect) {
    using namespace std::chrono;
    // The other two deadlines are longer than the whole one, so only that one can end this
    // transfer.
    HttpRequest::setDeadlines({.connect = 10s, .stall = 10s, .whole = 2s});
    // Each hop takes some 1.5 s, its body dripping, and leads to the next.
    const RawServer server([](const RawServer::Request& request) {
        // Cuts off the five characters of /hop/, which leaves the number of moves still to come.
        const int left = request.target().sliced(5).toInt();
        if (left == 0)
            return Answer{RawServer::ok("moved")};
        return Answer{"HTTP/1.1 302 Found\r\nLocation: /hop/" + QByteArray::number(left - 1) +
                          "\r\nConnection: close\r\nContent-Length: 15\r\n\r\n",
                      Then::Keep, QByteArray(15, 'x'), 100ms};
    });
    // Left to run, four hops of 1.5 seconds would take 6.
    const auto request = awaitReal(HttpRequest::get(server.url() + "/hop/4", Roomy));
    EXPECT_EQ(request->error(), "TimeoutError");
    // The second hop runs from about 1.5 to 3 seconds, so the deadline falls within it and the
    // third is not asked for.
    EXPECT_LE(server.requests().size(), 2);
}

// A stall is fewer bytes than one a second, whatever part of the exchange they belong to: a head that drips ends
// like a server that says nothing, and so does a post, once what it sent has gone.
TEST_F(Http, AStallEndsWithinItsTimeWhateverPartOfTheExchangeItIs) {
    using namespace std::chrono;
    constexpr seconds Stall{3};
    // With the whole deadline as far off as 60 seconds and the connection made at once, an end
    // near 3 seconds can only be the stall.
    HttpRequest::setDeadlines({.connect = 10s, .stall = Stall, .whole = 60s});
    const RawServer silent([](const RawServer::Request&) { return Answer{{}, Then::Hold}; });
    // One byte every 2 seconds is half a byte a second. The gap is shorter than the stall time, so
    // a timer that each byte restarted would not run out here.
    const RawServer dripping([](const RawServer::Request&) {
        return Answer{{}, Then::Keep, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 2s};
    });
    const auto timed = [](const HttpRequest::Ptr& request) {
        QElapsedTimer elapsed;
        elapsed.start();
        awaitReal(request, 60s);
        EXPECT_EQ(request->error(), "TimeoutError");
        return elapsed.elapsed();
    };
    // A get from a server that never answers is the control.
    const qint64 control = timed(HttpRequest::get(silent.url() + "/", Roomy));
    EXPECT_GE(control, duration_cast<milliseconds>(Stall).count() - 50);
    Form form;
    form.addField("dde", QString(100'000, 'x'));
    // Functions and not requests: a request made here would have its deadlines running while the
    // cases before it are waited for.
    const struct {
        const char* name;
        std::function<HttpRequest::Ptr()> send;
    } cases[] = {
        {"a post that the server never answers", [&] { return HttpRequest::post(silent.url() + "/", form, Roomy); }},
        {"a head that drips", [&] { return HttpRequest::get(dripping.url() + "/", Roomy); }},
        {"a head that drips, posted", [&] { return HttpRequest::post(dripping.url() + "/", form, Roomy); }},
    };
    for (const auto& [name, send] : cases) {
        SCOPED_TRACE(name);
        const qint64 elapsed = timed(send());
        EXPECT_GE(elapsed, duration_cast<milliseconds>(Stall).count() - 50);
        // The margin over the control is a third of the stall time, here 1 second, so a delay
        // common to both does not count against the case.
        EXPECT_LT(elapsed, control + duration_cast<milliseconds>(Stall).count() / 3) << "control " << control;
    }
}

// However many transfers the game starts at once, a server gets a few connections from it, as from a browser, and no
// more than a server's queue can take; and a post never waits behind downloads.
TEST_F(Http, ManyTransfersAtOnceShareAFewConnectionsAndPostsGoApart) {
    constexpr int Many = 1000;
    const RawServer server([](const RawServer::Request& request) {
        return request.target() == "/held" ? Answer{{}, Then::Hold} : Answer{RawServer::ok("hello")};
    });
    // Gets and posts alternate, 500 of each. The vector keeps the requests alive, since one that
    // nothing holds any longer is aborted.
    std::vector<HttpRequest::Ptr> requests;
    for (int each = 0; each < Many; ++each)
        requests.push_back(each % 2 == 0 ? HttpRequest::get(server.url() + "/", Roomy)
                                         : HttpRequest::post(server.url() + "/", Form(), Roomy));
    driver.until([&] { return std::ranges::all_of(requests, &HttpRequest::isDone); }, 3600);
    EXPECT_EQ(std::ranges::count_if(requests, [](const auto& request) { return request->error().isEmpty(); }), Many);
    std::cout << Many << " transfers at once opened " << server.connections() << " connections" << std::endl;
    EXPECT_LE(server.connections(), 2 * CurlLoop::PerHost) << "as many for posts as for downloads";

    // Twice as many gets as one host is given connections: those that have one do not finish, and
    // the others wait behind them. That the post still gets through shows that posts have
    // connections of their own.
    std::vector<HttpRequest::Ptr> held;
    for (int each = 0; each < 2 * CurlLoop::PerHost; ++each)
        held.push_back(HttpRequest::get(server.url() + "/held", Roomy));
    const auto post = HttpRequest::post(server.url() + "/", Form(), Roomy);
    driver.until([&] { return post->isDone(); }, 3600);
    EXPECT_EQ(post->text(), "hello");
    EXPECT_TRUE(std::ranges::none_of(held, &HttpRequest::isDone));
}

// The local server's queue holds far fewer than this.
TEST_F(Http, AThousandTransfersAtOnceToTheLocalServerAllSucceed) {
    LocalServer server(folder.filePath("server"));
    server.start();
    std::vector<HttpRequest::Ptr> requests;
    Form form;
    form.addField("dde", "{}");
    for (int each = 0; each < 1000; ++each)
        requests.push_back(
            each % 2 == 0 ? HttpRequest::get(server.url() + "/graph/100000000000001/picture/?redirect=false", Roomy)
                          : HttpRequest::post(server.url() + "/serveur/serveur.php", form, Roomy));
    driver.until([&] { return std::ranges::all_of(requests, &HttpRequest::isDone); }, 3600);
    // Counted by their text, so that a failure shows which errors came and how often.
    std::map<std::string, int> errors;
    for (const auto& request : requests)
        if (!request->error().isEmpty())
            ++errors[request->error().toStdString()];
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Connections are kept for the next transfer, but only so many of them, however many were open at once.
TEST_F(Http, OnlyAFewIdleConnectionsAreKept) {
    std::vector<std::unique_ptr<RawServer>> servers;
    std::vector<HttpRequest::Ptr> requests;
    // Each transfer has a server of its own and so cannot share a connection with another. Three
    // times KeptIdle are opened, and at least two thirds of them have to be closed afterwards.
    for (int each = 0; each < 3 * CurlLoop::KeptIdle; ++each) {
        servers.push_back(
            std::make_unique<RawServer>([](const RawServer::Request&) { return Answer{RawServer::ok("hello")}; }));
        requests.push_back(HttpRequest::get(servers.back()->url() + "/", Roomy));
    }
    driver.until([&] { return std::ranges::all_of(requests, &HttpRequest::isDone); }, 3600);
    EXPECT_TRUE(std::ranges::all_of(requests, [](const auto& request) { return request->text() == "hello"; }));
    const auto open = [&] {
        return std::accumulate(servers.begin(), servers.end(), 0,
                               [](int count, const auto& server) { return count + server->openConnections(); });
    };
    // The closed ones are seen once the event loop has read their end.
    driver.until([&] { return open() <= CurlLoop::KeptIdle; }, 5);
    std::cout << open() << " of " << servers.size() << " connections kept" << std::endl;
    // Keeping none at all would also satisfy the limit above, so the lower end is checked too.
    EXPECT_GT(open(), 0) << "some are kept";
}

// One connection serves every transfer to a server that keeps it, and one that the server dropped in the meantime
// costs no error: the transfer goes again on a new one.
TEST_F(Http, ConnectionsAreKeptAndOneThatTheServerDroppedIsReplaced) {
    HttpRequest::setTrustedCertificates(RawServer::certificate());
    const struct {
        const char* name;
        RawServer::Script script;
        int connections;
    } cases[] = {
        {"kept", [](const RawServer::Request&) { return Answer{RawServer::ok("hello")}; }, 1},
        {"dropped when idle",
         [](const RawServer::Request& request) {
             // Requests on a connection are counted from 0, so number 4 is the fifth. The
             // connection closes after it, and the remaining five posts fit on a second one.
             return Answer{RawServer::ok("hello"), request.onConnection == 4 ? Then::Close : Then::Keep};
         },
         2},
        {"dropped as the next request comes",
         [](const RawServer::Request& request) {
             // The sixth request on the first connection gets no answer, only a close. It is sent
             // again on a second connection, which the later posts then share.
             return request.onConnection == 5 && request.connection == 0 ? Answer{{}, Then::Close}
                                                                         : Answer{RawServer::ok("hello")};
         },
         2},
    };
    for (const auto& [name, script, connections] : cases) {
        for (const auto transport : {RawServer::Transport::Tcp, RawServer::Transport::Tls}) {
            SCOPED_TRACE(std::string(name) + (transport == RawServer::Transport::Tls ? " over TLS" : ""));
            const RawServer server(script, transport);
            for (int post = 0; post < 10; ++post) {
                Form form;
                form.addField("idt", QString::number(post));
                const auto request = awaitReal(HttpRequest::post(server.url() + "/", form, Roomy));
                EXPECT_EQ(request->error(), "") << post;
            }
            EXPECT_EQ(server.connections(), connections);
            // A post the server dropped goes again as it was, with the same idt, which the local server answers
            // from what it kept.
            QByteArrayList bodies;
            // A post that was sent again can appear twice in a row with the same body. Equal
            // neighbours count once, which leaves ten bodies for ten posts.
            for (const RawServer::Request& request : server.requests())
                if (bodies.isEmpty() || bodies.last() != request.body)
                    bodies << request.body;
            EXPECT_EQ(bodies.size(), 10);
            EXPECT_EQ(bodies.last(), "idt=9");
        }
    }
}

// A larger post goes at once, without waiting for an interim answer that few servers give.
TEST_F(Http, ALargePostGoesWithoutWaitingForLeave) {
    const RawServer server([](const RawServer::Request& request) {
        return Answer{RawServer::ok(QByteArray::number(request.body.size()))};
    });
    Form form;
    // These 2 MiB are more than Roomy, which bounds only the answer and not what is sent.
    form.addField("dde", QString(2 << 20, 'x'));
    QElapsedTimer elapsed;
    elapsed.start();
    const auto request = awaitReal(HttpRequest::post(server.url() + "/", form, Roomy));
    // 2097152 characters and the 4 of dde= make 2097156.
    EXPECT_EQ(request->text(), QString::number((2 << 20) + 4));
    EXPECT_EQ(server.requests().last().header("Expect"), "");
    // By default libcurl waits up to a second for the interim answer before it sends such a body,
    // so staying below 500 ms rules that wait out.
    EXPECT_LT(elapsed.elapsed(), 500);
}

TEST_F(Http, AnHttpsAnswerIsReadFromATrustedServerAndRefusedFromAnyOther) {
    const RawServer server([](const RawServer::Request&) { return Answer{RawServer::ok("hello")}; },
                           RawServer::Transport::Tls);

    // With no certificate to accept, the handshake fails before any HTTP is exchanged, hence the
    // empty text.
    HttpRequest::setTrustedCertificates({});
    const auto untrusted = awaitReal(HttpRequest::get(server.url() + "/", Roomy));
    EXPECT_EQ(untrusted->error(), "SslHandshakeFailedError");
    EXPECT_EQ(untrusted->text(), "");

    // The server and the address are the same as before: the new setting applies to the next
    // request, and the earlier refusal leaves no trace.
    HttpRequest::setTrustedCertificates(RawServer::certificate());
    const auto trusted = awaitReal(HttpRequest::get(server.url() + "/", Roomy));
    EXPECT_EQ(trusted->error(), "");
    EXPECT_EQ(trusted->status(), 200);
    EXPECT_EQ(trusted->text(), "hello");
}

#include "support/stage_test.h"

#include "platform/http/http_request.h"
#include "support/flood_server.h"
#include "support/loopback_server.h"
#include "support/memory.h"
#include "support/paths.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

class Http : public StageTest {
protected:
    // Serves one handler, for gets and posts, and returns its address.
    QString serve(const httplib::Server::Handler& handler) {
        return _server.emplace([&](httplib::Server& http) { http.Get("/", handler).Post("/", handler); }).url() + '/';
    }

    HttpRequest::Ptr finish(const HttpRequest::Ptr& request) {
        driver.until([&] { return request->isDone(); }, 3600);
        return request;
    }

private:
    std::optional<LoopbackServer> _server;
};

const QString Awkward = "a+b %41 100% x&y=z é😀\n";
constexpr qint64 Roomy = 1 << 20;

constexpr qint64 MiB = 1 << 20;

} // namespace

TEST_F(Http, AFormArrivesIntactAndInOrder) {
    const QString url = serve([](const httplib::Request& request, httplib::Response& response) {
        response.body = request.body.substr(0, 4) + request.get_param_value("a=");
    });
    Form form;
    form.addField("z", "old");
    form.addField("a=", Awkward);
    form.setField("z", "1");
    EXPECT_EQ(finish(HttpRequest::post(url, form, Roomy))->text(), "z=1&" + Awkward);
}

TEST_F(Http, AFileMakesTheFormMultipart) {
    const QString url = serve([](const httplib::Request& request, httplib::Response& response) {
        const auto file = request.get_file_value("shot");
        response.body = request.get_file_value("note").content + file.filename + file.content_type + file.content;
    });
    const QByteArray contents("\0\r\n--\xff", 6);
    Form form;
    form.addField("note", Awkward);
    form.addFile("shot", contents, "a.png", "image/png");
    EXPECT_EQ(finish(HttpRequest::post(url, form, Roomy))->bytes(), Awkward.toUtf8() + "a.pngimage/png" + contents);
}

TEST_F(Http, ErrorsCarryTheStatusAndNeverTheAddress) {
    const QString url = serve([](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    const auto missing = finish(HttpRequest::head(url + "?token=secret"));
    EXPECT_EQ(missing->error(), "404 Not Found");
    EXPECT_EQ(missing->responseHeaders().value("STATUS"), "HTTP/1.1 404 Not Found");

    for (const QString& address : {QString("http://127.0.0.1:1/?token=secret"), "file://" + sourcePath(".gitignore")}) {
        const auto failed = finish(HttpRequest::get(address, Roomy));
        EXPECT_THAT(failed->error().toStdString(), testing::EndsWith("Error"));
        EXPECT_EQ(failed->status(), 0);
        EXPECT_EQ(failed->text(), "");
    }
}

TEST_F(Http, ATransferIsAbortedWhenTheRoutineHoldingItEnds) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Lifetime owner;
    Routines::start(owner, HttpRequest::finished(
                               HttpRequest::get(QString("http://127.0.0.1:%1/").arg(silent.serverPort()), Roomy)));
    driver.until([&] { return silent.hasPendingConnections(); }, 3600);
    QTcpSocket* connection = silent.nextPendingConnection();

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
    for (const auto& [query, bound, fits] : {Case{"size=1000&announced", 1000, true},
                                             {"size=1001&announced", 1000, false},
                                             {"size=200000", 200000, true},
                                             {"size=200001", 200000, false}}) {
        SCOPED_TRACE(query.toStdString());
        for (const auto& request :
             {HttpRequest::get(url + '?' + query, bound), HttpRequest::post(url + '?' + query, Form(), bound)}) {
            finish(request);
            EXPECT_EQ(request->error(), fits ? "" : HttpRequest::TooLarge);
            EXPECT_EQ(request->bytes().size(), fits ? bound : 0);
        }
    }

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
                resetPeakResidentBytes();
                const auto request =
                    finish(posted ? HttpRequest::post(url, Form(), Bound) : HttpRequest::get(url, Bound));
                EXPECT_EQ(request->error(), HttpRequest::TooLarge) << (posted ? "post " : "get ") << run;
                worst = std::max(worst, peakResidentBytes() - before);
            }
        }
        std::cout << name << ": at most " << worst / MiB << " MiB above the resident memory over " << Runs
                  << " gets and posts" << std::endl;
        EXPECT_LT(worst, GrowthPerBound * Bound);
    }
}

namespace {

// A certificate for 127.0.0.1 made for one test, and a TLS server that answers every request with "hello".
class TlsServer {
public:
    TlsServer() {
        const QString key = _folder.filePath("key.pem");
        const QString certificate = _folder.filePath("certificate.pem");
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            ADD_FAILURE() << "openssl made no certificate: " << openssl.readAllStandardError().toStdString();
        QFile keyFile(key);
        QFile certificateFile(certificate);
        if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
            return;
        _certificate = QSslCertificate(&certificateFile);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(_certificate);
        configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        _server.setSslConfiguration(configuration);
        QObject::connect(&_server, &QSslServer::pendingConnectionAvailable, &_server, [this] { answer(); });
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    }

    QString url() const { return QString("https://127.0.0.1:%1/").arg(_server.serverPort()); }
    const QSslCertificate& certificate() const { return _certificate; }

private:
    void answer() {
        while (QTcpSocket* connection = _server.nextPendingConnection())
            QObject::connect(connection, &QTcpSocket::readyRead, connection, [connection] {
                if (!connection->readAll().contains("\r\n\r\n"))
                    return;
                connection->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
                connection->disconnectFromHost();
            });
    }

    QTemporaryDir _folder;
    QSslCertificate _certificate;
    QSslServer _server;
};

} // namespace

TEST_F(Http, AnHttpsAnswerIsReadFromATrustedServerAndRefusedFromAnyOther) {
    TlsServer server;
    const QSslConfiguration system = QSslConfiguration::defaultConfiguration();

    const auto untrusted = finish(HttpRequest::get(server.url(), Roomy));
    EXPECT_EQ(untrusted->error(), "SslHandshakeFailedError");
    EXPECT_EQ(untrusted->text(), "");

    QSslConfiguration trusting = system;
    trusting.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto trusted = finish(HttpRequest::get(server.url(), Roomy));
    QSslConfiguration::setDefaultConfiguration(system);
    EXPECT_EQ(trusted->error(), "");
    EXPECT_EQ(trusted->status(), 200);
    EXPECT_EQ(trusted->text(), "hello");
}

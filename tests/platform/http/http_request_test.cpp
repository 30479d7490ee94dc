#include "support/stage_test.h"

#include "platform/http/http_request.h"
#include "support/loopback_server.h"
#include "support/paths.h"

#include <QTcpServer>
#include <QTcpSocket>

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

} // namespace

TEST_F(Http, AFormArrivesIntactAndInOrder) {
    const QString url = serve([](const httplib::Request& request, httplib::Response& response) {
        response.body = request.body.substr(0, 4) + request.get_param_value("a=");
    });
    Form form;
    form.addField("z", "old");
    form.addField("a=", Awkward);
    form.setField("z", "1");
    EXPECT_EQ(finish(HttpRequest::post(url, form))->text(), "z=1&" + Awkward);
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
    EXPECT_EQ(finish(HttpRequest::post(url, form))->bytes(), Awkward.toUtf8() + "a.pngimage/png" + contents);
}

TEST_F(Http, ErrorsCarryTheStatusAndNeverTheAddress) {
    const QString url = serve([](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    const auto missing = finish(HttpRequest::head(url + "?token=secret"));
    EXPECT_EQ(missing->error(), "404 Not Found");
    EXPECT_EQ(missing->responseHeaders().value("STATUS"), "HTTP/1.1 404 Not Found");

    for (const QString& address : {QString("http://127.0.0.1:1/?token=secret"), "file://" + sourcePath(".gitignore")}) {
        const auto failed = finish(HttpRequest::get(address));
        EXPECT_THAT(failed->error().toStdString(), testing::EndsWith("Error"));
        EXPECT_EQ(failed->status(), 0);
        EXPECT_EQ(failed->text(), "");
    }
}

TEST_F(Http, ATransferIsAbortedWhenTheRoutineHoldingItEnds) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Lifetime owner;
    Routines::start(owner,
                    HttpRequest::finished(HttpRequest::get(QString("http://127.0.0.1:%1/").arg(silent.serverPort()))));
    driver.until([&] { return silent.hasPendingConnections(); }, 3600);
    QTcpSocket* connection = silent.nextPendingConnection();

    owner.endLifetime();
    driver.until([&] { return connection->state() == QTcpSocket::UnconnectedState; }, 3600);
}

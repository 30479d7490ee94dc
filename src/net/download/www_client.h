#pragma once

#include "net/transfer_limits.h"
#include "platform/http/http_request.h"

// One HTTP attempt: a GET, or a form post once data was added. It runs for as long as its host does.
class WWWClient {
public:
    using FinishedDelegate = std::function<void(const HttpRequest& response)>;

    WWWClient(Owner host, QString url) : _host(std::move(host)), _url(std::move(url)) {}

    // Set these before Request().
    HttpHeaders Headers;
    // In seconds of game time; there is none unless it is above 0.
    float Timeout = -1;
    // The most that the answer may bring; a text unless told otherwise.
    qint64 MaxBytes = TransferLimit::Text;
    FinishedDelegate OnDone;
    FinishedDelegate OnFail;
    // Called in place of the other two after a time-out or Dispose(). Without it a time-out calls OnFail.
    Action OnDisposed;

    void AddHeader(const QString& name, const QString& value) { Headers.insert(name, value); }
    void AddData(const QString& fieldName, const QString& value) { _form.addField(fieldName, value); }
    void AddBinaryData(const QString& fieldName, const QByteArray& contents, const QString& fileName = {},
                       const QString& mimeType = {}) {
        _form.addFile(fieldName, contents, fileName, mimeType);
    }

    // The attempt goes on when this object is dropped.
    void Request();
    void Dispose();
    void Fail() const;

private:
    struct Attempt {
        HttpRequest::Ptr request;
        bool disposed = false;
    };

    static Routine watch(WWWClient client);

    Owner _host;
    QString _url;
    Form _form;
    std::shared_ptr<Attempt> _attempt;
};

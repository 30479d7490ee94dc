#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

// Reads one HTTP/1.1 response as its bytes arrive, in whatever pieces. It never holds more than a head of `HeadLimit`
// bytes and a body of the bound it was given, whatever the framing: a body announced too large, a chunk announced
// too large or a body that simply goes on is refused at the first byte past the bound. Content codings are left as
// they came: the game asks for none.
class ResponseReader {
public:
    enum class State {
        Reading,
        Done,
        TooLarge,
        Malformed,
        CutShort, // the connection closed before the end of the response
    };
    using Header = std::pair<QByteArray, QByteArray>;

    // The status line, the header lines and the trailer lines together.
    static constexpr qsizetype HeadLimit = 64 << 10;
    // A chunk's size line, extensions included.
    static constexpr qsizetype ChunkLineLimit = 1 << 10;

    // A response to a HEAD request has no body, whatever its head says.
    ResponseReader(qint64 maxBody, bool bodiless);

    State read(QByteArrayView data);
    // The peer closed the connection: that ends a body that has no length.
    State close();

    State state() const { return _state; }
    int status() const { return _status; }
    const QByteArray& reason() const { return _reason; }
    const QList<Header>& headers() const { return _headers; }
    QByteArray takeBody() { return std::exchange(_body, {}); }

private:
    enum class Part { StatusLine, Header, ChunkSize, ChunkData, ChunkEnd, Trailer, Data, UntilClose };

    bool readsLines() const;
    // Takes what belongs to the current line; true once the line is whole.
    bool gatherLine(QByteArrayView& data);
    void line(QByteArrayView text);
    void statusLine(QByteArrayView text);
    void header(QByteArrayView text);
    void headEnded();
    void chunkSize(QByteArrayView text);
    void body(QByteArrayView& data);
    // What the body may still grow by.
    qint64 room() const { return _maxBody - _body.size(); }
    QList<QByteArray> values(QByteArrayView name) const;
    void end(State state) { _state = state; }

    qint64 _maxBody;
    bool _bodiless;
    State _state = State::Reading;
    Part _part = Part::StatusLine;
    QByteArray _line;
    qsizetype _headBytes = 0;
    int _status = 0;
    QByteArray _reason;
    QList<Header> _headers;
    qint64 _remaining = 0; // of the body or of the chunk
    QByteArray _body;
};

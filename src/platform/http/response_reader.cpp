/*
 * Reads an HTTP/1.x answer from pieces of any size. read() either gathers a line or takes body
 * bytes, as _part says; each whole line moves _part on, and the end of the head decides how the
 * body is framed. Once the state is no longer Reading, further data is ignored. The owner must
 * call close() when the connection ends, since a body without a length is complete only then.
 */
#include "platform/http/response_reader.h"

namespace {

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// A whole number of those digits only, no sign or space; -1 otherwise or past `most`.
qint64 number(QByteArrayView digits, int base, qint64 most) {
    if (digits.isEmpty())
        return -1;
    qint64 value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9'                 ? c - '0'
                          : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                               : -1;
        // Tested before multiplying, so the value cannot overflow: with a most of 999, 99 followed
        // by 9 still passes, as (999 - 9) / 10 is 99.
        if (digit < 0 || value > (most - digit) / base)
            return -1;
        value = value * base + digit;
    }
    return value;
}

// The ceiling for announced sizes: a larger one counts as malformed, not as too large.
constexpr qint64 Unreadable = std::numeric_limits<qint64>::max() / 16;

} // namespace

ResponseReader::ResponseReader(qint64 maxBody, bool bodiless)
    : _maxBody(std::max<qint64>(maxBody, 0)), _bodiless(bodiless) {}

ResponseReader::State ResponseReader::read(QByteArrayView data) {
    while (_state == State::Reading && !data.isEmpty()) {
        if (!readsLines())
            body(data);
        else if (gatherLine(data))
            line(std::exchange(_line, {}));
    }
    return _state;
}

ResponseReader::State ResponseReader::close() {
    if (_state == State::Reading)
        end(_part == Part::UntilClose ? State::Done : State::CutShort);
    return _state;
}

bool ResponseReader::readsLines() const {
    return _part != Part::ChunkData && _part != Part::Data && _part != Part::UntilClose;
}

bool ResponseReader::gatherLine(QByteArrayView& data) {
    const qsizetype newline = data.indexOf('\n');
    const qsizetype taken = newline < 0 ? data.size() : newline + 1;
    const bool inHead = _part != Part::ChunkSize && _part != Part::ChunkEnd;
    // Unfinished lines count too, so a line that never ends still meets the limit. Interim heads
    // and trailers add to the same count.
    if (inHead)
        _headBytes += taken;
    if (_headBytes > HeadLimit) {
        end(State::TooLarge);
        return false;
    }
    // Chunk framing is bounded line by line instead, so a body of many chunks does not use up the
    // head's allowance.
    if (!inHead && _line.size() + taken > ChunkLineLimit) {
        end(State::Malformed);
        return false;
    }
    _line += data.first(taken);
    data = data.sliced(taken);
    if (newline < 0)
        return false;
    // Tested on the gathered line, as "\r" and "\n" may come in separate reads. A bare "\n" ends a
    // line too.
    _line.chop(_line.endsWith("\r\n") ? 2 : 1);
    return true;
}

void ResponseReader::line(QByteArrayView text) {
    switch (_part) {
    case Part::StatusLine:
        return statusLine(text);
    case Part::Header:
        return text.isEmpty() ? headEnded() : header(text);
    case Part::ChunkSize:
        return chunkSize(text);
    case Part::ChunkEnd:
        // Chunk data longer than its announced size shows up here as a line that is not empty.
        if (!text.isEmpty())
            return end(State::Malformed);
        _part = Part::ChunkSize;
        return;
    // Trailer fields are dropped; the empty line after them completes the body.
    case Part::Trailer:
        if (text.isEmpty())
            end(State::Done);
        return;
    case Part::ChunkData:
    case Part::Data:
    case Part::UntilClose:
        return;
    }
}

void ResponseReader::statusLine(QByteArrayView text) {
    // "HTTP/1.1 200 OK"; the reason phrase may be missing.
    if (!text.startsWith("HTTP/1.") || text.size() < 12 || text[8] != ' ' || (text.size() > 12 && text[12] != ' '))
        return end(State::Malformed);
    _status = int(number(text.sliced(9, 3), 10, 999));
    // Also catches the -1 that number() gives for a code such as "2x0".
    if (_status < 100)
        return end(State::Malformed);
    _reason = trimmed(text.sliced(12)).toByteArray();
    _part = Part::Header;
}

void ResponseReader::header(QByteArrayView text) {
    const qsizetype colon = text.indexOf(':');
    // A folded line, or a space before the colon, reads differently from one reader to the next.
    if (colon <= 0 || text.front() == ' ' || text.front() == '\t' || text[colon - 1] == ' ' || text[colon - 1] == '\t')
        return end(State::Malformed);
    // Copied, because the text is a view of a line that read() discards after this call.
    _headers.append({text.first(colon).toByteArray(), trimmed(text.sliced(colon + 1)).toByteArray()});
}

// "5, 5" on one line and two lines of "5" give the same list. An empty value still gives one empty
// item, so it is not mistaken for a missing header.
QList<QByteArray> ResponseReader::values(QByteArrayView name) const {
    QList<QByteArray> found;
    for (const auto& [key, value] : _headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            for (const QByteArray& item : value.split(','))
                found.append(trimmed(item).toByteArray().toLower());
    return found;
}

void ResponseReader::headEnded() {
    // Interim answers come before the real one.
    if (_status < 200 && _status != 101) {
        _headers.clear();
        _part = Part::StatusLine;
        return;
    }
    if (_status == 101)
        return end(State::Malformed);
    // Decided before the framing headers are looked at: an answer to a HEAD may give a length with
    // no body behind it.
    if (_bodiless || _status == 204 || _status == 304)
        return end(State::Done);

    const QList<QByteArray> codings = values("Transfer-Encoding");
    if (!codings.isEmpty()) {
        // "gzip, chunked" makes two items and is refused.
        if (codings.size() != 1 || codings.front() != "chunked")
            return end(State::Malformed);
        _part = Part::ChunkSize;
        return;
    }
    const QList<QByteArray> lengths = values("Content-Length");
    if (lengths.isEmpty()) {
        _part = Part::UntilClose;
        return;
    }
    // Repeated lengths must match as text: "5, 5" passes, "5, 05" does not.
    if (lengths.count(lengths.front()) != lengths.size())
        return end(State::Malformed);
    const qint64 length = number(lengths.front(), 10, Unreadable);
    if (length < 0)
        return end(State::Malformed);
    if (length > room())
        return end(State::TooLarge);
    _remaining = length;
    _part = Part::Data;
    // No further byte may come to complete an empty body, and close() would then call it cut
    // short.
    if (length == 0)
        end(State::Done);
}

void ResponseReader::chunkSize(QByteArrayView text) {
    const qsizetype extension = text.indexOf(';');
    // "1A;x=1" is a size of 26; the extension is ignored.
    const qint64 size = number(trimmed(extension < 0 ? text : text.first(extension)), 16, Unreadable);
    if (size < 0)
        return end(State::Malformed);
    if (size > room())
        return end(State::TooLarge);
    _remaining = size;
    _part = size == 0 ? Part::Trailer : Part::ChunkData;
}

void ResponseReader::body(QByteArrayView& data) {
    // Takes no more than the current part: with 5 bytes remaining and 8 at hand, 3 stay in data
    // for read() to go on with.
    const qint64 taken = _part == Part::UntilClose ? data.size() : std::min<qint64>(data.size(), _remaining);
    if (taken > room())
        return end(State::TooLarge);
    // Grown as a list would be, but never past the bound.
    if (_body.size() + taken > _body.capacity())
        _body.reserve(std::min(_maxBody, std::max(2 * _body.capacity(), _body.size() + taken)));
    _body += data.first(taken);
    data = data.sliced(taken);
    if (_part == Part::UntilClose)
        return;
    _remaining -= taken;
    if (_remaining > 0)
        return;
    // A chunk is followed by its own line end, while a body of known length is complete with its
    // last byte.
    if (_part == Part::ChunkData)
        _part = Part::ChunkEnd;
    else
        end(State::Done);
}

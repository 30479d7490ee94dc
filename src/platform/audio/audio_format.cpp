#include "platform/audio/audio_format.h"

#include <QtEndian>

#include <array>

namespace {

quint32 bigEndian32(QByteArrayView data, qsizetype at) {
    return qFromBigEndian<quint32>(data.data() + at);
}

// Ogg: a page header holds the position, in samples, of the last sample that ends on it; the first packet holds the
// sample rate.
std::optional<AudioFormat> oggVorbis(QByteArrayView data) {
    constexpr qsizetype PageHeader = 27;
    if (!data.startsWith("OggS") || data.size() < PageHeader + 1)
        return {};
    const qsizetype firstPacket = PageHeader + quint8(data[26]);
    if (data.size() < firstPacket + 16 || data.sliced(firstPacket, 7) != QByteArrayView("\x01vorbis", 7))
        return {};
    const quint32 rate = qFromLittleEndian<quint32>(data.data() + firstPacket + 12);
    const quint32 serial = qFromLittleEndian<quint32>(data.data() + 14);
    for (qsizetype page = data.lastIndexOf("OggS"); page > 0; page = data.first(page).lastIndexOf("OggS")) {
        if (page + PageHeader > data.size() || qFromLittleEndian<quint32>(data.data() + page + 14) != serial)
            continue;
        const qint64 samples = qFromLittleEndian<qint64>(data.data() + page + 6);
        if (samples > 0 && rate > 0)
            return AudioFormat{AudioFormat::Kind::OggVorbis, double(samples) / rate};
    }
    return {};
}

// MPEG audio layer III: frames follow one another, each with a header that gives its size.
struct Mp3Frame {
    qsizetype size;
    double seconds;
    // A first frame may carry a tag about the stream instead of sound, and say how much silence the encoder added at
    // both ends, which decoders leave out.
    bool isTag;
    double padding;
};

// The samples that the encoder added, from the extension that follows the tag's optional fields.
int encoderPadding(QByteArrayView data, qsizetype tagAt) {
    if (tagAt + 8 > data.size())
        return 0;
    const quint32 fields = bigEndian32(data, tagAt + 4);
    const qsizetype extension =
        tagAt + 8 + (fields & 1 ? 4 : 0) + (fields & 2 ? 4 : 0) + (fields & 4 ? 100 : 0) + (fields & 8 ? 4 : 0);
    constexpr qsizetype Delays = 21;
    if (extension + Delays + 3 > data.size() || !data.sliced(extension).startsWith("LAME"))
        return 0;
    const quint32 delays = bigEndian32(data, extension + Delays - 1) & 0xFFFFFF;
    return int(delays >> 12) + int(delays & 0xFFF);
}

std::optional<Mp3Frame> mp3Frame(QByteArrayView data, qsizetype at) {
    // Kbit/s by index, for MPEG-1, then for MPEG-2 and 2.5.
    static constexpr std::array<std::array<int, 15>, 2> Bitrates{{
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    }};
    static constexpr std::array<int, 3> Mpeg1Rates{44100, 48000, 32000};
    if (at + 4 > data.size())
        return {};
    const quint32 header = bigEndian32(data, at);
    const int version = (header >> 19) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (header >> 17) & 3;   // 1: III
    const int bitrateIndex = (header >> 12) & 15;
    const int rateIndex = (header >> 10) & 3;
    if ((header & 0xFFE00000) != 0xFFE00000 || version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3)
        return {};
    const bool mpeg1 = version == 3;
    const int rate = Mpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitrate = Bitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
    const int samples = mpeg1 ? 1152 : 576;
    const qsizetype size = samples / 8 * bitrate / rate + ((header >> 9) & 1);
    const bool mono = ((header >> 6) & 3) == 3;
    const qsizetype tagAt = at + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    const QByteArrayView tag = tagAt + 4 <= data.size() ? data.sliced(tagAt, 4) : QByteArrayView();
    const bool isTag = tag == "Xing" || tag == "Info";
    return Mp3Frame{size, double(samples) / rate, isTag, isTag ? double(encoderPadding(data, tagAt)) / rate : 0};
}

std::optional<AudioFormat> mp3(QByteArrayView data) {
    qsizetype at = 0;
    if (data.startsWith("ID3") && data.size() >= 10) {
        const quint32 size = bigEndian32(data, 6);
        if (size & 0x80808080)
            return {};
        // Seven bits a byte, so that no byte of the size looks like the start of a frame.
        at = 10 + ((size >> 3) & 0xFE00000) + ((size >> 2) & 0x1FC000) + ((size >> 1) & 0x3F80) + (size & 0x7F);
        if (data[5] & 0x10)
            at += 10;
    }
    double length = 0;
    int frames = 0;
    for (auto frame = mp3Frame(data, at); frame && at + frame->size <= data.size(); frame = mp3Frame(data, at)) {
        if (frames == 0 && frame->isTag)
            length -= frame->padding;
        else
            length += frame->seconds;
        at += frame->size;
        ++frames;
    }
    // One frame that happens to look right is not yet a stream.
    if (frames < 2 || length <= 0)
        return {};
    return AudioFormat{AudioFormat::Kind::Mp3, length};
}

} // namespace

std::optional<AudioFormat> AudioFormat::of(QByteArrayView data) {
    if (auto ogg = oggVorbis(data))
        return ogg;
    return mp3(data);
}

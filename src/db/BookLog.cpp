#include "db/BookLog.h"

#include "db/Connection.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace db {

namespace {

quint32 bigEndian(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The log's frames as the engine would take them: those whose marks are the
// log header's and whose running checksum holds, up to the last commit.
struct LogFrames {
    quint32 pageSize = 0;
    QByteArray salts;
    quint32 frames = 0;                       // up to the last commit within `upTo`
    QHash<quint32, quint32> lastFrameOfPage;  // page -> its last frame (1-based) up to `frames`
    QHash<quint32, quint32> pagesAfterFrame;  // commit frame -> the book's pages after that commit
    QByteArray bytes;
};

constexpr int kLogHeader = 32;
constexpr int kFrameHeader = 24;

// The log's checksum over `data` (a multiple of eight bytes), continued from s1 and s2;
// its words are read in the order the log's magic number names.
void checksum(const char* data, qsizetype bytes, bool bigEndianWords, quint32& s1, quint32& s2) {
    for (qsizetype at = 0; at + 8 <= bytes; at += 8) {
        const quint32 a = bigEndianWords ? qFromBigEndian<quint32>(data + at) : qFromLittleEndian<quint32>(data + at);
        const quint32 b =
            bigEndianWords ? qFromBigEndian<quint32>(data + at + 4) : qFromLittleEndian<quint32>(data + at + 4);
        s1 += a + s2;
        s2 += b + s1;
    }
}

bool readFrames(const QString& logPath, quint32 upTo, LogFrames& log) {
    QFile file(logPath);  // the engine keeps no lock on the log itself
    if (!file.open(QIODevice::ReadOnly)) return false;
    log.bytes = file.readAll();
    const QByteArray& b = log.bytes;
    if (b.size() < kLogHeader) return false;
    const quint32 magic = bigEndian(b, 0);
    if ((magic & 0xFFFFFFFEu) != 0x377F0682u) return false;
    const bool bigWords = magic & 1;
    log.pageSize = bigEndian(b, 8);
    if (log.pageSize < 512 || log.pageSize > 65536 || (log.pageSize & (log.pageSize - 1))) return false;
    quint32 s1 = 0, s2 = 0;
    checksum(b.constData(), 24, bigWords, s1, s2);
    if (s1 != bigEndian(b, 24) || s2 != bigEndian(b, 28)) return false;
    log.salts = b.mid(16, 8);
    QHash<quint32, quint32> uncommitted;
    const qsizetype frameBytes = kFrameHeader + qsizetype(log.pageSize);
    for (quint32 n = 1; n <= upTo; ++n) {
        const qsizetype at = kLogHeader + qsizetype(n - 1) * frameBytes;
        if (at + frameBytes > b.size() || b.mid(at + 8, 8) != log.salts) break;
        checksum(b.constData() + at, 8, bigWords, s1, s2);
        checksum(b.constData() + at + kFrameHeader, log.pageSize, bigWords, s1, s2);
        if (s1 != bigEndian(b, at + 16) || s2 != bigEndian(b, at + 20)) break;
        uncommitted.insert(bigEndian(b, at), n);
        if (const quint32 pages = bigEndian(b, at + 4); pages != 0) {
            for (auto it = uncommitted.cbegin(); it != uncommitted.cend(); ++it) log.lastFrameOfPage[it.key()] = it.value();
            uncommitted.clear();
            log.pagesAfterFrame.insert(n, pages);
            log.frames = n;
        }
    }
    return true;
}

}  // namespace

LogIndex readLogIndex(const QByteArray& start) {
    LogIndex index;
    if (start.size() < kLogIndexBytes) return index;
    constexpr int kHeader = 48;
    if (std::memcmp(start.constData(), start.constData() + kHeader, kHeader) != 0) return index;
    const auto word = [&](int at) { return qFromUnaligned<quint32>(start.constData() + at); };
    if (word(0) != 3007000u || start.at(12) != 1) return index;  // the index's version; built
    index.valid = true;
    index.frames = word(16);
    index.salts = start.mid(32, 8);
    index.inFile = word(96);
    return index;
}

LogFit logFitsFile(const QString& path, const QString& logPath, const std::function<QByteArray()>& readIndex) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const LogIndex before = readLogIndex(readIndex());
        if (!before.valid || before.frames == 0 || before.inFile == 0) return LogFit::Unknown;
        LogFrames log;
        if (!readFrames(logPath, before.frames, log)) return LogFit::Unknown;
        const bool whole = log.salts == before.salts && log.frames == before.frames;
        // The pages whose last copy the file holds, as large as the book was after that copy's commit.
        quint32 lastCommitInFile = 0;
        for (auto it = log.pagesAfterFrame.cbegin(); it != log.pagesAfterFrame.cend(); ++it)
            if (it.key() <= before.inFile) lastCommitInFile = std::max(lastCommitInFile, it.key());
        const quint32 bookPages = lastCommitInFile ? log.pagesAfterFrame.value(lastCommitInFile) : 0;
        QList<quint32> pages;
        QList<quint32> frames;
        if (whole)
            for (auto it = log.lastFrameOfPage.cbegin(); it != log.lastFrameOfPage.cend(); ++it)
                if (it.value() <= before.inFile && it.key() <= bookPages) {
                    pages << it.key();
                    frames << it.value();
                }
        QList<qint64> offsets;
        for (const quint32 page : pages) offsets << qint64(page - 1) * log.pageSize;
        const QList<QByteArray> held = readFilePieces(path, offsets, int(log.pageSize));
        const LogIndex after = readLogIndex(readIndex());
        if (!whole || !after.sameAs(before)) continue;  // written meanwhile: read again
        if (pages.isEmpty()) return LogFit::Unknown;
        const qsizetype frameBytes = kFrameHeader + qsizetype(log.pageSize);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const qsizetype at = kLogHeader + qsizetype(frames[i] - 1) * frameBytes + kFrameHeader;
            if (held.value(i) != QByteArray::fromRawData(log.bytes.constData() + at, log.pageSize))
                return LogFit::Disagrees;
        }
        return LogFit::Agrees;
    }
    return LogFit::Unknown;
}

}  // namespace db

#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

namespace db {

// The book's write-ahead log as its bytes give it, read before (or beside)
// the engine, so that a log left beside a file it was not written for is
// told from the book's own.

// The first bytes of the log's index (the file "-shm" beside the book): its
// header, in two copies, and how far the book's file already holds the log.
constexpr int kLogIndexBytes = 136;

struct LogIndex {
    bool valid = false;
    quint32 frames = 0;  // the frames of the log's last commit
    quint32 inFile = 0;  // of those, how many the book's file already holds
    QByteArray salts;    // the log's own marks, which change each time it starts anew
    bool sameAs(const LogIndex& other) const {
        return valid == other.valid && frames == other.frames && inFile == other.inFile && salts == other.salts;
    }
};
// Nothing valid unless both copies of the header agree and say the index is built.
LogIndex readLogIndex(const QByteArray& start);

enum class LogFit {
    Agrees,     // every page the index says the file holds is the file's own
    Disagrees,  // the file lacks what the log says it holds: the log was written for another file
    Unknown,    // nothing to compare (an empty log, none of it in the file yet, an index not read)
};

// Whether the log at `logPath` was written for the book's file at `path`: the
// last copy in the log of each page the file already holds must be that page
// of the file. `readIndex` gives the index's first kLogIndexBytes bytes; it
// is read before and after the log and the file, and a log that changed
// meanwhile (another workstation writing) is read again, so a save under way
// is never taken for another file's log.
LogFit logFitsFile(const QString& path, const QString& logPath, const std::function<QByteArray()>& readIndex);

}  // namespace db

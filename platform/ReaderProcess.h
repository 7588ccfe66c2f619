// Foreign roster and league files (.xls, .mdb, .mde) are read by the reader
// program quillox-reader (app/reader_main.cpp), never inside the program: it
// is started from an argument list with a time limit, a memory limit (the
// address space, set in the child before it runs), its own process group, no
// core file and a signal that ends it with the program; its answer comes back
// over a pipe and is checked whole before it is used. A crash, a time-out or
// a memory blow-up of the reader becomes a Japanese message naming the file;
// the program and its document go on untouched. While it reads, the
// program's windows are kept painted, and a reading that takes longer than
// half a second shows the progress window, whose 中止 ends the reader.
#pragma once

#include "platform/ReaderDump.h"
#include "platform/ReaderStream.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct ReaderLimits {
    int Seconds = 20;     // wall-clock time of one reading
    int MemoryMb = 512;   // address space of the reader (a roster needs a few MB)
    qint64 AnswerBytes = qint64(256) << 20;
    // The progress window (UI().Progress) is shown once a reading has taken
    // this long; below 0 never.
    int ProgressAfterMs = 500;
    // The address-space limit is set only for a reader built without
    // AddressSanitizer (whose shadow memory needs terabytes of address
    // space); the sanitizer build limits its reader's resident size instead.
#ifdef QX_SANITIZED
    bool AddressSpace = false;
#else
    bool AddressSpace = true;
#endif
};

enum class ReaderFailure {
    None,
    Refused,   // the library cannot read the file (Answer->Refused says why)
    Crashed,   // the reader ended by a signal or without a whole answer
    TimedOut,
    NoMemory,
    TooLarge,   // the answer passed ReaderLimits::AnswerBytes
    Missing,    // no reader program
    Stopped,    // the user stopped it in the progress window (Message: ReaderStoppedMessage)
};

struct ReaderResult {
    ReaderFailure Failure = ReaderFailure::None;
    std::shared_ptr<const ReaderAnswer> Answer;   // set unless Failure is one of the last five
    // For every failure but Refused: what to tell the user, naming the file.
    QString Message;
};

// Reads path with the reader program (see ReaderDump.h for what comes back).
ReaderResult Reader_Run(ReaderKind kind, const QString& path, const std::optional<QString>& table,
    const ReaderLimits& limits = ReaderLimits{});

// The reader program: QX_READER names another (tests), else quillox-reader
// beside the program, else the one of the build folder; "" when none.
QString Reader_ProgramPath();

// The messages, with %1 the file's name.
extern const QString ReaderCrashedMessage;
extern const QString ReaderTimedOutMessage;   // %2 the seconds
extern const QString ReaderNoMemoryMessage;   // %2 the megabytes
extern const QString ReaderTooLargeMessage;
extern const QString ReaderMissingMessage;
// A reading the user stopped: no failure to report, so callers that can
// tell it show nothing (the text, without %1, only where they cannot).
extern const QString ReaderStoppedMessage;
// The progress window's text while a file is read, %1 the file's name.
extern const QString ReaderProgressText;

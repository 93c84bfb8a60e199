/*
 * Turns error numbers and errno values into RuntimeError exceptions and carries untrapped ones to
 * the end of the process. Callers raise by number or by errno; guarded() hands what its handler
 * let through to standardErrorReport, which shows one message box and then calls endProgram.
 * endProgram closes the file table, gives the hook its turn and exits at once. The hook and the
 * flag for a showing report are process-wide state.
 */
#include "platform/errors.h"

#include "platform/files.h"
#include "platform/services.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

std::function<void(int)>& endProgramHook() {
    static std::function<void(int)> hook;
    return hook;
}

bool reportShowing = false;

} // namespace

QString errorDescription(int number) {
    switch (number) {
    case kInvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case kOverflow:
        return QStringLiteral("Overflow");
    case kOutOfMemory:
        return QStringLiteral("Out of memory");
    case kSubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case kBadFileNameOrNumber:
        return QStringLiteral("Bad file name or number");
    case kFileNotFound:
        return QStringLiteral("File not found");
    case kBadFileMode:
        return QStringLiteral("Bad file mode");
    case kFileAlreadyOpen:
        return QStringLiteral("File already open");
    case kDeviceIOError:
        return QStringLiteral("Device I/O error");
    case kFileAlreadyExists:
        return QStringLiteral("File already exists");
    case kDiskFull:
        return QStringLiteral("Disk full");
    case kInputPastEndOfFile:
        return QStringLiteral("Input past end of file");
    case kBadRecordNumber:
        return QStringLiteral("Bad record number");
    case kTooManyFiles:
        return QStringLiteral("Too many files");
    case kPermissionDenied:
        return QStringLiteral("Permission denied");
    case kPathFileAccessError:
        return QStringLiteral("Path/File access error");
    case kPathNotFound:
        return QStringLiteral("Path not found");
    case kInvalidPicture:
        return QStringLiteral("Invalid picture");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

// An empty description gets the number's standard text, so RuntimeError(53) reads "Run-time error
// 53: File not found". what_ is built here because what() is noexcept and returns a pointer that
// must live as long as the exception.
RuntimeError::RuntimeError(int number, QString description)
    : number_(number),
      description_(description.isEmpty() ? errorDescription(number) : std::move(description)) {
    what_ = QStringLiteral("Run-time error %1: %2").arg(number_).arg(description_).toStdString();
}

int errorNumberFor(int systemError) {
    switch (systemError) {
    case ENOENT:
        return kFileNotFound;
    case EACCES:
    case EPERM:
        return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EIO:
        return kDeviceIOError;
    default:
        return kPathFileAccessError;
    }
}

void raise(int number, const QString& description) {
    throw RuntimeError(number, description);
}

void raiseSystemError(int systemError) {
    raise(errorNumberFor(systemError));
}

void setEndProgramHook(std::function<void(int)> hook) {
    endProgramHook() = std::move(hook);
}

void endProgram(int status) {
    closeAll();
    // The hook is copied, so replacing it from inside the call does not destroy the function that
    // is running. A hook that returns falls through to the exit.
    if (const auto hook = endProgramHook()) {
        hook(status);
    }
    // Nothing is saved on the way out: no destructors, no event loop.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

bool errorReportShowing() {
    return reportShowing;
}

void standardErrorReport(const RuntimeError& error) {
    // A second error while the first report shows (another handler reached
    // through the box's event loop) adds no second box.
    if (!reportShowing) {
        // Set before the box opens, since guarded() reads it to drop events that arrive through
        // the box's event loop.
        reportShowing = true;
        try {
            messages().show(QStringLiteral("Errore di run-time '%1':\n\n%2")
                                .arg(error.number())
                                .arg(error.description()));
        } catch (...) {
            reportShowing = false;
            throw;
        }
        // Cleared before endProgram, which can leave by the hook's exception: a flag left set
        // would make guarded() skip every later handler.
        reportShowing = false;
    }
    endProgram(1);
}

} // namespace platform

#pragma once
// Run-time errors with the numbers and texts the program reports, and the
// end of the program.

#include <QString>
#include <exception>
#include <functional>
#include <new>
#include <string>

namespace platform {

enum ErrorNumber : int {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kDeviceIOError = 57,
    kInputPastEndOfFile = 62,
    kBadRecordNumber = 63,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kTooManyFiles = 67,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kInvalidPicture = 481,
};

// The run time's text for an error number ("File not found", ...).
QString errorDescription(int number);

// The run time's number for a system error (errno): ENOENT 53, EACCES and
// EPERM 70, ENOSPC and EDQUOT 61, EIO 57, anything else 75.
int errorNumberFor(int systemError);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number, QString description = {});
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

[[noreturn]] void raise(int number, const QString& description = {});
// Raises the run time's error for a system error (errno).
[[noreturn]] void raiseSystemError(int systemError);

// Thrown instead of exiting while a test hook is installed.
struct ProgramEnded {
    int status;
};

// Ends the program: every window goes, every file is closed, nothing is saved.
// Tests install a hook, which must not return (it throws ProgramEnded).
[[noreturn]] void endProgram(int status);
void setEndProgramHook(std::function<void(int)> hook);

// "Errore di run-time 'N':" with the description in a message box, then the end
// of the program with a non-zero status.
[[noreturn]] void standardErrorReport(const RuntimeError& error);
// True while the standard error report is showing: the program is ending, and
// events that arrive meanwhile (timers) run no more of its code.
bool errorReportShowing();

// Runs an event handler: an error that no handler traps gets the standard
// error report, so no exception ever crosses a Qt frame. ProgramEnded passes.
template <class F> void guarded(F&& handler) {
    if (errorReportShowing()) {
        return;
    }
    try {
        handler();
    } catch (const RuntimeError& error) {
        standardErrorReport(error);
    } catch (const std::bad_alloc&) {
        standardErrorReport(RuntimeError(kOutOfMemory));
    }
}

} // namespace platform

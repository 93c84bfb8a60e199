#pragma once
// The table of open files by number (1..255), as the program's file
// statements use it: text input, output, append and byte access at 1-based
// positions. Errors are RuntimeError with the run time's numbers.

#include <QByteArray>
#include <QString>

namespace platform {

enum class FileMode { Input, Output, Append, Binary };

constexpr int kMaxFileNumber = 255;

// The lowest number that is not open (raises 67 "Too many files" when none).
int freeFile();
// Opens a bare name of the program folder (matched without regard to case).
// Input of a missing file raises 53; an open number raises 55.
void openFile(int number, const QString& name, FileMode mode);
// Closing a number that is not open does nothing.
void closeFile(int number);
void closeAll();
// How many times closeAll has run: work waiting in a yield that sees it
// change knows its files were taken away meanwhile.
quint64 closeAllCount();
bool isOpen(int number);

// One opening of a file number for one piece of work, closed when the guard
// goes, whichever way the work ends. A close of every file (closeAll) takes
// the number away from the work that opened it, and another opening may hold
// the number by then: the guard closes only its own opening.
class OpenFileNumber {
public:
    // Opens the bare name under the lowest free number.
    OpenFileNumber(const QString& name, FileMode mode);
    // Opens it under a fixed number.
    OpenFileNumber(int number, const QString& name, FileMode mode);
    ~OpenFileNumber() { close(); }
    OpenFileNumber(const OpenFileNumber&) = delete;
    OpenFileNumber& operator=(const OpenFileNumber&) = delete;

    int number() const { return number_; }
    // Whether the number still holds this opening.
    bool held() const;
    // Closes the number when it still holds this opening; once closed, the
    // guard leaves the number alone.
    void close();

private:
    int number_;
    quint64 opening_;
};

// Byte access (FileMode::Binary): `position` is 1-based. Reading past the end
// gives zero bytes for the missing part and never fails. A number that is not
// open raises 52.
QByteArray getBytes(int number, qint64 position, int length);
void putBytes(int number, qint64 position, const QByteArray& bytes);
qint64 fileLength(int number);

// Text: lines end at CR LF or LF; the last line may lack its end.
// Reading at the end raises 62.
QString lineInput(int number);
bool atEnd(int number);
// Writes the text and CR LF (Output/Append).
void printLine(int number, const QString& text);
// Writes the text without a line end.
void printText(int number, const QString& text);

} // namespace platform

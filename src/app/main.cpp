// Il Verbagora: the word game on a board of 25 letter dice.

#include "app/ui/app.h"
#include "platform/errors.h"
#include "platform/names.h"
#include "platform/ui/design.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Il Verbagora"));
    // The standard buttons of Qt's boxes speak Italian, as every other text
    // does; without the translation they keep Qt's English.
    platform::installItalianQtTexts();

    // The program keeps every file in its own folder and opens them by bare
    // name from there.
    const QString cartella = QCoreApplication::applicationDirPath();
    QDir::setCurrent(cartella);
    platform::setProgramFolder(cartella);
    platform::installQtServices();
    platform::registerFonts(cartella);
    QApplication::setWindowIcon(platform::programIcon());

    app::App app(cartella);
    platform::guarded([&] { app.form1().show(); });
    return QApplication::exec();
}

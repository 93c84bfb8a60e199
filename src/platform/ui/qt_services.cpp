#include "platform/ui/qt_services.h"

#include "platform/errors.h"
#include "platform/names.h"
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSoundEffect>
#include <QTranslator>
#include <QUrl>

#include <memory>

#include <cstdio>

namespace platform {

namespace {

const QString kTitle = QStringLiteral("Il Verbagora");

// Every message also goes to standard error, where a log of the run (and the
// end-to-end test) can read it.
void log(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

class QtMessages : public Messages {
public:
    void show(const QString& text) override {
        log(text);
        QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok);
        box.exec();
    }

    bool ask(const QString& text) override {
        log(text);
        QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }
};

// One effect for the whole run: setting a new source stops the sound that
// plays. Loading is asynchronous, so a file that turns out unplayable beeps
// when its load fails.
class QtSound : public Sound {
public:
    void play(const QString& fileName) override {
        QString path;
        try {
            path = resolveName(fileName);
        } catch (const RuntimeError&) {
            beep();
            return;
        }
        // A link or a special file is no sound (a FIFO would hold the player).
        if (!fileExists(fileName)) {
            if (effect_) {
                effect_->stop();
            }
            beep();
            return;
        }
        QSoundEffect& effect = this->effect();
        effect.stop();
        const QUrl source = QUrl::fromLocalFile(path);
        if (effect.source() == source && effect.status() == QSoundEffect::Error) {
            beep();
            return;
        }
        effect.setSource(source);
        effect.play();
    }

    void beep() override { QApplication::beep(); }

private:
    QSoundEffect& effect() {
        if (!effect_) {
            effect_ = new QSoundEffect(qApp);
            QObject::connect(effect_, &QSoundEffect::statusChanged, effect_, [effect = effect_] {
                if (effect->status() == QSoundEffect::Error) {
                    QApplication::beep();
                }
            });
        }
        return *effect_;
    }

    QPointer<QSoundEffect> effect_;
};

bool startsWith(const QString& text, const char* prefix) {
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

class QtDesktop : public Desktop {
public:
    void open(const QString& target) override {
        const QString trimmed = target.trimmed();
        QUrl url;
        if (startsWith(trimmed, "mailto:") || startsWith(trimmed, "http://") ||
            startsWith(trimmed, "https://")) {
            url = QUrl(trimmed, QUrl::TolerantMode);
        } else {
            // Anything else is a document of the program folder.
            try {
                url = QUrl::fromLocalFile(resolveName(trimmed));
            } catch (const RuntimeError&) {
                return;
            }
        }
        if (url.isValid()) {
            QDesktopServices::openUrl(url);
        }
    }
};

} // namespace

bool installItalianQtTexts() {
    return installItalianQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installItalianQtTexts(const QString& folder) {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (folder.isEmpty())
        return false;
    // This one file, by its full name: a translator given a name it cannot
    // find would try shorter ones of its own.
    const QString file = QDir(folder).filePath(QStringLiteral("qtbase_it.qm"));
    if (!QFileInfo(file).isFile())
        return false;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed = translator.release();
    return true;
}

void installQtServices() {
    static QtMessages qtMessages;
    static QtSound qtSound;
    static QtDesktop qtDesktop;
    setMessages(&qtMessages);
    setSound(&qtSound);
    setDesktop(&qtDesktop);
}

} // namespace platform

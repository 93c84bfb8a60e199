// The about box: its design, the notice it closes, its links and pointers.

#include "menu_fixture.h"
#include "menus/links.h"
#include "platform/geometry.h"
#include "platform/ui/pointer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The tests open the box from a running main window, whose hand picture serves as the pointer over
// the web link.
class AboutTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        folder.copyFromStage(QStringLiteral("mano.png"));
        folder.copyFromStage(QStringLiteral("verbagora.png"));
        // The base class has already started the program without these pictures. It is destroyed
        // and started again so that its windows are built with the files in place.
        app.reset();
        avvia();
    }
    void TearDown() override {
        // The screen-wide pointer belongs to the application, not to a window, and would otherwise
        // pass into the next test.
        platform::setScreenPointer(platform::Pointer::Default);
        MenuFixture::TearDown();
    }
    // Opens the box through the menu command and gives the events time to show it. The box must
    // have opened, since informazioni() is dereferenced at once.
    menus::Form3& apri() {
        form().MenuInfo_Click();
        pump(20);
        return *informazioni();
    }
    // Null while no screen-wide pointer is set; once set, it takes the place of each widget's own
    // cursor.
    static const QCursor* schermo() { return QGuiApplication::overrideCursor(); }
};

TEST_F(AboutTest, IsBuiltAsDesigned) {
    menus::Form3& f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Il Verbagora - Informazioni"));
    // Fixed single border, a title bar, no control box, no minimise or
    // maximise button.
    const QSize client(platform::twips(9300), platform::twips(5895));
    // Size, minimum and maximum agree, so the box cannot be resized. At 15 twips to a pixel, 9300
    // by 5895 is 620 by 393.
    EXPECT_EQ(f.size(), client);
    EXPECT_EQ(f.minimumSize(), client);
    EXPECT_EQ(f.maximumSize(), client);
    const Qt::WindowFlags flags = f.windowFlags();
    // The mask keeps the window type apart from the hint bits, which are checked one by one below.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // CustomizeWindowHint switches off Qt's default title bar hints, so the buttons that must be
    // missing are listed along with the hints that must be set.
    const struct {
        const char* nome;
        Qt::WindowType hint;
        bool acceso;
    } suggerimenti[] = {
        {"custom frame", Qt::CustomizeWindowHint, true},
        {"title bar", Qt::WindowTitleHint, true},
        {"fixed size", Qt::MSWindowsFixedSizeDialogHint, true},
        {"control box", Qt::WindowSystemMenuHint, false},
        {"close button", Qt::WindowCloseButtonHint, false},
        {"minimise button", Qt::WindowMinimizeButtonHint, false},
        {"maximise button", Qt::WindowMaximizeButtonHint, false},
        {"help button", Qt::WindowContextHelpButtonHint, false},
    };
    for (const auto& h : suggerimenti)
        EXPECT_EQ(flags.testFlag(h.hint), h.acceso) << h.nome;
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(f.font().family(), QStringLiteral("Tahoma"));
    // Qt gives -1 here for a font set in points, so the size has to be set in pixels.
    EXPECT_EQ(f.font().pixelSize(), 11);

    // The whole window, frame included, in the centre of the screen.
    const QRect schermo = f.screen()->geometry();
    // The frame counts the title bar and borders, which the client size leaves out. An odd
    // remainder loses its half pixel: a frame 625 wide on a screen of 1920 starts at 1295 / 2 =
    // 647.
    const QRect esterno = f.frameGeometry();
    EXPECT_EQ(esterno.topLeft(),
              schermo.topLeft() + QPoint((schermo.width() - esterno.width()) / 2,
                                         (schermo.height() - esterno.height()) / 2));

    // Every control where the design puts it, in twips; a picture box that
    // sizes itself to its picture takes the picture's size.
    const struct {
        const char* nome;
        QWidget* controllo;
        int left, top, width, height;
        // When true, the width and height of the row are not compared; the loaded picture decides
        // the size.
        bool dimensioneDallImmagine;
    } controlli[] = {
        {"Picture2", f.Picture2, 270, 150, 6090, 4725, true},
        {"Picture3", f.Picture3, 6780, 150, 480, 480, true},
        {"Label2", f.Label2, 7530, 420, 1365, 285, false},
        {"Label3", f.Label3, 7350, 4050, 1605, 255, false},
        {"Label6", f.Label6, 6780, 4410, 2175, 255, false},
        {"Picture1", f.Picture1, 270, 4920, 960, 765, false},
        {"Command3d1", f.Command3d1, 6420, 4800, 2400, 825, false},
    };
    for (const auto& c : controlli) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.controllo->pos(), QPoint(platform::twips(c.left), platform::twips(c.top)));
        QSize dimensione(platform::twips(c.width), platform::twips(c.height));
        if (c.dimensioneDallImmagine) {
            const auto* immagine = qobject_cast<QLabel*>(c.controllo);
            // These two checks end the test before a missing label or an empty picture is used for
            // the size.
            ASSERT_NE(immagine, nullptr);
            ASSERT_FALSE(immagine->pixmap().isNull());
            dimensione = immagine->pixmap().size();
        }
        EXPECT_EQ(c.controllo->size(), dimensione);
        EXPECT_TRUE(c.controllo->isVisible());
    }
}

TEST_F(AboutTest, ShowsTheLogoTheIconAndTheVersion) {
    menus::Form3& f = apri();
    // Compared as images, because QImage compares pixel by pixel and QPixmap offers no such
    // comparison.
    EXPECT_EQ(f.Picture2->pixmap().toImage(),
              QPixmap(folder.filePath(QStringLiteral("verbagora.gif"))).toImage());
    EXPECT_EQ(f.Picture3->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Versione 3.1.0"));
    EXPECT_EQ(f.Picture1->pixmap().size(), QSize(60, 47));
    EXPECT_EQ(f.Picture1->toolTip(), QStringLiteral("Software Italiano"));
    EXPECT_EQ(f.Command3d1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(f.Command3d1->toolTip(), QStringLiteral("Fatto"));

    struct Link {
        QLabel* label;
        const char* testo;
        QString suggerimento;
    } link[] = {
        {f.Label3, menus::kPostaAutore, QStringLiteral("Clicca per mandare una mail all'autore")},
        {f.Label6, menus::kSitoAutore,
         QStringLiteral("Clicca per visitare la \"Rinzo home page\"")},
    };
    for (const Link& l : link) {
        SCOPED_TRACE(l.testo);
        EXPECT_EQ(l.label->text(), QLatin1String(l.testo));
        EXPECT_EQ(l.label->toolTip(), l.suggerimento);
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        EXPECT_TRUE(l.label->font().bold());
        EXPECT_TRUE(l.label->font().underline());
        EXPECT_FALSE(l.label->autoFillBackground());
        // The address shows whole.
        EXPECT_LE(QFontMetrics(l.label->font()).horizontalAdvance(l.label->text()),
                  l.label->width());
        // The label's own cursor, seen as long as no screen-wide pointer covers it.
        EXPECT_EQ(l.label->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(l.label->cursor().pixmap().size(), QSize(32, 32));
    }
    EXPECT_EQ(f.Label6->cursor().hotSpot(), QPoint(12, 6));
    EXPECT_TRUE(f.isVisible());
    // Not modal, so the main window stays usable and its game can go on.
    EXPECT_FALSE(f.isModal());
}

// The notice is closed in two situations: when the box opens, and when a box already open becomes
// active again.
TEST_F(AboutTest, ANoticeClosesWhenTheBoxIsActivated) {
    app->avvisa(QStringLiteral("OOPS!"), QStringLiteral("Prova"), QStringLiteral("testo"));
    ASSERT_NE(app->avviso(), nullptr);
    menus::Form3& f = apri();
    EXPECT_EQ(app->avviso(), nullptr) << "opening closes it";
    app->avvisa(QStringLiteral("OOPS!"), QStringLiteral("Prova"), QStringLiteral("testo"));
    ASSERT_NE(app->avviso(), nullptr);
    // Sent by hand, so the result does not depend on the window system granting activation.
    // sendEvent() delivers before it returns, which is why the event may live on the stack and the
    // check needs no pump().
    QEvent attivazione(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &attivazione);
    EXPECT_EQ(app->avviso(), nullptr);
}

// Four clicks give three targets: the logo sends mail just as the mail label does, and the right
// button opens nothing.
TEST_F(AboutTest, TheLinksHandTheirTargetsToTheDesktopAndTheBoxStays) {
    // Starts a game first, so that the running clock at the end shows that neither the box nor its
    // links stopped it.
    inGioco();
    menus::Form3& f = apri();
    for (QLabel* l : {f.Label3, f.Picture2, f.Label6})
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    QTest::mouseClick(f.Label6, Qt::RightButton, {}, f.Label6->rect().center());
    EXPECT_EQ(services.desktop.targets,
              (QStringList{menus::linkPosta(), menus::linkPosta(), menus::linkSito()}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(form().Timer1->isActive()) << "the game goes on";
}

// The order of the rows matters: each move starts from the pointer the row before has left. The
// version label sets none, so it must still show the icon of the logo row; placed after the OK
// button it would show the arrow.
TEST_F(AboutTest, ThePointerIsTheIconOverTheMailTheHandOverTheWebAndTheArrowElsewhere) {
    menus::Form3& f = apri();
    // A first move that counts: the mouse may stand where the box opened.
    QTest::mouseMove(&f, QPoint(2, 2));
    QTest::mouseMove(&f, QPoint(3, 3));
    const struct {
        const char* nome;
        QWidget* dove;
        platform::Pointer tipo;
        Qt::CursorShape forma;
    } casi[] = {
        {"mail link", f.Label3, platform::Pointer::Icon, Qt::BitmapCursor},
        {"background", &f, platform::Pointer::Arrow, Qt::ArrowCursor},
        {"web link", f.Label6, platform::Pointer::Custom, Qt::BitmapCursor},
        {"OK button", f.Command3d1, platform::Pointer::Arrow, Qt::ArrowCursor},
        {"logo", f.Picture2, platform::Pointer::Icon, Qt::BitmapCursor},
        {"version, no handler", f.Label2, platform::Pointer::Icon, Qt::BitmapCursor},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The background is touched near its corner, because by the design the middle of the box
        // lies under the logo.
        QTest::mouseMove(c.dove, c.dove == &f ? QPoint(4, 4) : c.dove->rect().center());
        EXPECT_EQ(platform::screenPointer(), c.tipo);
        ASSERT_NE(schermo(), nullptr);
        EXPECT_EQ(schermo()->shape(), c.forma);
        // Hot spot and picture are both compared, since the web link's own cursor is a bitmap too
        // and the shape alone would not tell them apart.
        if (c.tipo == platform::Pointer::Custom) {
            // The main window's hand, not the link's own.
            EXPECT_EQ(schermo()->hotSpot(), game::Form1::kPuntaMano);
            EXPECT_EQ(schermo()->pixmap().toImage(), form().Picture4->pixmap().toImage());
        }
    }
}

TEST_F(AboutTest, OkSetsTheArrowAndUnloadsTheBox) {
    // QPointer turns null when the box is deleted, which is how the end of the test sees that it
    // was unloaded and not merely hidden.
    QPointer<menus::Form3> f = &apri();
    // Something other than the arrow, so that the arrow found after the click must have been set
    // by OK.
    platform::setScreenPointer(platform::Pointer::Icon);
    QTest::keyClick(f, Qt::Key_Escape);
    f->close();
    pump();
    ASSERT_TRUE(f && f->isVisible()) << "only OK closes it";
    QTest::mouseClick(f->Command3d1, Qt::LeftButton);
    EXPECT_EQ(platform::screenPointer(), platform::Pointer::Arrow);
    // The pointer changes during the click itself; the box is looked for only after the pending
    // events have run.
    pump();
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(informazioni(), nullptr);
    // A second opening has to build a new box, the first one being gone.
    apri();
    EXPECT_TRUE(informazioni()->isVisible());
}

TEST_F(AboutTest, AMissingLogoIsARunTimeError) {
    folder.remove(QStringLiteral("verbagora.gif"));
    try {
        // Called directly, so that the error reaches the catch below, where its number can be
        // read.
        app->mostraInformazioni();
        // FAIL() leaves the test at once, so the last check is reached only after the error was
        // caught.
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::kFileNotFound);
    }
    // The failed opening must leave no half-built box behind.
    EXPECT_EQ(informazioni(), nullptr);
}

} // namespace

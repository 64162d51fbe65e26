/*
 * Drives the logo dialog through its own buttons and checks three things after each step: the
 * files in the data folder, what the dialog shows, and what the shared path helpers answer. The
 * fixture logs in as user 1 and prepares a folder with a real JPEG, a tiny GIF and a text file
 * named like a picture. Most tests install a chooser callback that answers for the file box, so a
 * click on NewBttn gets its path without anyone typing. The callback belongs to the dialog class,
 * not to one window, so it has to be cleared after each test. A logo that should be there on
 * opening is written before the dialog is built.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

#include "AppFixture.h"
#include "admin/LogoRules.h"
#include "admin/LogoSetting.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"

namespace {

// A 1 x 1 GIF picture.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

class LogoWindow : public AppFixture {
protected:
    // The base goes first because the pictures folder is made under install->folder(), which the
    // base fixture provides.
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
        pictures = install->folder() + "/pictures";
        QDir().mkpath(pictures);
        QImage jpeg(300, 120, QImage::Format_RGB32);
        jpeg.fill(Qt::darkBlue);
        ASSERT_TRUE(jpeg.save(pictures + "/wide.jpg", "JPG"));
        // The bytes are read back from the saved file because JPEG encoding loses detail: only the
        // file itself can be compared byte for byte with the stored logo.
        jpegBytes = read(pictures + "/wide.jpg");
        write(pictures + "/small.gif", kGif);
        // The name ends in .jpg but the content is text, so a refusal of this file has to come
        // from reading it.
        write(pictures + "/notes.jpg", "not a picture at all");
    }
    void TearDown() override {
        // Cleared here so that a path chosen in one test cannot answer the file box in the next.
        admin::LogoSetting::setPictureChooser(nullptr);
        AppFixture::TearDown();
    }
    // An absent file and an empty one both give an empty array, so comparing with QByteArray()
    // covers either case.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed ASSERT_TRUE returns from this helper only; the test is marked failed but carries
    // on. The bytes are on disk once f goes out of scope and closes.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The lambda keeps its own copy of the path, since it runs later, at the click. An empty path
    // stands for a cancelled file box.
    void choose(const QString& path) {
        admin::LogoSetting::setPictureChooser([path](QFileDialog*) { return path; });
    }
    QString logo(int company) const { return admin::logoPath(company); }
    // The data folder holds the database folder and the logos, and no half-written file.
    QStringList dataFiles() const {
        // QDir::Files leaves the database folder out, and sorting by name gives lists that can be
        // compared as a whole.
        return QDir(db::installSettings().dataFolder).entryList(QDir::Files, QDir::Name);
    }

    QString pictures;
    QByteArray jpegBytes;
};

TEST_F(LogoWindow, TheLogoFileIsNamedByTheCompanyInTheDataFolder) {
    EXPECT_EQ(admin::logoFileName(1), "mylogo1.jpg");
    EXPECT_EQ(admin::logoFileName(5), "mylogo5.jpg");
    // Companies 1 and 5 have a file name; 0 and 6, just outside them, get an empty one.
    EXPECT_EQ(admin::logoFileName(0), "");
    EXPECT_EQ(admin::logoFileName(6), "");
    // logoPath gives the full path whether or not the file exists, while currentLogoPath stays
    // empty until there is one.
    EXPECT_EQ(logo(3), QDir(db::installSettings().dataFolder).filePath("mylogo3.jpg"));
    EXPECT_EQ(admin::currentLogoPath(), "");  // no file: documents print without a logo
}

TEST_F(LogoWindow, OpensOnNoLogoWithTheDialogSetForPictures) {
    admin::LogoSetting w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Logo Settings");
    EXPECT_TRUE(w.Lbl->isVisible());
    EXPECT_EQ(w.Lbl->text(), "No Logo");
    EXPECT_FALSE(w.LogoImg->isVisible());
    EXPECT_EQ(w.NewBttn->text(), "Set New Logo");
    EXPECT_EQ(w.NoLogoBttn->text(), "Do Not Show Logo");
    EXPECT_EQ(w.CD->windowTitle(), "Select Logo (.jpg Pictures Only)");
    EXPECT_EQ(w.CD->nameFilters(), QStringList{"Pictures (*.jpg *.gif)"});
    EXPECT_EQ(w.CD->defaultSuffix(), "jpg");
}

TEST_F(LogoWindow, AGifIsStoredByteForByteUnderTheJpgNameAndShown) {
    admin::LogoSetting w;
    w.show();
    platform::ScriptedMessages boxes;
    choose(pictures + "/small.gif");
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // The GIF is copied, not converted: its bytes sit unchanged under a .jpg name.
    EXPECT_EQ(read(logo(1)), kGif);
    EXPECT_EQ(admin::currentLogoPath(), logo(1));
    // Loading therefore has to recognise the picture by its content; going by the suffix alone
    // would fail here.
    EXPECT_EQ(admin::loadLogo(logo(1)).size(), QSize(1, 1));
    EXPECT_TRUE(w.LogoImg->isVisible());
    EXPECT_FALSE(w.Lbl->isVisible());
}

TEST_F(LogoWindow, ANewLogoReplacesTheOldOneAndLeavesOtherCompaniesAlone) {
    // Not a picture, which does not matter: company 2's file is only compared as bytes.
    write(logo(2), "company two's logo");
    write(logo(1), kGif);
    admin::LogoSetting w;
    w.show();
    EXPECT_TRUE(w.LogoImg->isVisible());
    // The 1 x 1 GIF opens in a 204 x 100 frame, so the size checked after the change cannot be
    // left over from opening.
    EXPECT_EQ(w.LogoImg->size(), QSize(204, 100));
    choose(pictures + "/wide.jpg");
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    EXPECT_EQ(read(logo(1)), jpegBytes);
    EXPECT_EQ(w.LogoImg->size(), QSize(300, 120));  // the frame takes the picture's own size
    EXPECT_EQ(read(logo(2)), "company two's logo");
    EXPECT_EQ(dataFiles(), (QStringList{"mylogo1.jpg", "mylogo2.jpg"}));
}

// A picture far larger than the screen (4000 x 3000, or more on a larger screen): the dialog stays
// within the screen's free area, the picture drawn to fit its frame in its own shape and the file
// kept as chosen, both buttons on the screen; a small picture then takes its own size again.
TEST_F(LogoWindow, ALargePictureIsDrawnToFitWithinTheScreenAndTheButtonsStayOnIt) {
    admin::LogoSetting w;
    w.show();
    ASSERT_NE(w.screen(), nullptr);
    const QRect room = w.screen()->availableGeometry();
    // Twice the free area is covered in a 4:3 shape, with 4000 x 3000 as the least. A free area of
    // 1920 x 1040 gives 3840 x 2880, raised to 4000 x 3000; one of 3840 x 2160 gives 7680 x 5760.
    const QSize size = QSize(4000, 3000).scaled(room.size() * 2, Qt::KeepAspectRatioByExpanding).expandedTo({4000, 3000});
    QImage large(size, QImage::Format_RGB32);
    large.fill(Qt::darkRed);
    ASSERT_TRUE(large.save(pictures + "/large.jpg", "JPG"));
    platform::ScriptedMessages boxes;
    choose(pictures + "/large.jpg");
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    // Lets pending layout and resize events run before any geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(read(logo(1)), read(pictures + "/large.jpg"));
    ASSERT_TRUE(w.LogoImg->isVisible());
    EXPECT_TRUE(room.contains(w.frameGeometry())) << "dialog " << w.frameGeometry().width() << " x "
                                                  << w.frameGeometry().height() << " at " << w.frameGeometry().x()
                                                  << ", " << w.frameGeometry().y();
    const QSize frame = w.LogoImg->size();
    EXPECT_LT(frame.width(), size.width());
    EXPECT_EQ(w.LogoImg->pixmap().size(), frame);  // drawn to fit, not cut
    // Compares the two shapes by cross multiplication, allowing one pixel of rounding in the
    // height. For 4000 x 3000, a frame of 800 x 600 gives 0 and 800 x 601 gives 4000, still
    // allowed; 800 x 602 gives 8000 and fails.
    EXPECT_LE(std::abs(frame.width() * size.height() - frame.height() * size.width()), size.width())
        << frame.width() << " x " << frame.height();
    for (const QPushButton* b : {w.NewBttn, w.NoLogoBttn}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(room.contains(at)) << b->objectName().toStdString();
        // A position on the screen is not enough: a button beyond the dialog's edge would be cut
        // off, so it must lie inside the dialog too.
        EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
    }

    const int largeWidth = w.width();
    choose(pictures + "/wide.jpg");
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    EXPECT_EQ(w.LogoImg->size(), QSize(300, 120));
    EXPECT_EQ(w.LogoImg->pixmap().size(), QSize(300, 120));
    EXPECT_LT(w.width(), largeWidth);
    EXPECT_TRUE(room.contains(w.frameGeometry()));
}

TEST_F(LogoWindow, APictureThatCannotBeCopiedKeepsTheOldLogo) {
    write(logo(1), kGif);
    admin::LogoSetting w;
    w.show();
    platform::ScriptedMessages boxes;
    // Three ways to fail: a file that is not there, a file that is no picture, and a folder in
    // place of a file.
    for (const QString& bad : {pictures + "/missing.jpg", pictures + "/notes.jpg", pictures}) {
        SCOPED_TRACE(bad.toStdString());
        choose(bad);
        QTest::mouseClick(w.NewBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().title, "Logo Settings");
        EXPECT_EQ(read(logo(1)), kGif);
        EXPECT_TRUE(w.LogoImg->isVisible());
    }
    EXPECT_EQ(boxes.count(), 3);
    // Index 1 is the second attempt, notes.jpg.
    EXPECT_TRUE(boxes.shown()[1].text.startsWith("Only .jpeg or .gif files can be set as logo."));
    EXPECT_EQ(dataFiles(), QStringList{"mylogo1.jpg"});
}

TEST_F(LogoWindow, ChoosingTheLogoFileItselfOrCancellingChangesNothing) {
    write(logo(1), kGif);
    admin::LogoSetting w;
    w.show();
    platform::ScriptedMessages boxes;
    choose(logo(1));
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    // The same file spelled with "./", so comparing the two paths as plain text would not show
    // that they are one. A copy that emptied its target first would lose the logo here.
    choose(QDir(db::installSettings().dataFolder).filePath("./mylogo1.jpg"));
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    choose(QString());
    QTest::mouseClick(w.NewBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(read(logo(1)), kGif);
    EXPECT_TRUE(w.LogoImg->isVisible());
}

// The file box answered as a user answers it: the picture's path typed into its name box and Enter,
// or Esc. Once it has closed, the keys are the dialog's again, on the button that opened the box:
// the first Esc closes Logo Settings.
TEST_F(LogoWindow, OnceTheFileBoxClosesTheKeysComeBackToTheDialog) {
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "a picture chosen" : "the file box cancelled");
        // The first pass stores a logo, which would make the cancelled pass look as if it had
        // saved one.
        QFile::remove(logo(1));
        admin::LogoSetting w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        platform::ScriptedMessages boxes;
        bool answered = false;
        // The key press that opens the file box returns only after the box has closed, so the
        // answer has to come from a timer that fires while the box is open.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (answered || !w.CD->isVisible()) return;
            // Set before the wait below, which runs events itself: another tick during that wait
            // would otherwise answer a second time.
            answered = true;
            if (!QTest::qWaitForWindowActive(w.CD)) ADD_FAILURE() << "the file box is not active";
            auto* name = w.CD->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name || !name->hasFocus()) {
                ADD_FAILURE() << "the file box's name box does not have the keys";
                // Closes the box so that the key press that opened it can return; without this the
                // test would hang.
                w.CD->reject();
                return;
            }
            if (!chosen) {
                QTest::keyClick(name, Qt::Key_Escape);
                return;
            }
            QTest::keyClicks(name, pictures + "/wide.jpg");
            // Enter goes to the list of names the box offers, when it is down, as a key typed would.
            QWidget* list = QApplication::activePopupWidget();
            QTest::keyClick(list ? list : name, Qt::Key_Return);
            // If the first Enter only closed the list of names, the box is still open and needs
            // another.
            if (w.CD->isVisible()) QTest::keyClick(name, Qt::Key_Return);
        });
        answer.start();
        w.NewBttn->setFocus();
        QTest::keyClick(w.NewBttn, Qt::Key_Space);
        answer.stop();
        ASSERT_TRUE(answered);
        EXPECT_FALSE(w.CD->isVisible());
        EXPECT_EQ(read(logo(1)), chosen ? jpegBytes : QByteArray());
        EXPECT_EQ(boxes.count(), 0);
        // Activation and focus events may still be queued after the box closes, so they run before
        // the focus is read.
        QCoreApplication::processEvents();
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys, w.NewBttn) << keys->metaObject()->className() << " " << keys->objectName().toStdString();
        QTest::keyClick(keys, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(LogoWindow, DoNotShowLogoRemovesOnlyThisCompanysFile) {
    write(logo(1), kGif);
    // Same bytes as company 1's file, so only the name tells the two apart.
    write(logo(2), kGif);
    admin::LogoSetting w;
    w.show();
    platform::ScriptedMessages boxes;
    QTest::mouseClick(w.NoLogoBttn, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(logo(1)));
    EXPECT_TRUE(w.Lbl->isVisible());
    EXPECT_FALSE(w.LogoImg->isVisible());
    QTest::mouseClick(w.NoLogoBttn, Qt::LeftButton);  // nothing to remove: says nothing
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(QFile::exists(logo(2)));
    EXPECT_EQ(admin::currentLogoPath(), "");
}

}  // namespace

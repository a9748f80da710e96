// SPDX-License-Identifier: GPL-3.0-or-later
// The Copy Image dialog, the scale and poster dialogs, and the commands behind them driven
// through the modal runner and the scripted dialogs.
#include "ExchangeFixture.h"

#include "exchange/ui/TExchangeCommands.h"
#include "exchange/ui/TdlgPoster.h"
#include "exchange/ui/TdlgScale.h"
#include "exchange/ui/TfrmExportAsImage.h"
#include "common/ui/TModalHookScope.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

TEST(ExportAsImageDialogTest, ClickChoosesDoubleClickChoosesAndConfirms) {
    TfrmExportAsImage dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copy to Clipboard"));
    EXPECT_EQ(dialog.Choice(), TCopyChoice::AllOfArea);
    EXPECT_EQ(dialog.rbAll->text(), QStringLiteral("All of display area"));
    EXPECT_EQ(dialog.rbUsed->text(), QStringLiteral("Only used part of display area"));
    // A single click on a picture only changes the choice. The dialog stays open, with result 0.
    QTest::mouseClick(dialog.imgUsed, Qt::LeftButton);
    EXPECT_EQ(dialog.Choice(), TCopyChoice::UsedPart);
    EXPECT_EQ(dialog.result(), 0) << "a click only chooses";
    // A double click both chooses and accepts.
    QTest::mouseDClick(dialog.imgAll, Qt::LeftButton);
    EXPECT_EQ(dialog.Choice(), TCopyChoice::AllOfArea);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST(ScaleDialogTest, DefaultsUnitsAndGo) {
    TdlgScale dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Scale Your Timeline"));
    EXPECT_EQ(dialog.edtSize->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.cmbUnit->currentText(), QStringLiteral("cm"));
    QStringList units;
    for (int i = 0; i < dialog.cmbUnit->count(); ++i)
        units << dialog.cmbUnit->itemText(i);
    EXPECT_EQ(units, (QStringList{"miles", "km", "m", "cm", "inches", "ft", "mm"}));
    std::optional<TScaleRequest> asked;
    dialog.OnGo = [&](const TScaleRequest& r) { asked = r; };
    // The raw texts reach OnGo unchecked: "abc" as the size and a typed "paces" as the unit.
    dialog.edtSize->setText(QStringLiteral("abc"));
    dialog.cmbUnit->setCurrentText(QStringLiteral("paces"));
    dialog.btnGo->click();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Size, QStringLiteral("abc"));
    EXPECT_EQ(asked->Unit, QStringLiteral("paces"));
}

class ExchangeCommandsTest : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        Add("One", 1900, 1950);
        Add("Two", 1920, 1970);
        Show();
        // The commands ask for their picture through this callback. Tests change source to switch
        // between the timeline, a panel or nothing.
        commands.Source = [this] { return source; };
    }

    QWidget window;
    TExchangeCommands commands{tl, &window};
    TPictureSource source{TPictureSourceKind::Timeline, nullptr};
};

TEST_F(ExchangeCommandsTest, APageWithoutPictureShowsTheErrorBoxOnly) {
    // An empty source means there is no picture. Each command then shows only the error box, with
    // the application name as caption.
    source = {};
    commands.CopyImage();
    commands.SaveImage();
    commands.Print();
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    for (const auto& shown : dialogs.Shown()) {
        EXPECT_EQ(shown.Text, TExchangeCommands::NoPictureText());
        EXPECT_EQ(shown.Caption, QStringLiteral("Vezizivu"));
    }
}

TEST_F(ExchangeCommandsTest, CopyImagePutsTheChosenPartOnTheClipboard) {
    tl.SetAxisOrientation(true);
    Show();
    int shown = 0;
    // Stands in for the copy dialog: it picks the used part and accepts. The hook also counts
    // calls, to prove the dialog ran exactly once.
    TModalHookScope hook([&](QDialog& d) {
        ++shown;
        auto* dialog = qobject_cast<TfrmExportAsImage*>(&d);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            dialog->SetChoice(TCopyChoice::UsedPart);
        return int(QDialog::Accepted);
    });
    commands.CopyImage();
    EXPECT_EQ(shown, 1);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The clipboard picture has the size of the used-part cut of the timeline area.
    EXPECT_EQ(copied.size(), TimelinePictureArea(tl, CopyCut(tl, TCopyChoice::UsedPart)).size());
}

TEST_F(ExchangeCommandsTest, SaveImageRefusesAnUpperCaseExtensionAndWritesKnownOnes) {
    // QueueFileName answers the next save dialog. The extension check is case sensitive, so ".JPG"
    // is refused and nothing is written.
    dialogs.QueueFileName(folder + "/shot.JPG");
    commands.SaveImage();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, QStringLiteral("File extension not recognised: .JPG"));
    EXPECT_EQ(dialogs.Shown()[0].Caption, QStringLiteral("Vezizivu"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/shot.JPG"));
    dialogs.QueueFileName(folder + "/shot.jpg");
    commands.SaveImage();
    // The lower-case name is written at the full timeline picture size.
    EXPECT_EQ(QImage(folder + "/shot.jpg").size(), TimelinePictureArea(tl).size());
    // A detail panel: its whole client area.
    QWidget panel;
    panel.resize(300, 200);
    // With a panel source, the picture is the panel's whole 300 by 200 area.
    source = {TPictureSourceKind::Panel, &panel};
    dialogs.QueueFileName(folder + "/panel.png");
    commands.SaveImage();
    EXPECT_EQ(QImage(folder + "/panel.png").size(), QSize(300, 200));
}

TEST_F(ExchangeCommandsTest, PrintAndPosterGoToThePrinterChosenInItsDialog) {
    const QString pdf = folder + "/printed.pdf";
    QStringList seen;
    // Records each dialog's class and answers for it: a 2 by 2 poster, and a printer redirected to
    // a PDF file.
    TModalHookScope hook([&](QDialog& d) {
        seen << d.metaObject()->className();
        if (auto* poster = qobject_cast<TdlgPoster*>(&d)) {
            poster->SetPoster({2, 2});
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&d)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
        }
        return int(QDialog::Accepted);
    });
    commands.Print();
    EXPECT_TRUE(vztest::ReadAll(pdf).startsWith("%PDF"));
    // The PDF is removed, so the page count below sees only the poster's output.
    QFile::remove(pdf);
    commands.PrintPoster();
    EXPECT_EQ(seen, (QStringList{"QPrintDialog", "TdlgPoster", "QPrintDialog"}));
    // A 2 by 2 poster prints 4 pages, counted by their page objects.
    EXPECT_EQ(vztest::ReadAll(pdf).count("/Type /Page\n"), 4);
}

TEST_F(ExchangeCommandsTest, PrintSetupMeasuresInTheLocalesUnits) {
    const struct {
        const char* Locale;
        QPageLayout::Unit Units;
    } cases[] = {{"en_GB", QPageLayout::Millimeter}, {"de_DE", QPageLayout::Millimeter}, {"en_US", QPageLayout::Inch}};
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.Locale)));
        std::optional<QPageLayout::Unit> shown;
        TModalHookScope hook([&](QDialog& d) {
            // The units list is found as the combo box whose data includes Pica. Its current entry
            // is read, and the dialog is then rejected.
            for (QComboBox* box : d.findChildren<QComboBox*>())
                if (box->currentData().canConvert<QPageLayout::Unit>() && box->findData(QVariant::fromValue(QPageLayout::Pica)) >= 0)
                    shown = box->currentData().value<QPageLayout::Unit>();
            return int(QDialog::Rejected);
        });
        commands.PrintSetup();
        ASSERT_TRUE(shown.has_value()) << "the dialog has a list of units";
        EXPECT_EQ(*shown, c.Units);
    }
    // Restores the default locale saved before the loop.
    QLocale::setDefault(before);
}

TEST_F(ExchangeCommandsTest, CancelledDialogsEndTheCommand) {
    // Every dialog is cancelled. Copying leaves the clipboard empty, and no command shows an error
    // box.
    TModalHookScope hook([](QDialog&) { return int(QDialog::Rejected); });
    QGuiApplication::clipboard()->clear();
    commands.CopyImage();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    commands.Print();
    commands.PrintPoster();
    EXPECT_TRUE(dialogs.Shown().empty());
}

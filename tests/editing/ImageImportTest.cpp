// SPDX-License-Identifier: GPL-3.0-or-later
// The picture import dialog: the reduced copy, its private folder, the preview timer and the
// original loaded when no reduced copy can be made.
#include "editing/ImageImport.h"
#include "editing/ui/TfrmImageImport.h"
#include "common/ui/TModalHookScope.h"
#include "support/TestSupport.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

class ImageImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pixels that vary with x, y and their product give a photo of 1200 × 900 whose stored
        // size depends on the quality chosen.
        QImage photo(1200, 900, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        ASSERT_TRUE(photo.save(photoPath, "JPEG", 95));
    }
    QString folder = vztest::NewTempFolder("import");
    QString photoPath = folder + "/Photo.JPG";
};

TEST_F(ImageImportTest, OkGivesTheReducedCopyAtTheChosenWidth) {
    QString result;
    {
        // The hook stands in for the user: it runs on the modal dialog and returns the dialog's
        // result as the modal return value.
        TModalHookScope hook([](QDialog& d) {
            auto& dialog = dynamic_cast<TfrmImageImport&>(d);
            EXPECT_EQ(dialog.lblFile->text(), "File: Photo.JPG");
            EXPECT_EQ(dialog.lblSizeNow->text(), dialog.lblOriginalSize->text());
            // At first the width box holds the width of the preview area.
            EXPECT_EQ(dialog.edtWidth->value(), dialog.imgPreview->contentsRect().width());
            EXPECT_EQ(dialog.trkQuality->value(), 60);
            dialog.edtWidth->setValue(300);
            dialog.btnOK->click(); // before the first preview: the copy is made now
            return dialog.result();
        });
        // ImportPicture returns the path of the file to use, or empty text when the dialog is
        // cancelled.
        result = TfrmImageImport::ImportPicture(photoPath, PictureLimitK);
    }
    ASSERT_FALSE(result.isEmpty());
    EXPECT_NE(result, photoPath);
    // The copy lives in another folder under the original's base name with a lower-case jpg
    // extension.
    EXPECT_EQ(QFileInfo(result).fileName(), "Photo.jpg");
    // The height keeps the proportions: 900 × 300 / 1200 = 225.
    EXPECT_EQ(QImageReader(result).size(), QSize(300, 225));
    EXPECT_LT(QFileInfo(result).size(), QFileInfo(photoPath).size());
    EXPECT_TRUE(QFileInfo::exists(photoPath)) << "the original is not affected";

    // A rejected dialog gives empty text.
    TModalHookScope cancel([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(TfrmImageImport::ImportPicture(photoPath, PictureLimitK), "");
}

// Changes close together restart the preview timer, so the three changes here give one timeout and
// one reduced copy.
TEST_F(ImageImportTest, ChangesWithinHalfASecondGiveOnePreview) {
    TfrmImageImport dialog(photoPath);
    int previews = 0;
    // Each timeout of the preview timer is counted.
    QObject::connect(&dialog.PreviewTimer, &QTimer::timeout, [&previews] { ++previews; });
    dialog.show();
    dialog.trkQuality->setValue(40);
    dialog.chkReduceQuality->setChecked(false);
    dialog.chkLimitDimensions->setChecked(false);
    ASSERT_TRUE(vztest::WaitUntil([&] { return previews > 0 && !dialog.PreviewTimer.isActive(); },
                                  "the preview after the changes"));
    EXPECT_EQ(previews, 1);
    // With the dimension limit off, the copy keeps 1200 × 900. With the lower quality, its size
    // label differs from the original's.
    EXPECT_EQ(QImageReader(dialog.OutputPath()).size(), QSize(1200, 900)) << "dimensions not limited";
    EXPECT_NE(dialog.lblSizeNow->text(), dialog.lblOriginalSize->text());

    dialog.edtWidth->setValue(5);
    dialog.chkLimitDimensions->setChecked(true);
    // The timer is stopped so that only the Update clicks make new copies.
    dialog.PreviewTimer.stop();
    dialog.btnUpdate->click();
    EXPECT_EQ(QImageReader(dialog.OutputPath()).size(), QSize(1200, 900)) << "Update needs a width above 9";
    dialog.edtWidth->setValue(120);
    dialog.btnUpdate->click();
    // The height follows the width: 900 × 120 / 1200 = 90.
    EXPECT_EQ(QImageReader(dialog.OutputPath()).size(), QSize(120, 90));
}

// For bytes that do not decode, the preview stays empty and no output file is written. The result
// path falls back to the original file.
TEST_F(ImageImportTest, AnUndecodablePictureLoadsTheOriginal) {
    const QString broken = folder + "/broken.jpg";
    ASSERT_TRUE(vztest::WriteAll(broken, QByteArray(5000, 'x')));
    TfrmImageImport dialog(broken);
    dialog.Recompute();
    EXPECT_TRUE(dialog.imgPreview->pixmap().isNull());
    EXPECT_EQ(dialog.ResultPath(), broken) << "never a path to nothing";
    EXPECT_FALSE(QFileInfo::exists(dialog.OutputPath()));
}

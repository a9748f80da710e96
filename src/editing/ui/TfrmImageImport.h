// SPDX-License-Identifier: GPL-3.0-or-later
// The picture import dialog ("Whoa, big image!"): a picture larger than the limit is offered
// reduced — limited to a width and written as JPEG at a chosen quality — with a preview that is
// recomputed half a second after a change.
#pragma once

#include "editing/ImageImport.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

class TfrmImageImport : public QDialog {
    Q_OBJECT
public:
    TfrmImageImport(const QString& sourcePath, QWidget* parent = nullptr);

    QLabel* lblFile;
    QLabel* imgPreview;
    QCheckBox* chkLimitDimensions;
    QSpinBox* edtWidth;
    QCheckBox* chkReduceQuality;
    QSlider* trkQuality;
    QLabel* lblOriginalSize;
    QLabel* lblSizeNow;
    QPushButton* btnUpdate;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // The one-shot preview timer (500 ms); a change while it runs does not restart it.
    QTimer PreviewTimer;

    // Recomputes the reduced picture, writes it, shows it and its size.
    void Recompute();
    // "Update": recomputes when the width is greater than 9.
    void UpdateClicked();
    // What OK returns: the reduced file, or the original when no reduced file could be made.
    QString ResultPath() const;
    const QString& OutputPath() const { return m_output; }

    // The import of one picture file: the file itself when it is not larger than `limitK`,
    // otherwise what the dialog returns; empty when the user cancelled.
    static QString ImportPicture(const QString& path, int limitK, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Changed();

    QString m_source;
    QString m_output;
    QImage m_image;
    bool m_written = false;
    bool m_computed = false;
};

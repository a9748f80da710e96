// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmAbout.h"

#include "app/AppInfo.h"
#include "app/ui/TRibbonIcons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The labels are public members with object names, so other code can reach each text by pointer or
// by name.
TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Vezizivu"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    // The icon is drawn for 96x96 logical pixels at the dialog's pixel ratio, so on a 2.0 ratio
    // screen it is rendered at 192x192 and stays sharp.
    picture->setPixmap(TRibbonIcons::AppIcon().pixmap(QSize(96, 96), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblName = new QLabel(AppInfo::ProgramName(), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont big = lblName->font();
    // The name is drawn 1.8 times the default size and bold; a 10 pt font becomes 18 pt.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblName->setFont(big);
    auto* purpose = new QLabel(tr("Build and view timelines."), this);
    lblVersion = new QLabel(tr("Version ") + AppInfo::Version(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // The version can be selected with the mouse and copied.
    lblVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLicence = new QLabel(AppInfo::Copyright() + QLatin1Char('\n') + AppInfo::Licence(), this);
    lblLicence->setObjectName(QStringLiteral("lblLicence"));
    lblLicence->setWordWrap(true);
    // Two versions are shown: the Qt the program was compiled against (QT_VERSION_STR) and the Qt
    // library loaded at run time (qVersion()), which can differ.
    lblQt = new QLabel(tr("Built with Qt %1, running on Qt %2.")
                           .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())),
                       this);
    lblQt->setObjectName(QStringLiteral("lblQt"));
    // The href is never followed; the activation signal alone runs the handler below.
    lnkHelp = new QLabel(tr("<a href=\"#\">Vezizivu Help</a>"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    lnkHelp->setCursor(Qt::PointingHandCursor);
    lnkHelp->setToolTip(tr("How to use Vezizivu"));
    // The box closes first, so the help window it opens is not held behind a modal box.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] {
        accept();
        // The help is always opened at the same topic name.
        Q_EMIT HelpRequested(QStringLiteral("Help"));
    });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(lblName);
    texts->addWidget(purpose);
    texts->addSpacing(6);
    texts->addWidget(lblVersion);
    texts->addWidget(lblLicence);
    texts->addWidget(lblQt);
    texts->addSpacing(6);
    texts->addWidget(lnkHelp);
    // The stretch at the end keeps the texts at the top when the picture is taller.
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(picture);
    // Stretch factor 1 gives the text column all spare width, while the picture keeps its own
    // size.
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    // Close has the reject role, so the box ends as Rejected; the help link ends it as Accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    // At least 420 pixels wide, so the wrapped licence text does not squeeze into a tall narrow
    // column.
    setMinimumWidth(420);
}

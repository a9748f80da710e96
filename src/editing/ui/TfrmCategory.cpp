// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmCategory.h"

#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "common/PictureDecode.h"
#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "display/TtlEventList.h"
#include "display/ui/TdlgFont.h"
#include "display/ui/TfrmBarWidth.h"
#include "editing/ui/TGroupBarPreview.h"
#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The list shows seven rows at a fixed height. The preview's icon area is kIconBox square, and
// imgIcon is 2 larger for its border.
constexpr int kVisibleRows = 7;
constexpr int kIconBox = 34;

// A list icon: the group's picture scaled into a square, or an empty square.
QIcon ListIcon(const QByteArray& bytes, int size) {
    // A transparent base keeps every row's icon the same size. The picture is centred: for
    // example, a 48×24 picture in a 24 box is drawn 24×12 at y = 6.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    const QImage image = DecodeIconPicture(bytes);
    if (!image.isNull()) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    }
    return QIcon(pixmap);
}

QString ListText(const QString& name) {
    // An empty name shows "(no name)", translated under the TfrmCategory context.
    return name.isEmpty() ? QCoreApplication::translate("TfrmCategory", "(no name)") : name;
}
} // namespace

TfrmCategory::TfrmCategory(TdtmMain& dm, TTimeLine& timeline, const QString& iconsFolder, QWidget* parent)
    : QDialog(parent), m_editor(dm, timeline), m_pictureFolder(iconsFolder) {
    setObjectName(QStringLiteral("frmCategory"));
    setWindowTitle(Caption());

    lblProtected = new QLabel(ProtectedTimelineText(), this);
    lblProtected->setObjectName(QStringLiteral("lblProtected"));
    lblProtected->setWordWrap(true);
    lblProtected->setStyleSheet(QStringLiteral("background: #fff4b8; border: 1px solid #e0c860; padding: 6px;"));
    // The banner stays hidden until Execute shows it for a read-only timeline.
    lblProtected->hide();

    lstGroups = new QListWidget(this);
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    lstGroups->setIconSize(QSize(24, 24));
    lstGroups->setUniformItemSizes(true);
    lstGroups->setSelectionMode(QAbstractItemView::SingleSelection);
    {
        // Seven rows visible.
        lstGroups->addItem(new QListWidgetItem(ListIcon({}, 24), QStringLiteral("Xy")));
        // A sample row is measured, at least 26 pixels, then removed. For example, a 26-pixel row
        // and a 1-pixel frame give 26 × 7 + 2 = 184.
        const int row = std::max(lstGroups->sizeHintForRow(0), 26);
        lstGroups->clear();
        lstGroups->setFixedHeight(row * kVisibleRows + 2 * lstGroups->frameWidth());
    }
    lstGroups->setMinimumWidth(200);

    btnNew = new QPushButton(tr("New"), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnDelete = new QPushButton(tr("Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));

    auto* nameLabel = new QLabel(tr("Name"), this);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setToolTip(tr("Name of group."));
    edtName->setMaxLength(255);
    nameLabel->setBuddy(edtName);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(kIconBox + 2, kIconBox + 2);
    imgIcon->setAlignment(Qt::AlignCenter);
    imgIcon->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px dashed #c4c9d2; }"));
    imgIcon->setToolTip(IconHint());
    pnlPreview = new TGroupBarPreview(this);

    btnBarColour = new QPushButton(tr("Bar Colour..."), this);
    btnBarColour->setObjectName(QStringLiteral("btnBarColour"));
    btnFont = new QPushButton(tr("Font..."), this);
    btnFont->setObjectName(QStringLiteral("btnFont"));
    btnBarWidth = new QPushButton(tr("Bar Width..."), this);
    btnBarWidth->setObjectName(QStringLiteral("btnBarWidth"));
    btnPicture = new QPushButton(tr("Picture..."), this);
    btnPicture->setObjectName(QStringLiteral("btnPicture"));
    btnNoPicture = new QPushButton(tr("No Picture"), this);
    btnNoPicture->setObjectName(QStringLiteral("btnNoPicture"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    lnkHelp = new QLabel(tr("<a href=\"#\">Help</a>"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    lnkHelp->setCursor(Qt::PointingHandCursor);

    connect(lstGroups, &QListWidget::currentRowChanged, this, &TfrmCategory::ListRowChanged);
    connect(edtName, &QLineEdit::textEdited, this, &TfrmCategory::NameEdited);
    connect(btnNew, &QPushButton::clicked, this, &TfrmCategory::NewGroup);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmCategory::DeleteGroup);
    connect(btnBarColour, &QPushButton::clicked, this, &TfrmCategory::ChooseColour);
    connect(btnFont, &QPushButton::clicked, this, &TfrmCategory::ChooseFont);
    connect(btnPicture, &QPushButton::clicked, this, &TfrmCategory::ChoosePicture);
    connect(btnNoPicture, &QPushButton::clicked, this, &TfrmCategory::NoPicture);
    connect(btnBarWidth, &QPushButton::clicked, this, &TfrmCategory::ChooseBarWidth);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // Help sends the window title as its topic.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });

    // Left: the list with New and Delete. Right: the name, the preview and the look commands.
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(btnNew);
    listButtons->addWidget(btnDelete);
    listButtons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(lstGroups);
    left->addLayout(listButtons);
    left->addStretch(1);

    // The icon and the bar on one white area, as they stand on the timeline.
    auto* previewBox = new QGroupBox(tr("Preview"), this);
    auto* previewArea = new QFrame(previewBox);
    previewArea->setObjectName(QStringLiteral("pnlPreviewArea"));
    previewArea->setFrameShape(QFrame::StyledPanel);
    previewArea->setAutoFillBackground(true);
    QPalette white = previewArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    previewArea->setPalette(white);
    auto* previewRow = new QHBoxLayout(previewArea);
    previewRow->setContentsMargins(10, 4, 4, 4);
    previewRow->addWidget(imgIcon, 0, Qt::AlignVCenter);
    previewRow->addWidget(pnlPreview, 1);
    auto* previewBoxLayout = new QVBoxLayout(previewBox);
    previewBoxLayout->addWidget(previewArea);

    auto* look = new QGridLayout;
    look->addWidget(btnBarColour, 0, 0);
    look->addWidget(btnFont, 0, 1);
    look->addWidget(btnBarWidth, 0, 2);
    look->addWidget(btnPicture, 1, 0);
    look->addWidget(btnNoPicture, 1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(nameLabel);
    right->addWidget(edtName);
    right->addSpacing(6);
    right->addWidget(previewBox);
    right->addLayout(look);
    right->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(8);
    body->addLayout(right, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lnkHelp);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProtected);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
}

bool TfrmCategory::Execute() {
    // The change count before the run is compared at the end; the result is true only when it
    // moved.
    const int before = m_editor.ChangeCount();
    m_running = true;
    struct TEnd {
        bool& Running;
        ~TEnd() { Running = false; }
    } end{m_running};
    lblProtected->setVisible(m_editor.ReadOnly());
    RefillList();
    if (lstGroups->count() > 0 && !m_editor.HasCurrent())
        lstGroups->setCurrentRow(0);
    TModalRunner::Run(*this);
    // A run that ended without closing (a test's hook) keeps nothing pending either.
    if (m_editor.Editing())
        Guarded([this] { m_editor.PostPending(); });
    return m_editor.ChangeCount() != before;
}

void TfrmCategory::done(int result) {
    // A pending edit is posted before the dialog closes. Posting reports its error through
    // Guarded, and posted stays false when it threw.
    if (m_editor.Editing()) {
        bool posted = false;
        Guarded([&] {
            m_editor.PostPending();
            posted = true;
        });
        if (!posted) {
            // "Close" keeps the dialog and the change, so the user can mend it; Escape or the
            // window's close button drops a change that cannot be posted and closes.
            if (result == QDialog::Accepted)
                return;
            m_editor.CancelPending();
        }
    }
    QDialog::done(result);
}

void TfrmCategory::Guarded(const std::function<void()>& work) {
    try {
        // Errors go to OnError when it is set, otherwise to an error dialog, using the EVzError
        // message where there is one.
        work();
    } catch (const std::exception& e) {
        if (OnError)
            OnError(e);
        else if (const auto* vz = dynamic_cast<const EVzError*>(&e))
            Dialogs().Error(vz->Message());
        else
            Dialogs().Error(QString::fromLocal8Bit(e.what()));
    }
    // ShowCurrent runs after success and after failure alike, so the widgets match the editor's
    // state either way.
    ShowCurrent();
}

void TfrmCategory::RefillList() {
    // m_updating is raised so that clearing and filling the list does not reach ListRowChanged.
    // The earlier value is restored, not false, so a caller's own guard survives.
    const bool wasUpdating = m_updating;
    m_updating = true;
    lstGroups->clear();
    const int iconSize = lstGroups->iconSize().width();
    for (const TGroupRecord& g : ReadGroups(m_editor.Data(), true)) {
        auto* item = new QListWidgetItem(ListIcon(g.Icon, iconSize), ListText(g.Name), lstGroups);
        item->setData(Qt::UserRole, g.ID);
        if (g.Name.isEmpty())
            item->setForeground(QColor(0x80, 0x86, 0x90));
    }
    m_updating = wasUpdating;
    ShowCurrent();
}

void TfrmCategory::ShowCurrent() {
    // A call made while widgets are being updated does nothing, which prevents the list and name
    // signals from re-entering. TDone lowers the flag on every exit.
    if (m_updating)
        return;
    m_updating = true;
    struct TDone {
        bool& Updating;
        ~TDone() { Updating = false; }
    } done{m_updating};

    const bool hasCurrent = m_editor.HasCurrent();
    const TGroupRecord g = m_editor.Current();
    // The list row of the current group, its text following the name being typed.
    int row = -1;
    // With no current group the loop finds nothing, and row -1 clears the list's selection.
    for (int i = 0; hasCurrent && i < lstGroups->count(); ++i) {
        if (lstGroups->item(i)->data(Qt::UserRole).toInt() == g.ID) {
            row = i;
            break;
        }
    }
    if (row >= 0) {
        QListWidgetItem* item = lstGroups->item(row);
        item->setText(ListText(g.Name));
        item->setIcon(ListIcon(g.Icon, lstGroups->iconSize().width()));
        item->setForeground(g.Name.isEmpty() ? QColor(0x80, 0x86, 0x90) : palette().color(QPalette::Text));
    }
    lstGroups->setCurrentRow(row);
    // The text is set only when it differs, so typing in the field does not have its cursor reset.
    if (edtName->text() != g.Name)
        edtName->setText(g.Name);

    const TGroupPreview preview = m_editor.Preview();
    // The icon is drawn at its own size from the top-left corner; anything beyond 34×34 is cut
    // off.
    if (preview.Icon.isNull()) {
        imgIcon->setPixmap(QPixmap());
    } else {
        // Shown at its size from the top-left corner, as much of it as the box holds.
        QPixmap box(kIconBox, kIconBox);
        box.fill(Qt::transparent);
        QPainter p(&box);
        p.drawImage(0, 0, preview.Icon);
        p.end();
        imgIcon->setPixmap(box);
    }
    pnlPreview->SetPreview(preview);
    pnlPreview->SetLabelText(g.Name);
    UpdateEnabling();
}

void TfrmCategory::UpdateEnabling() {
    // New needs a writable timeline; the look commands also need a current group; No Picture also
    // needs an icon. The name is enabled with a current group but read-only when not writable.
    const bool writable = !m_editor.ReadOnly();
    const bool hasCurrent = m_editor.HasCurrent();
    btnNew->setEnabled(writable);
    for (QPushButton* b : {btnDelete, btnBarColour, btnFont, btnPicture, btnBarWidth})
        b->setEnabled(writable && hasCurrent);
    btnNoPicture->setEnabled(writable && hasCurrent && !m_editor.Current().Icon.isEmpty());
    edtName->setEnabled(hasCurrent);
    edtName->setReadOnly(!writable);
}

void TfrmCategory::ListRowChanged() {
    if (m_updating)
        return;
    QListWidgetItem* item = lstGroups->currentItem();
    if (!item)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    if (m_editor.CurrentID() == id)
        return;
    // An edit still pending before Select and gone after it was posted; the list is then refilled
    // because the new name may change the order. If Select fails, Guarded's ShowCurrent puts the
    // list back on the current group.
    const bool renamed = m_editor.Editing();
    Guarded([&] { m_editor.Select(id); });
    // A posted name may move its group in the list's order.
    if (renamed && !m_editor.Editing())
        RefillList();
}

void TfrmCategory::NameEdited(const QString& text) {
    if (m_updating || m_editor.ReadOnly())
        return;
    // The preview label follows the typed text even when SetName throws.
    pnlPreview->SetLabelText(text);
    Guarded([&] { m_editor.SetName(text); });
}

void TfrmCategory::GroupRowChanged() {
    if (m_running)
        ShowCurrent();
}

bool TfrmCategory::GroupInserted() {
    // Returns false while the dialog is hidden, so the caller knows the focus was not moved.
    if (!isVisible())
        return false;
    edtName->setFocus();
    return true;
}

void TfrmCategory::NewGroup() {
    bool added = false;
    Guarded([&] {
        m_editor.New();
        added = true;
    });
    // The list is refilled and the name focused only when New succeeded.
    if (!added)
        return;
    RefillList();
    edtName->setFocus();
}

void TfrmCategory::DeleteGroup() {
    // A successful Delete changes the rows, so the list is refilled; otherwise only the widgets
    // are refreshed.
    if (m_editor.Delete())
        RefillList();
    else
        ShowCurrent();
}

void TfrmCategory::ChooseColour() {
    if (!m_editor.HasCurrent() || m_editor.ReadOnly())
        return;
    // The colour dialog starts at the current bar colour; cancelling changes nothing.
    QColorDialog dialog(ToQColor(m_editor.Preview().BarColour), this);
    dialog.setObjectName(QStringLiteral("dlgColour"));
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.currentColor();
    Guarded([&] { m_editor.SetColour(FromQColor(chosen)); });
}

void TfrmCategory::ChooseFont() {
    if (!m_editor.HasCurrent() || m_editor.ReadOnly())
        return;
    TdlgFont dialog(this);
    dialog.SetFontDef(m_editor.Preview().Font);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    // The font is read from the dialog before the change, which goes through Guarded.
    const TFontDef font = dialog.FontDef();
    Guarded([&] { m_editor.SetFont(font); });
}

void TfrmCategory::ChoosePicture() {
    if (!m_editor.HasCurrent() || m_editor.ReadOnly())
        return;
    TFileDialogOptions options;
    options.Filter = PictureOpenFilter();
    options.InitialFolder = m_pictureFolder;
    const std::optional<QString> path = Dialogs().OpenFileName(options);
    if (!path || path->isEmpty())
        return;
    // The folder is remembered before the file is read, so the next browse starts there even if
    // reading fails.
    m_pictureFolder = FolderOf(*path);
    Guarded([&] { m_editor.SetIcon(ReadIconFile(*path)); });
}

void TfrmCategory::NoPicture() {
    if (!m_editor.HasCurrent() || m_editor.ReadOnly())
        return;
    Guarded([this] { m_editor.ClearIcon(); });
}

void TfrmCategory::ChooseBarWidth() {
    if (!m_editor.HasCurrent() || m_editor.ReadOnly())
        return;
    const TGroupPreview preview = m_editor.Preview();
    const std::optional<int> chosen =
        RunBarWidthDialog(preview.BarWidth, preview.BarColour, preview.OutlineColour, this,
                          [this](const QString& topic) { Q_EMIT HelpRequested(topic); });
    if (!chosen)
        return;
    Guarded([&] { m_editor.SetBarWidth(*chosen); });
}

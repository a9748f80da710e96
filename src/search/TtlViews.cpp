// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TtlViews.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/Progress.h"
#include "common/TextEncoding.h"
#include "storage/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {
// Every string read from the file is cut to at most this many characters.
constexpr int kValueLimit = 2047;
const QString kBreak = QStringLiteral("\u00A4\u00AC");
} // namespace

TtlViews::TtlViews(const QString& path) : m_path(path), m_ini(std::make_unique<TIniFile>(path)) {}

TtlViews::~TtlViews() = default;

// Builds a new TIniFile from the file on disk. RenameView calls it after editing the file text
// directly.
void TtlViews::Reload() {
    m_ini = std::make_unique<TIniFile>(m_path);
}

// The name becomes a section header and also a key of the ordering section, so characters that
// would break either form are refused.
bool TtlViews::IsValidViewName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('=')) && !name.contains(QLatin1Char('"')) &&
           !name.contains(QLatin1Char(',')) && !IsReservedViewName(name);
}

// The check ignores letter case, so "___ORDERING" is refused as well.
bool TtlViews::IsReservedViewName(const QString& name) {
    return name.compare(OrderingSection(), Qt::CaseInsensitive) == 0;
}

// The CR LF pair is replaced first so that it becomes one marker and not two. For example "a\r\nb"
// becomes "a¤¬b", and a lone "\n" or "\r" also becomes one marker.
QString TtlViews::EncodeMultiLine(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), kBreak);
    t.replace(QLatin1Char('\n'), kBreak);
    t.replace(QLatin1Char('\r'), kBreak);
    return t;
}

// Every decoded break is CR LF, so a text saved with bare "\n" breaks comes back with CR LF.
QString TtlViews::DecodeMultiLine(const QString& text) {
    QString t = text;
    t.replace(kBreak, QStringLiteral("\r\n"));
    t.replace(TIniFile::LineBreakMarker(), QStringLiteral("\r\n"));
    return t;
}

// The replacement runs after joining, so it also covers the quotes that JoinDelimited adds.
// DecodeGroups restores all of them before splitting, which brings that quoting back.
QString TtlViews::EncodeGroups(const QStringList& groups) {
    QString text = JoinDelimited(groups);
    return text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

QStringList TtlViews::DecodeGroups(const QString& text) {
    QString t = text;
    t.replace(QRegularExpression(QStringLiteral("&quot;"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\""));
    // A blank value gives an empty list and not a list holding one empty name.
    if (t.trimmed().isEmpty())
        return {};
    return SplitDelimited(t, QLatin1Char(','));
}

namespace {
// Limit for the stored positions and sizes that LoadView clamps.
constexpr int kLargestViewPixels = 10000;
} // namespace

QString TtlViews::Read(const QString& section, const QString& key) const {
    return m_ini->ReadString(section, key, {}).left(kValueLimit);
}

int TtlViews::ReadInt(const QString& section, const QString& key, int fallback) const {
    return m_ini->ReadInteger(section, key, fallback);
}

// Every key is written before the single UpdateFile at the end.
void TtlViews::SaveView(const QString& name, bool savePositions, const TSearchRequest& r,
                        const std::vector<TViewEventPosition>& events) {
    // A view without a valid name would land in a section no list shows, or in the ordering.
    if (!IsValidViewName(name))
        throw EVzError(
            QCoreApplication::translate("TtlViews", "Invalid view name \"%1\".").arg(name));
    TIniFile& ini = *m_ini;
    ini.WriteString(name, QStringLiteral("Keywords"), r.Keywords);
    ini.WriteString(name, QStringLiteral("DescKeywords"), r.DescKeywords);
    ini.WriteString(name, QStringLiteral("Tags"), r.Tags());
    ini.WriteString(name, QStringLiteral("Sql"), r.Sql());
    ini.WriteFloat(name, QStringLiteral("Year1"), r.Year1);
    ini.WriteFloat(name, QStringLiteral("Year2"), r.Year2);
    ini.WriteBool(name, QStringLiteral("ShowFeedback"), r.ShowFeedback);
    ini.WriteBool(name, QStringLiteral("UseYearArgs"), r.UseYearArgs);
    ini.WriteString(name, QStringLiteral("Groups"), EncodeGroups(r.Groups));
    ini.WriteString(name, QStringLiteral("Notes"), EncodeMultiLine(r.Notes));
    WriteDecorations(name, r.Decorations);
    if (savePositions)
        for (const TViewEventPosition& e : events) {
            ini.WriteInteger(name, QStringLiteral("%1-x").arg(e.ID), e.X);
            // Only the low seven bits of the state are stored.
            ini.WriteInteger(name, QStringLiteral("%1-state").arg(e.ID), e.State & 0x7F);
        }
    ini.WriteString(OrderingSection(), name, QString());
    ini.UpdateFile();
}

void TtlViews::WriteDecorations(const QString& name, const TViewDecorations& d) {
    m_ini->WriteString(name, QStringLiteral("Title"), d.Title);
    m_ini->WriteInteger(name, QStringLiteral("TitleLeft"), d.TitleLeft);
    m_ini->WriteInteger(name, QStringLiteral("TitleTop"), d.TitleTop);
    m_ini->WriteBool(name, QStringLiteral("TitleVisible"), d.TitleVisible);
    m_ini->WriteString(name, QStringLiteral("TitleFont"), d.TitleFont);
    m_ini->WriteString(name, QStringLiteral("TitleColour"), d.TitleColour);
    m_ini->WriteString(name, QStringLiteral("TextBox"), EncodeMultiLine(d.TextBox));
    m_ini->WriteInteger(name, QStringLiteral("TextBoxLeft"), d.TextBoxLeft);
    m_ini->WriteInteger(name, QStringLiteral("TextBoxTop"), d.TextBoxTop);
    m_ini->WriteInteger(name, QStringLiteral("TextBoxWidth"), d.TextBoxWidth);
    m_ini->WriteInteger(name, QStringLiteral("TextBoxHeight"), d.TextBoxHeight);
    m_ini->WriteBool(name, QStringLiteral("TextBoxVisible"), d.TextBoxVisible);
}

// Uses the same name check as SaveView, and then writes and flushes only the decoration keys.
void TtlViews::SaveDecorations(const QString& name, const TViewDecorations& decorations) {
    if (!IsValidViewName(name))
        throw EVzError(
            QCoreApplication::translate("TtlViews", "Invalid view name \"%1\".").arg(name));
    WriteDecorations(name, decorations);
    m_ini->UpdateFile();
}

// A missing year reads as NoRangeValue, and a missing flag reads as false.
void TtlViews::LoadView(const QString& name, TSearchRequest& r,
                        const std::function<QString(int id)>& eventName) {
    r.Keywords = Read(name, QStringLiteral("Keywords"));
    r.DescKeywords = Read(name, QStringLiteral("DescKeywords"));
    r.SetTags(Read(name, QStringLiteral("Tags")));
    r.SetSql(Read(name, QStringLiteral("Sql")));
    r.Year1 = m_ini->ReadFloat(name, QStringLiteral("Year1"), NoRangeValue);
    r.Year2 = m_ini->ReadFloat(name, QStringLiteral("Year2"), NoRangeValue);
    r.ShowFeedback = ReadInt(name, QStringLiteral("ShowFeedback"), 0) != 0;
    r.UseYearArgs = ReadInt(name, QStringLiteral("UseYearArgs"), 0) != 0;
    r.Groups = DecodeGroups(Read(name, QStringLiteral("Groups")));
    r.Notes = DecodeMultiLine(Read(name, QStringLiteral("Notes")));
    // What the view does not store is what a view shows by default; a stored size of 0 as well.
    const TViewDecorations defaults;
    TViewDecorations& d = r.Decorations;
    d.Title = Read(name, QStringLiteral("Title"));
    d.TitleLeft = ReadInt(name, QStringLiteral("TitleLeft"), defaults.TitleLeft);
    d.TitleTop = ReadInt(name, QStringLiteral("TitleTop"), defaults.TitleTop);
    d.TitleVisible = ReadInt(name, QStringLiteral("TitleVisible"), 0) != 0;
    d.TitleFont = Read(name, QStringLiteral("TitleFont"));
    d.TitleColour = Read(name, QStringLiteral("TitleColour"));
    d.TextBox = DecodeMultiLine(Read(name, QStringLiteral("TextBox")));
    d.TextBoxLeft = ReadInt(name, QStringLiteral("TextBoxLeft"), defaults.TextBoxLeft);
    d.TextBoxTop = ReadInt(name, QStringLiteral("TextBoxTop"), defaults.TextBoxTop);
    // A stored or missing width of 0 gets the default of 230, and a height of 0 gets the default
    // of 140.
    d.TextBoxWidth = ReadInt(name, QStringLiteral("TextBoxWidth"), 0);
    if (d.TextBoxWidth == 0)
        d.TextBoxWidth = defaults.TextBoxWidth;
    d.TextBoxHeight = ReadInt(name, QStringLiteral("TextBoxHeight"), 0);
    if (d.TextBoxHeight == 0)
        d.TextBoxHeight = defaults.TextBoxHeight;
    d.TextBoxVisible = ReadInt(name, QStringLiteral("TextBoxVisible"), 0) != 0;
    // Positions and sizes far beyond any screen (a damaged file) are brought within reach.
    for (int* position : {&d.TitleLeft, &d.TitleTop, &d.TextBoxLeft, &d.TextBoxTop})
        *position = std::clamp(*position, -kLargestViewPixels, kLargestViewPixels);
    for (int* size : {&d.TextBoxWidth, &d.TextBoxHeight})
        *size = std::clamp(*size, 1, kLargestViewPixels);
    r.ViewName = name;
    r.BlownAwayNames.clear();
    // A key such as "123-state" with the value "2" adds eventName(123). Keys like "123-x", or keys
    // that do not start with a digit, are skipped.
    for (const QString& key : m_ini->Keys(name)) {
        if (key.isEmpty() || !key[0].isDigit() || !key.endsWith(QLatin1String("state"), Qt::CaseInsensitive))
            continue;
        if (Read(name, key).trimmed() != QLatin1String("2"))
            continue;
        bool ok = false;
        // Takes the text before the first "-". A key whose leading part is not a whole number is
        // ignored.
        const int id = key.section(QLatin1Char('-'), 0, 0).toInt(&ok);
        // An empty eventName function leaves the list empty, even if some events are stored as
        // blown away.
        if (ok && eventName)
            r.BlownAwayNames << eventName(id);
    }
}

// Unlike SaveView, this reads the stored state back without masking it.
void TtlViews::ApplyViewPositions(const QString& name, std::vector<TViewEventPosition>& events) {
    for (TViewEventPosition& e : events) {
        Progress().ProcessEvents();
        e.X = ReadInt(name, QStringLiteral("%1-x").arg(e.ID), e.X);
        e.State = ReadInt(name, QStringLiteral("%1-state").arg(e.ID), e.State);
    }
}

// An empty name is ignored. Otherwise both the section and its ordering key are removed, and the
// file is written.
void TtlViews::DeleteView(const QString& name) {
    if (name.isEmpty())
        return;
    m_ini->EraseSection(name);
    m_ini->DeleteKey(OrderingSection(), name);
    m_ini->UpdateFile();
}

// Without an ordering section, the list comes from the file's section order. That order is then
// written, so later calls follow the ordering section.
QStringList TtlViews::ListViews() {
    const bool ordered = m_ini->SectionExists(OrderingSection());
    QStringList names = ordered ? m_ini->Keys(OrderingSection()) : m_ini->Sections();
    names.removeIf([](const QString& n) {
        return n.compare(OrderingSection(), Qt::CaseInsensitive) == 0;
    });
    if (!ordered)
        WriteOrdering(names);
    return names;
}

// Erasing first makes the section hold exactly these names in this order. Any view not listed
// loses its place in the order.
void TtlViews::WriteOrdering(const QStringList& names) {
    m_ini->EraseSection(OrderingSection());
    for (const QString& n : names)
        m_ini->WriteString(OrderingSection(), n, QString());
    m_ini->UpdateFile();
}

// Renaming to the same name does nothing. An invalid new name throws before the file is touched.
void TtlViews::RenameView(const QString& oldName, const QString& newName) {
    if (oldName == newName)
        return;
    if (!IsValidViewName(newName))
        throw EVzError(
            QCoreApplication::translate("TtlViews", "Invalid view name \"%1\".").arg(newName));
    QFile file(m_path);
    QString text = file.open(QIODevice::ReadOnly) ? DecodeTextFile(file.readAll()) : QString();
    file.close();
    // The section is renamed in the file text. The object is then reloaded so that m_ini sees the
    // new header.
    text.replace(QLatin1Char('[') + oldName + QLatin1Char(']'), QLatin1Char('[') + newName + QLatin1Char(']'),
                 Qt::CaseInsensitive);
    WriteFileAtomically(m_path, text.toUtf8());
    Reload();
    // The ordering key is renamed where it stands, so the view keeps its position. If the old name
    // was not listed, the order is written back unchanged.
    QStringList order = m_ini->Keys(OrderingSection());
    const qsizetype i = order.indexOf(oldName);
    if (i >= 0)
        order[i] = newName;
    WriteOrdering(order);
}

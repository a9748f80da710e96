// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/IniFile.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/TextEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <list>
#include <string>

#define SI_CONVERT_ICU
#include <SimpleIni.h>

struct TIniFile::TImpl {
    // The SimpleIni flags are UTF-8 data, no duplicate keys (a later value replaces an earlier
    // one) and no multi-line values.
    CSimpleIniA Ini{true, false, false};
};

namespace {
// toStdString gives UTF-8 bytes, which the UTF-8 SimpleIni object expects.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// A line that opens a section name without closing it is no section; SimpleIni would take the
// text from it up to the next key as the name of the section that key goes into (line breaks
// included), which no file can name again. Such lines are blanked; every other byte stays.
QString BlankUnclosedSectionLines(QString text) {
    // Each line ends at a CR or an LF, and the leading spaces and tabs are skipped. For example,
    // "[Eras" is blanked while "[Eras]" and "[a]b" are kept. Blanking with spaces instead of
    // removing keeps every other line where it was.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        qsizetype first = start;
        while (first < end && (text[first] == QLatin1Char(' ') || text[first] == QLatin1Char('\t')))
            ++first;
        if (first < end && text[first] == QLatin1Char('[') &&
            QStringView(text).mid(first, end - first).indexOf(QLatin1Char(']')) < 0) {
            for (qsizetype i = first; i < end; ++i)
                text[i] = QLatin1Char(' ');
        }
        // Steps past the break character. With CRLF the next "line" is empty and is skipped.
        start = end + 1;
    }
    return text;
}
} // namespace

TIniFile::TIniFile(const QString& path) : m_path(path), m_impl(std::make_unique<TImpl>()) {
    // No spaces are written around "=", so lines read "key=value".
    m_impl->Ini.SetSpaces(false);
    // An empty path, or no file at the path, gives an empty set of sections without an error.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // A file that exists but cannot be read is not taken for an empty one: writing it back
    // would lose every key it holds.
    const std::string text = Utf8(BlankUnclosedSectionLines(DecodeTextFile(ReadWholeFile(path))));
    // A negative result means SimpleIni could not parse the text.
    if (m_impl->Ini.LoadData(text.data(), text.size()) < 0)
        throw EVzError(QCoreApplication::translate("IniFile", "Could not read \"%1\".").arg(path));
}

TIniFile::~TIniFile() = default;

QString TIniFile::EncodeLineBreaks(const QString& text) {
    QString result = text;
    // CRLF is replaced first so that the pair becomes one marker, not two. "a\r\nb" gives "a", a
    // marker and "b".
    result.replace(QLatin1String("\r\n"), LineBreakMarker());
    // A lone CR or LF would end the line in the file and cut the value.
    result.replace(QLatin1Char('\n'), LineBreakMarker());
    result.replace(QLatin1Char('\r'), LineBreakMarker());
    return result;
}

QString TIniFile::DecodeLineBreaks(const QString& text) {
    QString result = text;
    // Every marker comes back as CRLF, so a lone LF written through EncodeLineBreaks is read back
    // as CRLF.
    return result.replace(LineBreakMarker(), QLatin1String("\r\n"));
}

QString TIniFile::FloatText(double value) {
    // Fifteen digits, with the current locale's decimal point, which ReadFloat accepts back. For
    // example, 1.5 is written as "1,5" under a comma locale.
    QString text = QString::number(value, 'g', 15);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    // The null default tells a missing key apart from an empty value.
    return m_impl->Ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const char* value = m_impl->Ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

QString TIniFile::ReadText(const QString& section, const QString& key, const QString& fallback) const {
    // Unlike ReadString, the markers are turned back into line breaks. A missing key gives
    // `fallback`, while an empty value gives an empty string.
    return ValueExists(section, key) ? DecodeLineBreaks(ReadString(section, key, {})) : fallback;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    qint64 value = 0;
    // Unparsable text and values outside int give the fallback; for example, "3000000000" is out
    // of range.
    if (!ReadIntegerText(ReadString(section, key, {}), value) || value < INT_MIN || value > INT_MAX)
        return fallback;
    return int(value);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    // Any nonzero integer is true. Text that is not an integer gives the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double fallback) const {
    QString text = ReadString(section, key, {}).trimmed();
    if (text.isEmpty())
        return fallback;
    // Files may come from a machine with either decimal separator.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? value : fallback;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Every writer goes through here, so line breaks in any value are always encoded.
    m_impl->Ini.SetValue(Utf8(section).c_str(), Utf8(key).c_str(), Utf8(EncodeLineBreaks(value)).c_str());
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value) {
    WriteString(section, key, FloatText(value));
}

QStringList TIniFile::Sections() const {
    CSimpleIniA::TNamesDepend sections;
    m_impl->Ini.GetAllSections(sections);
    // Sorting by load order gives sections in file order, then in the order they were added.
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& s : sections)
        result << QString::fromUtf8(s.pItem);
    return result;
}

QStringList TIniFile::Keys(const QString& section) const {
    CSimpleIniA::TNamesDepend keys;
    m_impl->Ini.GetAllKeys(Utf8(section).c_str(), keys);
    // Keys come in file order, then in the order they were added, which keeps "Era1", "Era2" and
    // so on in list order.
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& k : keys)
        result << QString::fromUtf8(k.pItem);
    return result;
}

bool TIniFile::SectionExists(const QString& section) const {
    // SimpleIni gives -1 for a missing section. An existing section without keys has size 0 and
    // counts as existing.
    return m_impl->Ini.GetSectionSize(Utf8(section).c_str()) >= 0;
}

void TIniFile::EraseSection(const QString& section) {
    // A null key removes the whole section.
    m_impl->Ini.Delete(Utf8(section).c_str(), nullptr);
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    m_impl->Ini.Delete(Utf8(section).c_str(), Utf8(key).c_str());
}

QByteArray TIniFile::ToBytes() const {
    std::string out;
    // The second argument asks SimpleIni to write no byte-order mark.
    if (m_impl->Ini.Save(out, false) < 0)
        throw EVzError(
            QCoreApplication::translate("IniFile", "Could not write \"%1\".").arg(m_path));
    QByteArray bytes = QByteArray::fromStdString(out);
    // Collapsing CRLF to LF first keeps existing CRLF pairs from becoming CR CR LF. Every line
    // then ends in CRLF.
    bytes.replace("\r\n", "\n");
    bytes.replace("\n", "\r\n");
    return bytes;
}

void TIniFile::UpdateFile() {
    // The folder is made before the bytes are produced, so a failed ToBytes can leave a new, empty
    // folder behind.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        throw EVzError(QCoreApplication::translate("IniFile", "Could not create the folder \"%1\".")
                           .arg(folder));
    WriteFileAtomically(m_path, ToBytes());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CompoundFile.h"

#include "exchange/ImportError.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {
// kEndOfChain ends a sector chain; any sector number above kMaxRegular is a marker rather than a
// sector, and the header holds the first 109 allocation-table sector numbers.
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kMaxRegular = 0xFFFFFFFA;
constexpr int kHeaderDifat = 109;

// Every structural problem ends the read here with an EImportError that names the translated
// reason.
[[noreturn]] void Damaged(const char* what) {
    throw EImportError(QCoreApplication::translate("CompoundFile",
                                                   "The file is not a readable .xls workbook (%1).")
                           .arg(QCoreApplication::translate("CompoundFile", what)));
}

// U16 and U32 read little-endian values without a bounds check, so each caller must make sure that
// at + 2 or at + 4 lies inside b.
quint16 U16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

class TCompoundFile {
public:
    explicit TCompoundFile(const QByteArray& file) : m_file(file) {
        // Requiring 512 bytes keeps every fixed header read in range; the last header DIFAT entry
        // is read at 76 + 4 × 108 = 508.
        static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (file.size() < 512 || !file.startsWith(QByteArrayView(kSignature, 8)))
            Damaged(QT_TRANSLATE_NOOP("CompoundFile", "it is not a compound file"));
        // The only accepted shifts are 9 (512-byte sectors) and 12 (4096-byte sectors).
        const quint16 shift = U16(file, 30);
        if (shift != 9 && shift != 12)
            Damaged(QT_TRANSLATE_NOOP("CompoundFile", "unknown sector size"));
        m_sectorSize = qsizetype(1) << shift;
        const quint16 miniShift = U16(file, 32);
        if (miniShift != 6)
            Damaged(QT_TRANSLATE_NOOP("CompoundFile", "unknown mini sector size"));
        m_miniCutoff = U32(file, 56);
        // Sector n starts at (n + 1) × the sector size; the last one may be cut short.
        m_sectorCount = file.size() <= m_sectorSize ? 0 : (file.size() - 1) / m_sectorSize;

        // The sectors of the allocation table: 109 in the header, then the DIFAT chain.
        std::vector<quint32> fatSectors;
        const quint32 fatCount = U32(file, 44);
        // Capping the table's sector count at the number of sectors bounds how large fatSectors
        // and m_fat can grow.
        if (fatCount > quint32(m_sectorCount))
            Damaged(
                QT_TRANSLATE_NOOP("CompoundFile", "its allocation table is larger than the file"));
        for (int i = 0; i < kHeaderDifat && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(U32(file, 76 + 4 * i));
        quint32 difat = U32(file, 68);
        // Each DIFAT sector holds its entries followed by the number of the next DIFAT sector in
        // its last 4 bytes; with 512-byte sectors that is 127 entries.
        const qsizetype perDifat = m_sectorSize / 4 - 1;
        qsizetype difatSteps = 0;
        while (fatSectors.size() < fatCount && difat <= kMaxRegular) {
            // A DIFAT chain cannot be longer than the file has sectors, so going past that count
            // means the chain loops.
            if (++difatSteps > m_sectorCount)
                Damaged(QT_TRANSLATE_NOOP("CompoundFile", "its allocation chain loops"));
            const qsizetype at = Offset(difat);
            for (qsizetype i = 0; i < perDifat && fatSectors.size() < fatCount; ++i)
                fatSectors.push_back(U32(file, at + 4 * i));
            difat = U32(file, at + 4 * perDifat);
        }
        // Each allocation-table sector gives sectorSize / 4 entries, and m_fat[n] is the sector
        // that follows sector n in its chain.
        m_fat.reserve(fatSectors.size() * size_t(m_sectorSize / 4));
        for (quint32 s : fatSectors) {
            const qsizetype at = Offset(s);
            for (qsizetype i = 0; i < m_sectorSize / 4; ++i)
                m_fat.push_back(U32(file, at + 4 * i));
        }
    }

    // Reads the whole directory chain, which starts at the sector named at header offset 48, and
    // then scans it entry by entry for a stream called `name`.
    std::optional<QByteArray> Stream(const QString& name) {
        const QByteArray directory = Chain(U32(m_file, 48), -1);
        if (directory.size() < 128)
            Damaged(QT_TRANSLATE_NOOP("CompoundFile", "it has no directory"));
        // The root entry holds the mini stream.
        const quint32 miniStart = U32(directory, 116);
        // The root entry is the first directory entry; its start sector and size locate the mini
        // stream that holds the small streams.
        const quint64 miniSize = U32(directory, 120);
        // Each directory entry is 128 bytes long; a shorter leftover at the end of the directory
        // is ignored.
        for (qsizetype at = 0; at + 128 <= directory.size(); at += 128) {
            if (quint8(directory[at + 66]) != 2) // a stream
                continue;
            // The name length is counted in bytes and includes the terminating zero; 2 to 64 bytes
            // allows up to 31 characters, so "Workbook" is stored as 18 bytes and read as 18 / 2 −
            // 1 = 8 characters.
            const quint16 nameBytes = U16(directory, at + 64);
            if (nameBytes < 2 || nameBytes > 64)
                continue;
            const QString entry = QString::fromUtf16(reinterpret_cast<const char16_t*>(directory.constData() + at), nameBytes / 2 - 1);
            if (entry.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const quint32 start = U32(directory, at + 116);
            const quint64 size = U32(directory, at + 120); // the high half is unused below 4 GB
            // The size is checked against the file before it is used as a read length, which keeps
            // a forged size from growing the output without limit.
            if (size > quint64(m_file.size()))
                Damaged(QT_TRANSLATE_NOOP("CompoundFile", "a stream is larger than the file"));
            // A stream at or above the cutoff from header offset 56 lies in regular sectors; a
            // smaller one lies in the mini stream.
            if (size >= m_miniCutoff)
                return Chain(start, qsizetype(size));
            // A small stream lies in the mini stream, in 64-byte mini sectors.
            if (miniSize > quint64(m_file.size()))
                Damaged(
                    QT_TRANSLATE_NOOP("CompoundFile", "its mini stream is larger than the file"));
            // The mini stream is read to its recorded size; the mini allocation table is read as a
            // whole chain, starting at the sector named at header offset 60.
            const QByteArray mini = Chain(miniStart, qsizetype(miniSize));
            const QByteArray miniFat = Chain(U32(m_file, 60), -1);
            QByteArray out;
            quint32 sector = start;
            qsizetype steps = 0;
            while (out.size() < qsizetype(size)) {
                // Three checks: the sector must be a regular number, its whole 64 bytes must lie
                // in the mini stream, and the step count must stay within the number of mini
                // sectors plus one, which stops a looping chain.
                if (sector > kMaxRegular || qsizetype(sector) * 64 + 64 > mini.size() || ++steps > mini.size() / 64 + 1)
                    Damaged(QT_TRANSLATE_NOOP("CompoundFile", "a stream leaves its mini stream"));
                out.append(mini.constData() + qsizetype(sector) * 64, 64);
                // Each mini-table entry is 4 bytes, so entry n needs bytes 4n to 4n + 3 to exist.
                if (qsizetype(sector) * 4 + 4 > miniFat.size())
                    Damaged(QT_TRANSLATE_NOOP("CompoundFile",
                                              "a stream leaves its mini allocation table"));
                sector = U32(miniFat, qsizetype(sector) * 4);
            }
            // Whole mini sectors are copied, so the result is cut back; a 100-byte stream reads
            // two mini sectors (128 bytes) and keeps 100.
            out.truncate(qsizetype(size));
            return out;
        }
        // Reached when no stream entry has the wanted name.
        return std::nullopt;
    }

private:
    // Where a sector starts; `whole`: the sector must lie entirely in the file.
    qsizetype Offset(quint32 sector, bool whole = true) const {
        // Rejects markers and sector numbers beyond the file; sector n starts at (n + 1) × size,
        // so sector 2 with 512-byte sectors starts at byte 1536.
        if (sector > kMaxRegular || qsizetype(sector) >= m_sectorCount)
            Damaged(QT_TRANSLATE_NOOP("CompoundFile", "a sector lies outside the file"));
        const qsizetype at = (qsizetype(sector) + 1) * m_sectorSize;
        // Chain passes whole = false, so a final sector that the file cuts short is still accepted
        // and Chain copies only the bytes that exist.
        if (whole && at + m_sectorSize > m_file.size())
            Damaged(QT_TRANSLATE_NOOP("CompoundFile", "a sector lies outside the file"));
        return at;
    }

    // The sectors of a chain; `size` bytes of them, or the whole chain for -1.
    QByteArray Chain(quint32 sector, qsizetype size) const {
        QByteArray out;
        qsizetype steps = 0;
        // With size −1 the chain is followed until kEndOfChain; otherwise it is followed until
        // `size` bytes are gathered. An end or free marker met before then fails in Offset.
        while (size < 0 ? sector != kEndOfChain : out.size() < size) {
            // The step limit is the sector count, since a chain that visits more sectors than
            // exist must revisit one.
            if (++steps > m_sectorCount)
                Damaged(QT_TRANSLATE_NOOP("CompoundFile", "a chain of sectors loops"));
            const qsizetype at = Offset(sector, false);
            // This copies at most the bytes that remain in the file, for the last sector that the
            // file cuts short.
            out.append(m_file.constData() + at, std::min(m_sectorSize, m_file.size() - at));
            // The next sector is looked up in m_fat, so a sector beyond the allocation table's
            // entries is damage even when it lies inside the file.
            if (sector >= m_fat.size())
                Damaged(QT_TRANSLATE_NOOP("CompoundFile",
                                          "a chain of sectors leaves the allocation table"));
            sector = m_fat[sector];
        }
        if (size >= 0)
            out.truncate(size);
        return out;
    }

    // This holds a reference to the caller's bytes, which must outlive the object;
    // ReadCompoundStream keeps both within a single call.
    const QByteArray& m_file;
    qsizetype m_sectorSize = 512;
    qsizetype m_sectorCount = 0;
    // These defaults are overwritten by the constructor from the header, m_sectorSize always and
    // m_miniCutoff from offset 56.
    quint32 m_miniCutoff = 4096;
    std::vector<quint32> m_fat;
};
} // namespace

// The header and allocation table are checked when the reader is constructed, so a damaged file
// throws even before the name is looked up.
std::optional<QByteArray> ReadCompoundStream(const QByteArray& file, const QString& name) {
    TCompoundFile compound(file);
    return compound.Stream(name);
}

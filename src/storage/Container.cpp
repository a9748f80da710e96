// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Container.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {
QString ZipError(zip_t* za) {
    return QString::fromUtf8(zip_strerror(za));
}

// "*" skips building a pattern. Any other mask must match the whole name and ignores case, so
// "*.ff2" matches "Event.ff2" and "EVENT.FF2" but not "Event.ff2.bak".
bool MatchesMask(const QString& name, const QString& mask) {
    if (mask == QLatin1String("*"))
        return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

// A single process-wide set of limits, built with the defaults on first use; ContainerLimits and
// SetContainerLimits both go through it.
TContainerLimits& Limits() {
    static TContainerLimits limits;
    return limits;
}

// Picks the largest unit that divides the value exactly: 4 << 30 gives "4 GB", 16 << 20 gives "16
// MB", 1.5 GiB gives "1536 MB" and 1000 gives "1000 bytes".
QString SizeText(qint64 bytes) {
    if (bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0)
        return QStringLiteral("%1 GB").arg(bytes >> 30);
    if (bytes >= (qint64(1) << 20) && bytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// Returns -1 when the volume can't be queried; callers treat a negative value as unknown and skip
// their space check.
qint64 FreeBytesOf(const QString& folder) {
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

// For "/data/History.tml" this gives ".History.tml.save-". The leading dot hides the
// intermediates, and the file name ties them to one .tml.
QString IntermediatePrefix(const QString& tmlPath) {
    return QStringLiteral(".") + QFileInfo(tmlPath).fileName() + QStringLiteral(".save-");
}
} // namespace

void TScrambler::Scramble(char* data, qint64 size) {
    auto* p = reinterpret_cast<unsigned char*>(data);
    quint16 key = m_key;
    // The key advances with the scrambled byte `out`, not the plain one. Unscramble sees that same
    // byte as its input, so its key steps in exactly the same way.
    for (qint64 i = 0; i < size; ++i) {
        const unsigned char out = p[i] ^ static_cast<unsigned char>(key >> 8);
        p[i] = out;
        key = static_cast<quint16>((quint32(key) + out) * ScrambleMultiplier + ScrambleIncrement);
    }
    // Storing the key back lets a file be handled in pieces: a call on 10 bytes followed by a call
    // on 20 gives the same result as one call on all 30.
    m_key = key;
}

void TScrambler::Unscramble(char* data, qint64 size) {
    auto* p = reinterpret_cast<unsigned char*>(data);
    quint16 key = m_key;
    for (qint64 i = 0; i < size; ++i) {
        const unsigned char in = p[i];
        p[i] = in ^ static_cast<unsigned char>(key >> 8);
        key = static_cast<quint16>((quint32(key) + in) * ScrambleMultiplier + ScrambleIncrement);
    }
    m_key = key;
}

// A fresh scrambler starts at ScrambleStartKey, so each call treats `bytes` as a whole file from
// its first byte.
void ScrambleBytes(QByteArray& bytes) {
    TScrambler().Scramble(bytes.data(), bytes.size());
}

void UnscrambleBytes(QByteArray& bytes) {
    TScrambler().Unscramble(bytes.data(), bytes.size());
}

const QStringList& ContainerMembers() {
    static const QStringList members{QStringLiteral("dummy.txt"),    QStringLiteral("Event.ff2"),
                                     QStringLiteral("Category.ff2"), QStringLiteral("Vezizivu.ini"),
                                     QStringLiteral("Views.ini"),    QStringLiteral("Backdrop.bmp")};
    return members;
}

qint64 TContainerLimits::Of(const QString& member) const {
    if (member.endsWith(QLatin1String(".ff2")))
        return TableBytes;
    if (member == QLatin1String("Backdrop.bmp"))
        return PictureBytes;
    return TextBytes;
}

const TContainerLimits& ContainerLimits() {
    return Limits();
}

TContainerLimits SetContainerLimits(const TContainerLimits& limits) {
    const TContainerLimits previous = Limits();
    Limits() = limits;
    return previous;
}

// The whole file is held in memory while it is transformed.
void ScrambleFile(const QString& path) {
    QByteArray bytes = ReadWholeFile(path);
    ScrambleBytes(bytes);
    WriteFileAtomically(path, bytes);
}

void UnscrambleFile(const QString& path) {
    QByteArray bytes = ReadWholeFile(path);
    UnscrambleBytes(bytes);
    WriteFileAtomically(path, bytes);
}

void UnscrambleFileInto(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw EVzError(QCoreApplication::translate("Container", "Could not read \"%1\": %2")
                           .arg(source, in.errorString()));
    // The whole size is checked against the free space of the target's folder before anything is
    // written; when the free space is unknown, the check is skipped.
    const qint64 free = FreeBytesOf(QFileInfo(target).absolutePath());
    if (free >= 0 && in.size() > free)
        throw EVzError(QCoreApplication::translate(
                           "Container", "Not enough space to unpack \"%1\" (%2 bytes) into \"%3\".")
                           .arg(source)
                           .arg(in.size())
                           .arg(QFileInfo(target).absolutePath()));
    QFile out(target);
    // NewOnly makes the open fail when `target` already exists, so an existing file is not
    // overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                           .arg(target, out.errorString()));
    // One scrambler is used for every 1 MiB chunk, which keeps the running key continuous across
    // chunk borders.
    TScrambler scrambler;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            throw EVzError(QCoreApplication::translate("Container", "Could not read \"%1\": %2")
                               .arg(source, in.errorString()));
        if (n == 0)
            break;
        scrambler.Unscramble(buffer.data(), n);
        if (out.write(buffer.constData(), n) != n)
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(target, out.errorString()));
    }
    if (!out.flush())
        throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                           .arg(target, out.errorString()));
}

bool IsBareMemberName(const QString& name) {
    // Refuses names that could leave the extraction folder or name a drive: empty, "." and "..",
    // and any name holding '/', '\\', ':' or NUL. "Event.ff2" passes; "../x" and "C:x" do not.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    return true;
}

TZipReader::TZipReader(QByteArray bytes) : m_bytes(std::move(bytes)) {
    // The smallest archive is its 22-byte end record; an empty file is no archive.
    if (m_bytes.size() < 22)
        throw ENotATimeline();
    zip_error_t error;
    zip_error_init(&error);
    // The source refers to `m_bytes` without taking ownership (the last argument 0), so m_bytes
    // must outlive m_zip; the destructor discards m_zip before the members are destroyed.
    zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw ENotATimeline();
    }
    m_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    // After a failed open the source still belongs to this code, so it is freed here before
    // throwing.
    if (!m_zip) {
        zip_source_free(source);
        throw ENotATimeline();
    }
    ReadNames();
}

std::unique_ptr<TZipReader> TZipReader::FromFile(const QString& path) {
    // The smallest archive is its 22-byte end record; an empty file is no archive.
    if (QFileInfo(path).size() < 22)
        throw ENotATimeline();
    // The archive is read from disk by libzip, not from m_bytes. Because the reader is held by a
    // unique_ptr, a throw from ReadNames destroys it with m_zip already null.
    std::unique_ptr<TZipReader> reader(new TZipReader());
    int error = 0;
    reader->m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!reader->m_zip)
        throw ENotATimeline();
    reader->ReadNames();
    return reader;
}

void TZipReader::ReadNames() {
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    // Each failure discards the archive and nulls m_zip before throwing, so a destructor that runs
    // later does not discard it a second time.
    if (n < 0) {
        zip_discard(m_zip);
        m_zip = nullptr;
        throw ENotATimeline();
    }
    for (zip_int64_t i = 0; i < n; ++i) {
        // Every entry must carry a bare name, even entries that are never extracted, so one
        // "dir/x" rejects the whole archive. A missing name becomes an empty string, which
        // IsBareMemberName refuses.
        const char* raw = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!IsBareMemberName(name)) {
            zip_discard(m_zip);
            m_zip = nullptr;
            throw ENotATimeline();
        }
        // m_members keeps libzip's index order. ExtractTo relies on this when it passes its loop
        // index to DeclaredSize and Stream.
        m_members << name;
    }
}

TZipReader::~TZipReader() {
    if (m_zip)
        zip_discard(m_zip);
}

bool TZipReader::Contains(const QString& member) const {
    // The match is exact: "event.ff2" does not count as "Event.ff2".
    return m_members.contains(member, Qt::CaseSensitive);
}

qint64 TZipReader::DeclaredSize(qint64 index, const QString& member, qint64 limit) const {
    zip_stat_t st;
    zip_stat_init(&st);
    // An entry that can't be stat'ed or has no recorded uncompressed size counts as damaged.
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw ENotATimeline();
    // Checked before anything is allocated or written: a declared size is only a claim.
    if (st.size > zip_uint64_t(limit))
        throw EVzError(QCoreApplication::translate(
                           "Container", "The member \"%1\" is larger than the %2 allowed.")
                           .arg(member, SizeText(limit)));
    return qint64(st.size);
}

void TZipReader::Stream(qint64 index, qint64 size, const std::function<void(const char*, qint64)>& sink) const {
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        throw ENotATimeline(); // an unsupported method or encryption
    struct TCloser {
        zip_file_t*& File;
        ~TCloser() {
            if (File)
                zip_fclose(File);
        }
    } closer{file};
    // The buffer is one byte larger than the member, capped at 1 MiB. A 300-byte member gets 301
    // bytes, a 5 MiB member gets 1 MiB, and an empty member gets 1 byte, so the buffer is never
    // empty.
    QByteArray buffer(qsizetype(std::min<qint64>(size + 1, qint64(1) << 20)), Qt::Uninitialized);
    qint64 left = size;
    while (left > 0) {
        // Each read asks for no more than what remains, so the loop stops at exactly `size` bytes;
        // a read that returns nothing before that means the data is shorter than declared.
        const zip_int64_t got = zip_fread(file, buffer.data(), zip_uint64_t(std::min<qint64>(left, buffer.size())));
        if (got <= 0)
            throw ENotATimeline(); // shorter than declared, or damaged
        sink(buffer.constData(), got);
        left -= got;
    }
    // Nothing may follow the declared size, and the checksum is checked at the end.
    char probe = 0;
    if (zip_fread(file, &probe, 1) != 0)
        throw ENotATimeline();
    // `file` is nulled before closing because TCloser holds a reference to it and would otherwise
    // close it again; a failing close also counts as damage.
    zip_file_t* done = file;
    file = nullptr;
    if (zip_fclose(done) != 0)
        throw ENotATimeline();
}

QByteArray TZipReader::Read(const QString& member, qint64 limit) const {
    // The member is found through libzip's own name table. The limit is applied before any byte is
    // reserved or read.
    const zip_int64_t index = zip_name_locate(m_zip, member.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        throw EVzError(
            QCoreApplication::translate("Container", "The member \"%1\" is missing.").arg(member));
    const qint64 size = DeclaredSize(index, member, limit);
    QByteArray data;
    // The reservation is bounded by `limit`, because DeclaredSize has already refused anything
    // larger.
    data.reserve(qsizetype(size));
    Stream(index, size, [&](const char* bytes, qint64 n) { data.append(bytes, qsizetype(n)); });
    return data;
}

void TZipReader::Verify(const QString& member, qint64 limit) const {
    const zip_int64_t index = zip_name_locate(m_zip, member.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        throw EVzError(
            QCoreApplication::translate("Container", "The member \"%1\" is missing.").arg(member));
    // Runs the same size, trailing-byte and close checks as Read, but the sink drops the bytes, so
    // the member's data is never held in memory.
    Stream(index, DeclaredSize(index, member, limit), [](const char*, qint64) {});
}

QStringList TZipReader::ExtractTo(const QString& folder, const QString& mask) const {
    QStringList written;
    QStringList done;
    const TContainerLimits& limits = ContainerLimits();
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        const QString& member = m_members[i];
        // Only the format's own members, by their exact names, and each once.
        if (!ContainerMembers().contains(member, Qt::CaseSensitive) || done.contains(member) ||
            !MatchesMask(member, mask))
            continue;
        done << member;
        const QString target = WithTrailingSlash(folder) + member;
        // `i` indexes both m_members and libzip's entries, because ReadNames filled the one from
        // the other in order.
        const qint64 size = DeclaredSize(i, member, limits.Of(member));
        // Free space is measured again for each member, so members already written by this loop
        // count against later ones.
        const qint64 free = FreeBytesOf(folder);
        if (free >= 0 && size > free)
            throw EVzError(
                QCoreApplication::translate(
                    "Container", "Not enough space to unpack \"%1\" (%2 bytes) into \"%3\".")
                    .arg(member)
                    .arg(size)
                    .arg(folder));
        QFile out(target);
        // Truncate replaces any existing file of the same name in `folder`.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(target, out.errorString()));
        written << target;
        // A short write throws from inside the sink, and TCloser in Stream still closes the
        // member.
        Stream(i, size, [&](const char* bytes, qint64 n) {
            if (out.write(bytes, n) != n)
                throw EVzError(
                    QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                        .arg(target, out.errorString()));
        });
        if (!out.flush())
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(target, out.errorString()));
    }
    return written;
}

TZipWriter::TZipWriter(const QString& path) : m_path(path) {
    int error = 0;
    // ZIP_TRUNCATE discards any archive already at `path`. The numeric error from zip_open is
    // turned into text through a temporary zip_error_t.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const QString text = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw EVzError(QCoreApplication::translate("Container", "Could not create \"%1\": %2")
                           .arg(path, text));
    }
}

TZipWriter::~TZipWriter() {
    // An archive that was never closed is discarded, so its pending entries are dropped without
    // being written.
    if (m_zip)
        zip_discard(m_zip);
}

void TZipWriter::AddFile(const QString& folder, const QString& name) {
    const QString path = WithTrailingSlash(folder) + name;
    if (!QFileInfo(path).isFile())
        throw EVzError(
            QCoreApplication::translate("Container", "Could not add \"%1\": the file is missing.")
                .arg(path));
    // Length -1 takes the file up to its end. libzip reads the file only when the archive is
    // closed, so it must still exist then.
    zip_source_t* source = zip_source_file(m_zip, QFile::encodeName(path).constData(), 0, -1);
    if (!source)
        throw EVzError(QCoreApplication::translate("Container", "Could not add \"%1\": %2")
                           .arg(path, ZipError(m_zip)));
    // ZIP_FL_OVERWRITE replaces an earlier entry of the same name. If the add fails, libzip has
    // not taken over the source, so it is freed here.
    const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw EVzError(QCoreApplication::translate("Container", "Could not add \"%1\": %2")
                           .arg(path, ZipError(m_zip)));
    }
    // A fast deflate level: the tables compress well and saving stays quick.
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 3) != 0)
        throw EVzError(QCoreApplication::translate("Container", "Could not add \"%1\": %2")
                           .arg(path, ZipError(m_zip)));
}

void TZipWriter::AddBytes(const QString& name, const QByteArray& bytes, bool stored) {
    // libzip reads the buffer only at Close, so a copy is kept in m_buffers until then, and the
    // source points at that copy.
    m_buffers.push_back(bytes);
    const QByteArray& kept = m_buffers.back();
    zip_source_t* source = zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
    const zip_int64_t index = source ? zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (source)
            zip_source_free(source);
        throw EVzError(QCoreApplication::translate("Container", "Could not add \"%1\": %2")
                           .arg(name, ZipError(m_zip)));
    }
    // Level 0 leaves the deflate level to libzip's default.
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
        throw EVzError(QCoreApplication::translate("Container", "Could not add \"%1\": %2")
                           .arg(name, ZipError(m_zip)));
}

void TZipWriter::Close(const std::function<void(double)>& progress) {
    // libzip gets a pointer to this local copy, which lives until zip_close returns; the precision
    // of 0.05 asks for an update about every 5%.
    std::function<void(double)> callback = progress;
    if (callback &&
        zip_register_progress_callback_with_state(
            m_zip, 0.05,
            [](zip_t*, double fraction, void* state) {
                (*static_cast<std::function<void(double)>*>(state))(fraction);
            },
            nullptr, &callback) != 0)
        throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                           .arg(m_path, ZipError(m_zip)));
    // After a failed zip_close the archive is still open, so it is discarded here. After a
    // successful close libzip has already freed it, so m_zip is only nulled.
    if (zip_close(m_zip) != 0) {
        const QString text = ZipError(m_zip);
        zip_discard(m_zip);
        m_zip = nullptr;
        throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                           .arg(m_path, text));
    }
    m_zip = nullptr;
}

bool IsValidTimelineFile(const QString& path) {
    try {
        // The whole file is read and unscrambled in memory. Both tables must be present, and each
        // other known member is verified against its own limit only if it is there. Any exception,
        // such as an unreadable file or a damaged or oversized member, gives false.
        QByteArray bytes = ReadWholeFile(path);
        UnscrambleBytes(bytes);
        TZipReader reader(std::move(bytes));
        if (!reader.Contains(QStringLiteral("Event.ff2")) || !reader.Contains(QStringLiteral("Category.ff2")))
            return false;
        for (const QString& member : ContainerMembers())
            if (reader.Contains(member))
                reader.Verify(member, ContainerLimits().Of(member));
        return true;
    } catch (...) {
        return false;
    }
}

QString WriteIntermediate(const QString& plainZip, const QString& tmlPath) {
    const QFileInfo tml(tmlPath);
    const QString folder = tml.absolutePath();
    // The intermediate is made in the .tml's own folder so that the caller's rename stays on one
    // file system. mkstemp fills in the XXXXXX inside `pattern`, which is why the path is decoded
    // from it afterwards.
    QByteArray pattern = QFile::encodeName(folder + QLatin1Char('/') + IntermediatePrefix(tmlPath) + QStringLiteral("XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw EVzError(QCoreApplication::translate("Container", "Could not write in \"%1\": %2")
                           .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    const QString path = QFile::decodeName(pattern);
    try {
        QFile out;
        // If QFile can't take over the descriptor, the descriptor is closed here. Once the open
        // succeeds, AutoCloseHandle makes `out` close it.
        if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(path, out.errorString()));
        }
        // The new .tml keeps the permissions of the one it replaces (mkstemp makes it 0600).
        struct stat st = {};
        // Only the permission bits (07777) are copied; with no existing .tml the mode is 0644.
        const mode_t mode = ::stat(QFile::encodeName(tml.absoluteFilePath()).constData(), &st) == 0
                                ? (st.st_mode & 07777)
                                : 0644;
        if (::fchmod(fd, mode) != 0)
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        QFile in(plainZip);
        if (!in.open(QIODevice::ReadOnly))
            throw EVzError(QCoreApplication::translate("Container", "Could not read \"%1\": %2")
                               .arg(plainZip, in.errorString()));
        TScrambler scrambler;
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0)
                throw EVzError(QCoreApplication::translate("Container", "Could not read \"%1\": %2")
                                   .arg(plainZip, in.errorString()));
            if (n == 0)
                break;
            scrambler.Scramble(buffer.data(), n);
            if (out.write(buffer.constData(), n) != n)
                throw EVzError(
                    QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                        .arg(path, out.errorString()));
        }
        // fsync puts the data on disk before the caller renames the file over the .tml. The result
        // of the final close is checked too, because a late write failure can show up only there.
        if (!out.flush() || ::fsync(out.handle()) != 0)
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(path, out.errorString()));
        out.close();
        if (out.error() != QFileDevice::NoError)
            throw EVzError(QCoreApplication::translate("Container", "Could not write \"%1\": %2")
                               .arg(path, out.errorString()));
    } catch (...) {
        // Any failure after mkstemp removes the partial intermediate and rethrows the same
        // exception.
        QFile::remove(path);
        throw;
    }
    return path;
}

bool IsIntermediateName(const QString& tmlPath, const QString& fileName) {
    const QString prefix = IntermediatePrefix(tmlPath);
    // Accepts exactly the prefix plus six ASCII letters or digits: ".History.tml.save-a1B2c3"
    // passes, while ".History.tml.save-a1B2c" and ".History.tml.save-a1B2c3.bak" do not.
    if (fileName.size() != prefix.size() + 6 || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const QChar c = fileName[i];
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

namespace {
QStringList IntermediatesOf(const QString& tmlPath) {
    const QFileInfo tml(tmlPath);
    const QDir folder(tml.absolutePath());
    QStringList paths;
    // QDir::Hidden is needed because every intermediate name starts with a dot. The glob only
    // narrows the listing; IsIntermediateName makes the final decision.
    for (const QString& name : folder.entryList({IntermediatePrefix(tmlPath) + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden | QDir::System))
        if (IsIntermediateName(tmlPath, name))
            paths << folder.absoluteFilePath(name);
    return paths;
}
} // namespace

bool TidyIntermediates(const QString& tmlPath) {
    const QString tml = QFileInfo(tmlPath).absoluteFilePath();
    bool recovered = false;
    for (const QString& path : IntermediatesOf(tmlPath)) {
        // An intermediate takes the .tml name only when there is no .tml and it is complete.
        if (!QFileInfo::exists(tml) && IsValidTimelineFile(path)) {
            try {
                RenameReplacing(path, tml);
                recovered = true;
                continue;
            } catch (const EVzError&) {
            }
        }
        QFile::remove(path);
    }
    return recovered;
}

bool HasRecoverableIntermediate(const QString& tmlPath) {
    // When the .tml exists nothing is recoverable, whatever intermediates lie beside it.
    if (QFileInfo::exists(tmlPath))
        return false;
    const QStringList paths = IntermediatesOf(tmlPath);
    return std::any_of(paths.cbegin(), paths.cend(), [](const QString& path) { return IsValidTimelineFile(path); });
}

QString OpenCopyForReading(const QString& path) {
    const QString folder = MakeTempCopyFolder();
    const QString name = QFileInfo(path).fileName();
    // The copy keeps the original file name and is then renamed to ".zip" in the same private
    // folder. Only that copy is unscrambled, so the source container stays as it was.
    const QString copy = folder + name;
    // QFile::copy does not overwrite, so it fails if the folder already holds that name.
    if (!QFile::copy(path, copy))
        throw EVzError(QCoreApplication::translate("Container", "Could not copy \"%1\" to \"%2\".")
                           .arg(path, copy));
    const QString zipPath = ChangeFileExt(copy, QStringLiteral(".zip"));
    if (const QString failure = MoveFileReplacing(copy, zipPath); !failure.isEmpty())
        throw EVzError(failure);
    UnscrambleFile(zipPath);
    return zipPath;
}

void ExtractMembers(const QString& zipPath, const QString& mask) {
    // Reads the whole archive into memory and extracts the members into the folder the archive
    // lies in.
    TZipReader reader(ReadWholeFile(zipPath));
    reader.ExtractTo(FolderOf(zipPath), mask);
}

bool SameFolder(const QString& a, const QString& b) {
    // Both paths get one trailing slash and are upper-cased, so "/a/B" and "/A/b/" compare equal.
    return WithTrailingSlash(a).toUpper() == WithTrailingSlash(b).toUpper();
}

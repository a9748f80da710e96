// SPDX-License-Identifier: GPL-3.0-or-later
// The ".tml" container: a ZIP archive of bare-named members, scrambled byte by byte as a whole,
// and the helpers that read other timelines without opening them.
#pragma once

#include "storage/PrivateFolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The stream scrambling. Each output byte is the input byte XOR the high byte of a 16-bit
// running key K; then K = ((K + c) * M + A) mod 65536, c being the scrambled byte. The three
// constants are fixed for every file the program writes.
constexpr quint16 ScrambleStartKey = 0x5C3A;
constexpr quint16 ScrambleMultiplier = 0x6B9D; // M (odd, so every key step is a permutation)
constexpr quint16 ScrambleIncrement = 0x2F47;  // A

// The running state of the scrambling, for files transformed piece by piece.
class TScrambler {
public:
    void Scramble(char* data, qint64 size);
    void Unscramble(char* data, qint64 size);

private:
    quint16 m_key = ScrambleStartKey;
};

void ScrambleBytes(QByteArray& bytes);
void UnscrambleBytes(QByteArray& bytes);
// Rewrite a whole file in place (through a temporary file, flushed, then renamed).
void ScrambleFile(const QString& path);
void UnscrambleFile(const QString& path);
// Writes the unscrambled bytes of `source` to the new file `target`, piece by piece, when the
// folder of `target` has room for them. Throws EVzError.
void UnscrambleFileInto(const QString& source, const QString& target);

// Thrown when the bytes are not a ZIP archive this program accepts: not a ZIP at all, an
// unsupported kind, a member that is not a bare file name, or a damaged member (its data does
// not match its checksum or its declared size).
class ENotATimeline : public std::exception {
public:
    const char* what() const noexcept override { return "not a valid timeline container"; }
};

// The members a container holds, in the order they are written. Only these names, compared
// exactly, are ever extracted.
const QStringList& ContainerMembers();

// The largest member that is read or extracted, by kind. The tables are also bounded by the
// free space of the folder they are extracted to.
struct TContainerLimits {
    qint64 TableBytes = qint64(4) << 30;     // "Event.ff2", "Category.ff2": 4 GiB
    qint64 TextBytes = qint64(16) << 20;     // "Vezizivu.ini", "Views.ini", "dummy.txt": 16 MiB
    qint64 PictureBytes = qint64(256) << 20; // "Backdrop.bmp": 256 MiB
    qint64 Of(const QString& member) const;
};
const TContainerLimits& ContainerLimits();
// Replaces the limits (tests lower them); returns the previous ones.
TContainerLimits SetContainerLimits(const TContainerLimits& limits);

// A ZIP archive read from memory.
class TZipReader {
public:
    // Throws ENotATimeline when `bytes` is not an acceptable archive.
    explicit TZipReader(QByteArray bytes);
    // The archive in the file `path`, read where it lies. Throws ENotATimeline likewise.
    static std::unique_ptr<TZipReader> FromFile(const QString& path);
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    QStringList Members() const { return m_members; }
    // Exact name.
    bool Contains(const QString& member) const;
    // The member's bytes, at most `limit` of them (a member declaring more is refused before
    // anything is read). Throws EVzError for a missing or too large member, ENotATimeline for
    // a damaged one.
    QByteArray Read(const QString& member, qint64 limit = qint64(16) << 20) const;
    // Reads the member through without keeping it: its size and checksum are checked as by Read.
    void Verify(const QString& member, qint64 limit) const;
    // Writes the container members (ContainerMembers(), exact names) matching `mask` ("*" for
    // all, "*.ff2") into `folder`, each within its limit and the folder's free space; other
    // members are skipped. Returns the paths written. Throws EVzError for a failed write or a
    // member too large, ENotATimeline for a damaged member.
    QStringList ExtractTo(const QString& folder, const QString& mask = QStringLiteral("*")) const;

private:
    TZipReader() = default;
    // Lists the members of the opened archive; throws ENotATimeline for a name not bare.
    void ReadNames();
    qint64 DeclaredSize(qint64 index, const QString& member, qint64 limit) const;
    // Reads exactly `size` bytes of the member through `sink`, checking that no more follow and
    // that the checksum matches.
    void Stream(qint64 index, qint64 size, const std::function<void(const char*, qint64)>& sink) const;

    QByteArray m_bytes;
    struct zip* m_zip = nullptr;
    QStringList m_members;
};

// A new ZIP archive written to `path` from files of one base folder, added by bare name.
class TZipWriter {
public:
    explicit TZipWriter(const QString& path);
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // Adds the file `folder/name` under `name`; the file is read when the archive is closed.
    void AddFile(const QString& folder, const QString& name);
    // Adds `bytes` under `name` as given, deflated or stored (tests build deliberately broken
    // archives with it).
    void AddBytes(const QString& name, const QByteArray& bytes, bool stored = false);
    // Writes the archive; `progress` gets a fraction 0..1 while it runs.
    void Close(const std::function<void(double)>& progress = {});

private:
    QString m_path;
    struct zip* m_zip = nullptr;
    std::vector<QByteArray> m_buffers; // kept until the archive is written
};

// A member name that may be written into the working folder: no folder part, no "..", not
// absolute, not empty.
bool IsBareMemberName(const QString& name);

// True when `path` is a complete container that holds the two tables and whose members are
// all intact.
bool IsValidTimelineFile(const QString& path);

// Scrambles the plain archive `plainZip` into a new hidden intermediate file beside `tmlPath`
// (".History.tml.save-XXXXXX", made with mkstemp), flushed to disk, with the permissions of the
// existing .tml; returns its path. The caller renames it over the .tml. Throws EVzError (and
// leaves no intermediate behind).
QString WriteIntermediate(const QString& plainZip, const QString& tmlPath);
// True when `fileName` is the name of an intermediate of a save of `tmlPath`.
bool IsIntermediateName(const QString& tmlPath, const QString& fileName);
// Tidies the intermediates a save of `tmlPath` left behind (a crash): when no .tml exists, the
// first complete, valid one becomes the .tml; every other one is removed. Only names of
// IsIntermediateName are looked at. The caller holds the .tml's lock. True when an
// intermediate became the .tml.
bool TidyIntermediates(const QString& tmlPath);
// True when no .tml `tmlPath` exists but a complete, valid intermediate of a save of it does:
// opening it recovers it (TidyIntermediates).
bool HasRecoverableIntermediate(const QString& tmlPath);

// Copies a container into a new private folder and unscrambles it there as "<name>.zip";
// returns that path.
QString OpenCopyForReading(const QString& path);
// Extracts the container members of an unscrambled archive matching `mask` into its own folder.
void ExtractMembers(const QString& zipPath, const QString& mask);
// Compares two folder paths with a trailing "/" ignoring letter case.
bool SameFolder(const QString& a, const QString& b);

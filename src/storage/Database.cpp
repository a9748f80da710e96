// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Database.h"

#include "common/Errors.h"
#include "storage/DataSet.h"
#include "storage/TableFields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sqlite3.h>
#include <string>

namespace {
// Unicode upper() and lower(): the engine's own only change ASCII letters.
void CaseFunction(sqlite3_context* context, int argc, sqlite3_value** argv, bool upper) {
    // A wrong argument count or a NULL argument gives SQL NULL, so upper(NULL) stays NULL.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is fetched before its byte count, so the count is the length of the UTF-8 form just
    // produced, even when the engine had to convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    // Plain ASCII (most names and descriptions) changes only its letters: converted in one pass
    // into a buffer kept between rows, without the round trip through a QString that searches
    // of large tables cannot afford. The engine copies it into the result's own storage.
    thread_local std::string scratch;
    // The buffer is resized to the exact input length. It keeps its capacity between calls on the
    // same thread, so once a long value has been seen, later rows reuse the storage.
    scratch.resize(size_t(size));
    bool ascii = true;
    for (int i = 0; i < size; ++i) {
        const char c = text[i];
        // Any byte of 0x80 or more marks the text as non-ASCII. The loop still finishes, and its
        // converted bytes are then ignored in favour of the Unicode path below.
        ascii &= static_cast<unsigned char>(c) < 0x80;
        // ASCII letters of the two cases lie 32 apart: 'a' (97) minus 32 gives 'A' (65). Every
        // other byte is copied unchanged.
        scratch[size_t(i)] = upper ? (c >= 'a' && c <= 'z' ? char(c - 32) : c)
                                   : (c >= 'A' && c <= 'Z' ? char(c + 32) : c);
    }
    if (ascii) {
        // SQLITE_TRANSIENT makes the engine copy the bytes before returning, so the next row may
        // overwrite scratch.
        sqlite3_result_text64(context, scratch.data(), sqlite3_uint64(size), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        return;
    }
    // Non-ASCII text goes through QString so that letters outside ASCII change case too. The
    // result's byte length may differ from the input's, hence out.size() rather than size.
    const QString s = QString::fromUtf8(text, size);
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text64(context, out.constData(), sqlite3_uint64(out.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

// These adapters have the callback signature the engine expects, with the direction fixed here.
void UpperFunction(sqlite3_context* c, int n, sqlite3_value** v) {
    CaseFunction(c, n, v, true);
}
void LowerFunction(sqlite3_context* c, int n, sqlite3_value** v) {
    CaseFunction(c, n, v, false);
}

void CreateFunction(sqlite3* db, const char* name, void (*function)(sqlite3_context*, int, sqlite3_value**)) {
    // Registering exactly one argument under the names "upper" and "lower" replaces the
    // one-argument built-ins on this connection. SQLITE_DETERMINISTIC lets the engine treat calls
    // with constant arguments as constants.
    if (sqlite3_create_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function,
                                nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("%1 (function %2)")
                                 .arg(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromLatin1(name)));
}

// Only blanks, semicolons and comments after the statement.
bool OnlyBlanksAndComments(const char* tail) {
    // Scans the text left over after the first prepared statement. It returns false at the first
    // character that is not whitespace, a semicolon or part of a comment.
    const char* p = tail;
    while (*p) {
        if (*p == ';' || std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            // A block comment with no closing marker reaches the end of the text, so nothing after
            // it is examined.
            const char* end = std::strstr(p + 2, "*/");
            if (!end)
                return true;
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// The engine calls the progress handler after this many virtual-machine steps.
constexpr int kProgressSteps = 1000;
// The stop check is first asked this long after it was set (while a statement runs), then at
// this interval: quick work is never interrupted to ask.
constexpr qint64 kFirstStopCheckMs = 250;
constexpr qint64 kStopCheckIntervalMs = 50;

// sqlite3_exec runs every statement in the text in turn. The engine's message is freed with
// sqlite3_free before the throw, and a missing message becomes "unknown error".
void RunSimple(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw EDatabaseError(message);
    }
}
} // namespace

TDatabase::TDatabase() = default;

// Destruction goes through Close, so data sets still registered are closed before the connection.
TDatabase::~TDatabase() {
    Close();
}

void TDatabase::Open(const QString& folder) {
    // Reopening first drops the previous connection, its attachments and the data sets'
    // statements.
    Close();
    // The folder is checked before any connection exists, so a missing folder leaves the object
    // closed.
    if (!QFileInfo(folder).isDir())
        throw EDatabaseError(
            QCoreApplication::translate("Database", "The folder \"%1\" does not exist.")
                .arg(folder));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // The engine may hand back a handle even when opening fails; the message is read from it
        // before it is closed.
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw EDatabaseError(message);
    }
    // m_db is set before configuration starts, so the catch below can tear everything down through
    // Close.
    m_db = db;
    m_folder = folder;
    try {
        // With extended codes on, return codes of this connection carry detail beyond the primary
        // code.
        sqlite3_extended_result_codes(m_db, 1);
        // The table files come from the user's timeline: the schema they carry (triggers,
        // views, defaults) may call only harmless functions, and no statement may corrupt the
        // file on purpose.
        if (sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK ||
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK)
            throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)));
        // A folder holding more than 10 table files fails the open when the eleventh attach is
        // refused.
        sqlite3_limit(m_db, SQLITE_LIMIT_ATTACHED, 10);
        CreateFunction(m_db, "upper", &UpperFunction);
        // LIKE compares as stored (tags are matched without case folding); name and
        // description searches upper-case both sides.
        RunSimple(m_db, QStringLiteral("PRAGMA case_sensitive_like=ON"));
        CreateFunction(m_db, "lower", &LowerFunction);
        // Close reset m_handlerInstalled, so the handler state is rebuilt for the new connection.
        // It is installed only if a meter is already current.
        UpdateProgressHandler();
        // Consulted whenever a statement is prepared; it refuses only while untrusted text is.
        if (sqlite3_set_authorizer(m_db, &TDatabase::Authorize, this) != SQLITE_OK)
            throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)));
        // Files attach in name order. Unreadable files and other suffixes are skipped, and the
        // schema name is the base name: "Event.ff2" attaches as "Event".
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& file : files)
            if (file.suffix().compare(QLatin1String("ff2"), Qt::CaseInsensitive) == 0)
                AttachFile(file.absoluteFilePath(), file.completeBaseName());
    } catch (...) {
        // Any failure, including one bad file, closes the whole connection and rethrows. Open
        // therefore either attaches every table file or leaves the object closed.
        Close();
        throw;
    }
}

void TDatabase::AttachFile(const QString& path, const QString& schema) {
    // The schema name comes from a file name, so it is quoted as an identifier, while the path is
    // bound as a parameter.
    const QString q = QuoteIdentifier(schema);
    bool attached = false;
    try {
        TSqlStatement attach(m_db, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(q));
        attach.Bind(1, path);
        attach.Step();
        // Records that the ATTACH succeeded, so the catch knows whether a DETACH must undo it.
        attached = true;
        // Reading the schema fails at once for a file that is not a table file.
        RunSimple(m_db, QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(q));
        // Table files are private working copies, made anew for every opening: they reach a
        // user's file only by packing, so a commit need not wait for the disk.
        RunSimple(m_db, QStringLiteral("PRAGMA %1.synchronous=OFF").arg(q));
        // Rows are read in index order, which jumps about the table: keep the file mapped and
        // a generous page cache so large tables stay fast.
        RunSimple(m_db, QStringLiteral("PRAGMA %1.mmap_size=1073741824").arg(q));
        // A negative cache_size counts kibibytes: 32768 KiB of page cache for this file.
        RunSimple(m_db, QStringLiteral("PRAGMA %1.cache_size=-32768").arg(q));
        // Reading sqlite_master forces the schema to be parsed, so a file that is not a database
        // fails here, still inside the try.
        TSqlStatement check(m_db, QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(q));
        check.Step();
    } catch (const EDatabaseError& e) {
        // The DETACH result is ignored so that the original error is the one reported, with the
        // file name appended, e.g. "... (Event.ff2)".
        if (attached)
            sqlite3_exec(m_db, QStringLiteral("DETACH DATABASE %1").arg(q).toUtf8().constData(),
                         nullptr, nullptr, nullptr);
        throw EDatabaseError(QStringLiteral("%1 (%2)").arg(e.Message(), QFileInfo(path).fileName()));
    }
    // The name is recorded only after every step succeeded. An ATTACH under a name already in use
    // fails above, so each name appears once.
    m_tables << schema;
}

void TDatabase::AttachTableFile(const QString& path) {
    if (!m_db)
        throw EDatabaseError(QStringLiteral("The database is not open."));
    // Unlike Open, a failure here leaves the connection and the other tables as they were.
    AttachFile(path, QFileInfo(path).completeBaseName());
}

void TDatabase::DetachTable(const QString& name) {
    // Unknown names and a closed database are ignored without error.
    if (!m_db || !HasTable(name))
        return;
    // Iterates a copy, so the loop stays valid even if closing a data set changes the registered
    // list. Only data sets reading this table are closed, so no statement of theirs still reads
    // the schema when it is detached.
    for (TDataSet* ds : std::vector<TDataSet*>(m_dataSets))
        if (ds->Active() && ds->UsesTable(name))
            ds->Close();
    RunSimple(m_db, QStringLiteral("DETACH DATABASE %1").arg(QuoteIdentifier(name)));
    // Removal ignores case, matching HasTable.
    m_tables.removeIf([&](const QString& t) { return t.compare(name, Qt::CaseInsensitive) == 0; });
}

void TDatabase::Close() {
    if (!m_db)
        return;
    // Two passes: every data set is closed first, then all release their prepared statements so
    // the connection can close.
    for (TDataSet* ds : std::vector<TDataSet*>(m_dataSets))
        ds->Close();
    for (TDataSet* ds : m_dataSets)
        ds->ReleaseStatements();
    // Every statement of the data sets is finalized above, so the connection closes now; a
    // statement still open elsewhere keeps the files until it is finalized.
    const int rc = sqlite3_close_v2(m_db);
    if (rc != SQLITE_OK)
        qWarning("Closing the database failed: %s", sqlite3_errstr(rc));
    m_db = nullptr;
    // The progress handler belonged to the closed connection, so the next connection starts
    // without one.
    m_handlerInstalled = false;
    m_tables.clear();
}

bool TDatabase::HasTable(const QString& name) const {
    return m_tables.contains(name, Qt::CaseInsensitive);
}

void TDatabase::CreateTableFile(const QString& path, const TTableDef& def) {
    // An existing file is deleted first, so the table is always created in a new, empty file.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw EDatabaseError(
            QCoreApplication::translate("Database", "Could not replace \"%1\".").arg(path));
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw EDatabaseError(QStringLiteral("%1 (%2)").arg(message, path));
    }
    try {
        RunSimple(db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        // All creation statements run in one transaction, and any failure closes the handle and
        // deletes the file, so no half-built table file remains.
        RunSimple(db, QStringLiteral("BEGIN"));
        for (const QString& sql : def.CreateStatements({}))
            RunSimple(db, sql);
        RunSimple(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_close(db);
        QFile::remove(path);
        throw;
    }
    // sqlite3_close fails while a statement is still open. The handle is then handed to
    // sqlite3_close_v2 and the file is removed before the error is thrown.
    if (sqlite3_close(db) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        QFile::remove(path);
        throw EDatabaseError(QStringLiteral("%1 (%2)").arg(message, path));
    }
}

// Methods that need the connection go through this, so a closed database throws EDatabaseError
// instead of passing null to the engine.
sqlite3* TDatabase::Handle() const {
    if (!m_db)
        throw EDatabaseError(QStringLiteral("The database is not open."));
    return m_db;
}

TSqlStatement TDatabase::Prepare(const QString& sql) const {
    return TSqlStatement(Handle(), sql);
}

// Example: "SELECT * FROM Event -- all;\n" becomes "SELECT * FROM Event". The comment turns into a
// blank, the newline is copied, and the trailing blanks are then dropped.
QString TDatabase::CleanFileSql(const QString& sql) {
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        // next is a null QChar at the last character, so the two-character checks never read past
        // the text.
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // An unclosed block comment swallows the rest of the text.
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out += QLatin1Char(' ');
            continue;
        }
        // A quoted text or name runs to its closing quote; a doubled quote stays inside it.
        QChar close;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            close = c;
        else if (c == QLatin1Char('['))
            close = QLatin1Char(']');
        if (close.isNull()) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == close) {
                // In 'it''s' the doubled quote stays inside the text. A bracketed name has no
                // escape, so its first ']' always closes it.
                if (close != QLatin1Char(']') && j + 1 < n && sql[j + 1] == close) {
                    j += 2;
                    continue;
                }
                ++j;
                break;
            }
            ++j;
        }
        // An unclosed quote runs to the end of the text, with j equal to n.
        out += QStringView(sql).mid(i, j - i);
        i = j;
    }
    // Trailing semicolons and blanks go, e.g. "SELECT 1 ; ;" becomes "SELECT 1"; trimmed() then
    // drops leading blanks as well.
    while (!out.isEmpty() && (out.back().isSpace() || out.back() == QLatin1Char(';')))
        out.chop(1);
    return out.trimmed();
}

const QStringList& TDatabase::AllowedFunctions() {
    // Built once; the names are lower case because Authorize lowercases the function name before
    // looking it up.
    static const QStringList names = {
        QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("like"),
        QStringLiteral("count"), QStringLiteral("min"),   QStringLiteral("max"),
        QStringLiteral("abs"),   QStringLiteral("typeof"), QStringLiteral("coalesce"),
        QStringLiteral("ifnull")};
    return names;
}

int TDatabase::Authorize(void* self, int action, const char* a, const char* b, const char* schema,
                         const char*) {
    const auto* db = static_cast<const TDatabase*>(self);
    // Outside PrepareUntrusted every action passes, so the program's own SQL is never refused.
    if (!db->m_restricted)
        return SQLITE_OK;
    // Only the first reason is kept, though the engine may ask about several actions while
    // preparing one text.
    auto refuse = [db](const QString& why) {
        if (db->m_refusal.isEmpty())
            db->m_refusal = why;
        return SQLITE_DENY;
    };
    switch (action) {
    // A SELECT itself passes; what it reads and calls is checked through SQLITE_READ and
    // SQLITE_FUNCTION.
    case SQLITE_SELECT:
        return SQLITE_OK;
    // Here a is the table and schema the database name. Reading TableName::Event passes from the
    // schema of the same name or with no schema, but is refused from "main" or from another
    // attached file.
    case SQLITE_READ: {
        const QString table = QString::fromUtf8(a ? a : "");
        QStringList readable = {TableName::Event, TableName::Group};
        // The staging names are added only while SetStagingReadable(true) is in effect.
        if (db->m_stagingReadable)
            readable << TableName::EventStaging << TableName::GroupStaging;
        // Each table lives in the file attached under its own name (some column reads come
        // without a schema name).
        if (readable.contains(table, Qt::CaseInsensitive) &&
            (!schema || table.compare(QString::fromUtf8(schema), Qt::CaseInsensitive) == 0))
            return SQLITE_OK;
        return refuse(
            QCoreApplication::translate("Database", "it reads the table \"%1\"").arg(table));
    }
    case SQLITE_FUNCTION: {
        // For SQLITE_FUNCTION, b holds the function name; lowercasing it makes "UPPER" and "upper"
        // match alike.
        const QString function = QString::fromUtf8(b ? b : "").toLower();
        if (AllowedFunctions().contains(function))
            return SQLITE_OK;
        return refuse(
            QCoreApplication::translate("Database", "it calls the function \"%1\"").arg(function));
    }
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return refuse(
            QCoreApplication::translate("Database", "it attaches or detaches a database"));
    case SQLITE_PRAGMA:
        return refuse(
            QCoreApplication::translate("Database", "it changes or reads a setting of the engine"));
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return refuse(QCoreApplication::translate("Database", "it changes the table \"%1\"")
                          .arg(QString::fromUtf8(a ? a : "")));
    // Every other action code is refused, transactions and schema changes among them.
    default:
        return refuse(
            QCoreApplication::translate("Database", "it is not a plain search of the events"));
    }
}

TSqlStatement TDatabase::PrepareUntrusted(const QString& sql) const {
    sqlite3* db = Handle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // Restriction is on only around the prepare call, so refusals are decided while the text is
    // compiled and never touch program statements.
    m_refusal.clear();
    m_restricted = true;
    // The length includes the terminating NUL of the UTF-8 buffer.
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()) + 1, &statement, &tail);
    m_restricted = false;
    // The statement is adopted before any check, so its guard finalizes it when one of the throws
    // below leaves.
    TSqlStatement st = TSqlStatement::Adopt(db, statement);
    // A recorded refusal takes precedence even when the engine reports some other error along with
    // it.
    if (rc == SQLITE_AUTH || (rc != SQLITE_OK && !m_refusal.isEmpty()))
        throw EUnsafeSqlError(m_refusal.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db)) : m_refusal);
    if (rc != SQLITE_OK)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    // An empty text, or one of only comments, prepares to no statement.
    if (!statement)
        throw EDatabaseError(QStringLiteral("Empty SQL statement"));
    // tail points just past the first statement; anything there other than blanks, semicolons or
    // comments is a second statement.
    if (tail && !OnlyBlanksAndComments(tail))
        throw EUnsafeSqlError(
            QCoreApplication::translate("Database", "it holds more than one statement"));
    // Writes, EXPLAIN and statements returning no columns are refused even if the authorizer let
    // every action through.
    if (!sqlite3_stmt_readonly(statement) || sqlite3_stmt_isexplain(statement) != 0 ||
        sqlite3_column_count(statement) == 0)
        throw EUnsafeSqlError(
            QCoreApplication::translate("Database", "it is not a plain search of the events"));
    return st;
}

std::function<bool()> TDatabase::SetStopCheck(std::function<bool()> check) {
    std::function<bool()> previous = std::move(m_stopCheck);
    m_stopCheck = std::move(check);
    // The clock restarts with each new check, and the first ask comes kFirstStopCheckMs after this
    // call.
    m_stopClock.start();
    m_nextStopCheck = kFirstStopCheckMs;
    // The handler is installed only while a run is active or a meter is current, so setting a
    // check alone outside Metered installs nothing.
    UpdateProgressHandler();
    return previous;
}

void TDatabase::BeginRun(TSqlMeter* meter, TSqlMeter*& outer) const {
    outer = m_meter;
    // Only the outermost run clears m_stopped, so a stop seen in a nested run persists until the
    // next outermost run begins.
    if (m_runDepth++ == 0)
        m_stopped = false;
    if (meter) {
        // A meter already current (the same one as the outer run's) is not restarted, so nesting
        // with one meter keeps its running count.
        if (meter != outer)
            meter->Start();
        m_meter = meter;
    }
    UpdateProgressHandler();
}

void TDatabase::EndRun(TSqlMeter* meter, TSqlMeter* outer) const {
    // A meter is stopped only by the run that started it; the outer run's meter becomes current
    // again.
    if (meter && meter != outer)
        meter->Stop();
    m_meter = outer;
    --m_runDepth;
    UpdateProgressHandler();
}

void TDatabase::ThrowIfStopped(const TSqlMeter* meter) const {
    // Called only after an engine error inside Metered. It turns an interrupt caused by the meter
    // or the stop check into its own error, and a spent budget wins when both apply.
    if (meter && meter->Exceeded())
        throw ESqlBudgetError(QCoreApplication::translate(
            "Database", "The query was stopped: it needs more work than a query "
                        "from a file may take."));
    if (m_stopped)
        throw EAbort();
}

void TDatabase::UpdateProgressHandler() const {
    // Example: with a stop check set but no Metered run active, wanted is false. Comparing with
    // the cached flag calls the engine only on a change.
    const bool wanted = m_db && (m_meter || (m_stopCheck && m_runDepth > 0));
    if (wanted == m_handlerInstalled)
        return;
    sqlite3_progress_handler(m_db, wanted ? kProgressSteps : 0, wanted ? &TDatabase::OnProgress : nullptr,
                             const_cast<TDatabase*>(this));
    m_handlerInstalled = wanted;
}

int TDatabase::OnProgress(void* self) {
    const auto* db = static_cast<const TDatabase*>(self);
    // A nonzero return interrupts the running statement, which then fails with an engine error
    // that Metered converts.
    if (db->m_meter && db->m_meter->Charge(kProgressSteps))
        return 1;
    // The clock check keeps the user's callback to at most one call per interval. Set at 0 ms and
    // asked at 260 ms without stopping, the next ask comes at 310 ms or later.
    if (db->m_stopCheck && db->m_stopClock.isValid() && db->m_stopClock.elapsed() >= db->m_nextStopCheck) {
        if (db->m_stopCheck()) {
            // Records that the stop check caused the interrupt, so ThrowIfStopped throws EAbort.
            db->m_stopped = true;
            return 1;
        }
        db->m_nextStopCheck = db->m_stopClock.elapsed() + kStopCheckIntervalMs;
    }
    return 0;
}

int TDatabase::Execute(const QString& sql, const QVariantList& params) {
    TSqlStatement st = Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        st.Bind(i + 1, params[i]);
    // A write notifies every active data set before any row changes, with no writer, so all of
    // them assume their order may change.
    if (!sqlite3_stmt_readonly(st.Handle()))
        NotifyWrite({}, nullptr, true);
    while (st.Step()) {
    }
    // sqlite3_changes reports the count the engine keeps for the most recent completed INSERT,
    // UPDATE or DELETE on this connection.
    return sqlite3_changes(m_db);
}

qint64 TDatabase::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(Handle());
}

qint64 TDatabase::ChangeCount() const {
    return qint64(sqlite3_total_changes64(Handle()));
}

bool TDatabase::InTransaction() const {
    // Autocommit off means a BEGIN is in effect; a closed database counts as outside a
    // transaction.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

void TDatabase::Register(TDataSet* dataSet) {
    // No duplicate check here; Unregister removes every entry of the pointer.
    m_dataSets.push_back(dataSet);
}

void TDatabase::Unregister(TDataSet* dataSet) {
    m_dataSets.erase(std::remove(m_dataSets.begin(), m_dataSets.end(), dataSet), m_dataSets.end());
}

void TDatabase::NotifyWrite(const QString& table, const TDataSet* writer, bool orderMayChange) {
    for (TDataSet* ds : m_dataSets)
        if (ds->Active() && (table.isEmpty() || ds->UsesTable(table)))
            ds->DatabaseWillWrite(ds == writer ? orderMayChange : true);
}

TTransaction::TTransaction(TDatabase& db) : m_db(db) {
    // Only the outermost guard begins, and owns, the transaction; nested guards leave commit and
    // rollback to it.
    if (!db.InTransaction()) {
        db.Execute(QStringLiteral("BEGIN"));
        m_owner = true;
    }
}

TTransaction::~TTransaction() {
    // A rollback happens only while the guard still owns an open transaction. Calling sqlite3_exec
    // directly skips NotifyWrite and never throws from the destructor.
    if (m_owner && m_db.IsOpen() && m_db.InTransaction())
        sqlite3_exec(m_db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TTransaction::Commit() {
    if (m_owner) {
        // If COMMIT throws, m_owner stays true and the destructor rolls back.
        m_db.Execute(QStringLiteral("COMMIT"));
        m_owner = false;
    }
}

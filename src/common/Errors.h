// SPDX-License-Identifier: GPL-3.0-or-later
// Exception types of the program. Logic code never shows an error: it throws, and the
// application layer shows it. Storage and database failures reach the application-wide handler,
// which reports "There has been a problem."; an EUserMessage is shown as it is, in a message box
// of its kind; EAbort ends an operation silently.
#pragma once

#include "common/Dialogs.h"

#include <QString>

#include <exception>

// Base of every error the program raises itself.
class EVzError : public std::exception {
public:
    explicit EVzError(QString message);
    const QString& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A failure of the database engine or of the data-set layer.
class EDatabaseError : public EVzError {
public:
    using EVzError::EVzError;
};

// A write refused because the table was opened read-only (a password-protected timeline).
class EReadOnlyError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// A post the database engine refused (a duplicate ID): the user is told `Notice` ("That record
// already exists.") before the engine's own error is reported.
class EPostRefused : public EDatabaseError {
public:
    EPostRefused(QString engineMessage, QString notice)
        : EDatabaseError(std::move(engineMessage)), m_notice(std::move(notice)) {}
    const QString& Notice() const noexcept { return m_notice; }

private:
    QString m_notice;
};

// A failure the user is told about in the program's own words, shown as it is in a message box
// of its kind and caption (a refused input, a file that is missing or not a timeline) instead of
// the report of a problem.
class EUserMessage : public EVzError {
public:
    EUserMessage(TMsgKind kind, QString text, QString caption = {})
        : EVzError(std::move(text)), m_kind(kind), m_caption(std::move(caption)) {}
    TMsgKind Kind() const noexcept { return m_kind; }
    const QString& Caption() const noexcept { return m_caption; }

private:
    TMsgKind m_kind;
    QString m_caption;
};

// An internal consistency check failed; the message is one of the program's fixed texts.
class EAssertionFailed : public EVzError {
public:
    using EVzError::EVzError;
};

// Ends the current operation without a further message.
class EAbort : public EVzError {
public:
    EAbort() : EVzError(QStringLiteral("Operation aborted")) {}
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The service's query interface: one GET per call whose answer is a whole number (an ID).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class THttpClient {
public:
    // `transferTimeoutMs` bounds each whole GET, however slowly the service answers.
    explicit THttpClient(long transferTimeoutMs = DefaultTransferTimeoutMs)
        : m_transferTimeoutMs(transferTimeoutMs) {}

    // The number the answer to a GET of `url` (http or https) holds, blanks around it ignored.
    // Throws EWebError when the service cannot be reached, sends nothing for 5 seconds, takes
    // longer than the transfer time-out, or answers anything but a number (ReadAnswer). `url`
    // may hold credentials: it never appears in a message.
    int Get(const QString& url) const;

    // The ID an answer with HTTP status `status` and `body` gives: a success status (2xx) and a
    // whole number from 0 up that fits an ID. Anything else is a failure of the service
    // (EWebError): a redirect, an empty or longer body, a text that is not a number.
    static int ReadAnswer(long status, const QByteArray& body);
    // The number a body holds; nothing when it holds anything else.
    static std::optional<int> AnswerNumber(const QByteArray& body);

    // An ID is a few digits: a longer answer is not read further.
    static constexpr qsizetype MaxBody = 64;
    static constexpr long DefaultTransferTimeoutMs = 15000;

private:
    long m_transferTimeoutMs;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The service's query interface: one GET per call whose answer is a number.
#pragma once

#include <QString>

class THttpClient {
public:
    // The body of a GET of `url` (http or https) read as a decimal integer, blanks around it
    // ignored; 0 when it is not one or does not fit. Throws EWebError when the service cannot be
    // reached, sends nothing for 5 seconds or answers with an HTTP error status. `url` may hold
    // credentials: it never appears in a message.
    int Get(const QString& url) const;

    // The number a body holds, 0 otherwise.
    static int AnswerNumber(const QByteArray& body);
    // Bodies longer than this are not numbers and are not read further.
    static constexpr qsizetype MaxBody = 64;
};

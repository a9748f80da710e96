// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/THttpClient.h"

#include "web/CurlEasy.h"
#include "web/EWebError.h"

#include <QCoreApplication>

namespace {
// The body gathered by Collect. TooLong records that the answer passed MaxBody, and Get checks it
// before libcurl's own result code.
struct TBody {
    QByteArray Bytes;
    bool TooLong = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<TBody*>(user);
    const size_t n = size * count;
    // Example with MaxBody 64: 60 bytes held and a 10-byte chunk arriving give 70 > 64, so none of
    // the chunk is kept.
    if (body->Bytes.size() + static_cast<qsizetype>(n) > THttpClient::MaxBody) {
        // Anything but the size handed over ends the transfer at once.
        body->TooLong = true;
        return 0;
    }
    body->Bytes.append(data, static_cast<qsizetype>(n));
    return n;
}

QString TooLongText() {
    return QCoreApplication::translate("THttpClient", "Netshelf sent an answer longer than an ID.");
}
} // namespace

// Only the digits 0 to 9 pass, so "-5", "+5" and "1 2" give nothing. A run of digits too large for
// int, e.g. "99999999999", makes toInt fail and gives nothing as well.
std::optional<int> THttpClient::AnswerNumber(const QByteArray& body) {
    const QByteArray text = body.trimmed();
    if (text.isEmpty() || text.size() > MaxBody)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int THttpClient::ReadAnswer(long status, const QByteArray& body) {
    // A 3xx status also ends here, since the handle follows no redirects.
    if (status < 200 || status > 299)
        throw EWebError(
            QCoreApplication::translate("THttpClient", "Netshelf answered with the HTTP status %1.")
                .arg(status));
    if (body.size() > MaxBody)
        throw EWebError(TooLongText());
    const std::optional<int> number = AnswerNumber(body);
    if (!number)
        throw EWebError(
            QCoreApplication::translate("THttpClient", "Netshelf did not answer with a number."));
    return *number;
}

int THttpClient::Get(const QString& url) const {
    TCurlEasy curl("http,https");
    curl.LimitTransfer(m_transferTimeoutMs);
    const QByteArray address = url.toUtf8();
    TBody body;
    CURL* h = curl.Handle();
    // MAXFILESIZE stops a body whose announced size passes MaxBody before it is read, and Collect
    // catches one that announces none. FAILONERROR turns a status of 400 or more into a transfer
    // error, which is reported through Failure rather than ReadAnswer.
    if (curl_easy_setopt(h, CURLOPT_URL, address.constData()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Collect) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &body) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxBody)) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L) != CURLE_OK)
        throw EWebError(
            QCoreApplication::translate("THttpClient", "The Netshelf address is not valid."));
    const CURLcode code = curl.TryPerform();
    // TooLong is tested first because Collect's 0 makes libcurl report a write error, which would
    // otherwise show as an unreachable service.
    if (body.TooLong || code == CURLE_FILESIZE_EXCEEDED)
        throw EWebError(TooLongText());
    if (code != CURLE_OK)
        throw curl.Failure(
            QCoreApplication::translate("THttpClient", "Netshelf could not be reached"), code);
    long status = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK)
        throw EWebError(QCoreApplication::translate(
            "THttpClient", "Netshelf could not be reached: no HTTP status."));
    return ReadAnswer(status, body.Bytes);
}

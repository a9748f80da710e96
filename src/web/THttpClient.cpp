// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/THttpClient.h"

#include "web/CurlEasy.h"
#include "web/EWebError.h"

namespace {
struct TBody {
    QByteArray Bytes;
    bool TooLong = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<TBody*>(user);
    const size_t n = size * count;
    if (body->Bytes.size() + static_cast<qsizetype>(n) > THttpClient::MaxBody)
        body->TooLong = true; // keep reading so the answer is complete, but drop it
    else
        body->Bytes.append(data, static_cast<qsizetype>(n));
    return n;
}
} // namespace

int THttpClient::AnswerNumber(const QByteArray& body) {
    const QByteArray text = body.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

int THttpClient::Get(const QString& url) const {
    TCurlEasy curl("http,https");
    const QByteArray address = url.toUtf8();
    TBody body;
    CURL* h = curl.Handle();
    if (curl_easy_setopt(h, CURLOPT_URL, address.constData()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Collect) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &body) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L) != CURLE_OK)
        throw EWebError(QStringLiteral("The Netshelf address is not valid."));
    curl.Perform(QStringLiteral("Netshelf could not be reached"));
    return body.TooLong ? 0 : AnswerNumber(body.Bytes);
}

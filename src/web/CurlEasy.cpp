// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/CurlEasy.h"

#include "web/EWebError.h"

#include <QCoreApplication>

#include <mutex>

namespace {
void GlobalInit() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    // call_once runs the library's global start once per process; the result is kept, so every
    // later construction rethrows a failed start.
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK)
        throw EWebError(
            QCoreApplication::translate("CurlEasy", "The network library could not be started."));
}

template <typename T>
void Set(CURL* curl, CURLoption option, T value) {
    if (curl_easy_setopt(curl, option, value) != CURLE_OK)
        throw EWebError(
            QCoreApplication::translate("CurlEasy", "The network library refused a setting."));
}
} // namespace

QByteArray TCurlEasy::TrustedCaFile() {
    // CURL_CA_BUNDLE is checked before SSL_CERT_FILE; the first one set and non-empty wins.
    for (const char* name : {"CURL_CA_BUNDLE", "SSL_CERT_FILE"})
        if (const QByteArray file = qgetenv(name); !file.isEmpty())
            return file;
    return {};
}

TCurlEasy::TCurlEasy(const char* protocols) {
    GlobalInit();
    m_curl = curl_easy_init();
    if (!m_curl)
        throw EWebError(
            QCoreApplication::translate("CurlEasy", "The network library could not be started."));
    // curl writes its message for a failed transfer into m_error, which Failure then prefers to
    // the generic text of the code.
    Set(m_curl, CURLOPT_ERRORBUFFER, m_error);
    // Only the listed protocols may be used, no redirect is followed, and both the certificate and
    // the host name are checked.
    Set(m_curl, CURLOPT_PROTOCOLS_STR, protocols);
    // NOSIGNAL keeps curl from using signals for its timeouts, which matters when transfers run on
    // several threads.
    Set(m_curl, CURLOPT_NOSIGNAL, 1L);
    Set(m_curl, CURLOPT_FOLLOWLOCATION, 0L);
    Set(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A certificate authority file named in the environment the way curl and OpenSSL read it
    // (a service with a certificate of its own organisation) is trusted in place of the
    // system's bundle; checks stay on.
    if (const QByteArray ca = TrustedCaFile(); !ca.isEmpty())
        Set(m_curl, CURLOPT_CAINFO, ca.constData());
    Set(m_curl, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs);
    // A transfer slower than one byte per second for TimeoutMs/1000 seconds is aborted;
    // FORBID_REUSE closes each connection after its transfer.
    Set(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(m_curl, CURLOPT_LOW_SPEED_TIME, TimeoutMs / 1000);
    Set(m_curl, CURLOPT_FORBID_REUSE, 1L);
    Set(m_curl, CURLOPT_VERBOSE, 0L);
}

TCurlEasy::~TCurlEasy() {
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

void TCurlEasy::LimitTransfer(long milliseconds) {
    Set(m_curl, CURLOPT_TIMEOUT_MS, milliseconds);
}

CURLcode TCurlEasy::TryPerform() {
    // The buffer is emptied first so that Failure can tell whether this transfer wrote a message
    // or must fall back to curl_easy_strerror.
    m_error[0] = '\0';
    return curl_easy_perform(m_curl);
}

EWebError TCurlEasy::Failure(const QString& what, CURLcode code) const {
    const QString reason = m_error[0] ? QString::fromUtf8(m_error).trimmed()
                                      : QString::fromUtf8(curl_easy_strerror(code));
    return EWebError(QCoreApplication::translate("CurlEasy", "%1: %2").arg(what, reason));
}

void TCurlEasy::Perform(const QString& what) {
    const CURLcode code = TryPerform();
    if (code != CURLE_OK)
        throw Failure(what, code);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// One libcurl transfer handle with the settings every transfer of the program shares: only the
// protocols the caller allows, certificate and host-name checks on for https and ftps (against
// the system's certificate authorities, or the file named by CURL_CA_BUNDLE, else SSL_CERT_FILE),
// no redirects, a 5-second connect time-out and a 5-second read time-out (less than one byte in
// 5 seconds ends the transfer), and a limit on the whole transfer the caller sets, so a server
// that trickles or never ends cannot hold the program. The handle is cleaned up, and its
// connection closed, when the object goes, whatever happened.
#pragma once

#include "web/EWebError.h"

#include <QString>

#include <curl/curl.h>

class TCurlEasy {
public:
    // `protocols` as libcurl names them, e.g. "http,https". Throws EWebError.
    explicit TCurlEasy(const char* protocols);
    ~TCurlEasy();
    TCurlEasy(const TCurlEasy&) = delete;
    TCurlEasy& operator=(const TCurlEasy&) = delete;

    CURL* Handle() const { return m_curl; }
    // The whole transfer, connecting included, ends after `milliseconds`.
    void LimitTransfer(long milliseconds);
    // Runs the transfer. Throws EWebError "<what>: <libcurl's reason>" when it fails.
    void Perform(const QString& what);
    // Runs the transfer and returns libcurl's result; Failure makes its error.
    CURLcode TryPerform();
    EWebError Failure(const QString& what, CURLcode code) const;

    static constexpr long TimeoutMs = 5000;
    // The certificate authority file the environment names (CURL_CA_BUNDLE, else
    // SSL_CERT_FILE); empty for the system's bundle.
    static QByteArray TrustedCaFile();

private:
    CURL* m_curl = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The Netshelf query API on the service's base address. Every value is URL-encoded, so a name
// with "&", "=", "#", "?", blanks or any letters reaches the service as typed and cannot add
// parameters.
#pragma once

#include "web/THttpClient.h"

#include <QString>

#include <initializer_list>
#include <utility>

class TNetshelfApi {
public:
    // `baseAddress` e.g. "http://127.0.0.1:8080"; a trailing "/" is ignored.
    explicit TNetshelfApi(QString baseAddress, THttpClient http = THttpClient());

    // The timeline's ID, or 0. Every call throws EWebError when the service fails or answers
    // anything but an ID (THttpClient).
    int FindTimeline(const QString& user, const QString& password, const QString& timelineKey) const;
    // The new timeline's ID; an answer of 0 is a failure.
    int AddTimeline(const QString& user, const QString& password, const QString& timelineKey) const;
    // The view's ID, or 0.
    int FindView(const QString& user, const QString& password, int timelineId,
                 const QString& viewKey) const;
    // The new view's ID; an answer of 0 is a failure.
    int AddView(const QString& user, const QString& password, int timelineId,
                const QString& viewKey) const;

    // The address of a call: base + path + "?" + the encoded name=value pairs.
    QString Address(const QString& path,
                    const std::initializer_list<std::pair<const char*, QString>>& query) const;

private:
    QString m_base;
    THttpClient m_http;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TNetshelfApi.h"

#include "web/EWebError.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
// Each path starts with "/", which is why the constructor strips trailing slashes from the base.
const QString FindTimelinePath = QStringLiteral("/main/api/tmln/gettmlnidifthere.php");
const QString AddTimelinePath = QStringLiteral("/main/api/tmln/addtmln.php");
const QString FindViewPath = QStringLiteral("/main/api/view/getviewidifthere.php");
const QString AddViewPath = QStringLiteral("/main/api/view/addview.php");

// An ID the service has just made is never 0 (its word for "none"); `refusal` says so when it is.
int NewId(int id, const QString& refusal) {
    // Negative values are refused too, though THttpClient's digit check already keeps them out.
    if (id <= 0)
        throw EWebError(refusal);
    return id;
}
} // namespace

TNetshelfApi::TNetshelfApi(QString baseAddress, THttpClient http)
    : m_base(std::move(baseAddress)), m_http(http) {
    while (m_base.endsWith(QLatin1Char('/')))
        m_base.chop(1);
}

// Only values are percent-encoded; names are used as given, so they must stay URL-safe literals.
// Example: {{"user", "a&b c"}} gives "?user=a%26b%20c". An empty query still ends the address with
// "?". The password travels in the query, which is why THttpClient keeps `url` out of messages.
QString TNetshelfApi::Address(
    const QString& path,
    const std::initializer_list<std::pair<const char*, QString>>& query) const {
    QByteArray q;
    for (const auto& [name, value] : query) {
        if (!q.isEmpty())
            q += '&';
        q += name;
        q += '=';
        q += QUrl::toPercentEncoding(value);
    }
    return m_base + path + QLatin1Char('?') + QString::fromLatin1(q);
}

// The answer is returned as is: 0 means no such timeline, and AnswerNumber rules out negatives.
int TNetshelfApi::FindTimeline(const QString& user, const QString& password,
                               const QString& timelineKey) const {
    return m_http.Get(
        Address(FindTimelinePath, {{"user", user}, {"pwd", password}, {"tlfn", timelineKey}}));
}

int TNetshelfApi::AddTimeline(const QString& user, const QString& password,
                              const QString& timelineKey) const {
    return NewId(
        m_http.Get(
            Address(AddTimelinePath, {{"user", user}, {"pwd", password}, {"tlfn", timelineKey}})),
        QCoreApplication::translate("TNetshelfApi", "Netshelf gave the new timeline no ID."));
}

// Works like FindTimeline for a view, scoped by the timeline ID sent as decimal text.
int TNetshelfApi::FindView(const QString& user, const QString& password, int timelineId,
                           const QString& viewKey) const {
    return m_http.Get(Address(FindViewPath, {{"user", user},
                                             {"pwd", password},
                                             {"tmlnid", QString::number(timelineId)},
                                             {"viewname", viewKey}}));
}

int TNetshelfApi::AddView(const QString& user, const QString& password, int timelineId,
                          const QString& viewKey) const {
    return NewId(m_http.Get(Address(AddViewPath, {{"user", user},
                                                  {"pwd", password},
                                                  {"tmlnid", QString::number(timelineId)},
                                                  {"viewname", viewKey}})),
                 QCoreApplication::translate("TNetshelfApi", "Netshelf gave the new view no ID."));
}

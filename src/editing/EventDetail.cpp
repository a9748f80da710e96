// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EventDetail.h"

#include "storage/DataSet.h"
#include "storage/TLinksList.h"
#include "storage/TableFields.h"

QString DetailTitle(const QString& name, const QString& dateText, bool textLayout) {
    // A 70-character name in the standard layout keeps its first 57 characters plus "...", 60 in
    // all; the text layout skips this cut.
    QString title = name;
    if (!textLayout && title.size() > 60)
        title = title.left(57) + QStringLiteral("...");
    if (!dateText.isEmpty())
        title += QStringLiteral(" (") + dateText + QLatin1Char(')');
    // The CR LF pairs are replaced after the cut and after the date is added, so the date text
    // loses them too, and each pair replaced makes a cut title one character shorter than 60.
    return title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

std::optional<TEventDetail> ReadEventDetail(TDataSet& events, int id) {
    namespace F = EventField;
    // An inactive table or an ID that Locate cannot find gives nullopt; Locate leaves the found
    // row current for the reads below.
    if (!events.Active() || !events.Locate(F::ID, id))
        return std::nullopt;
    TEventDetail d;
    d.ID = id;
    d.TextLayout = events.AsBoolean(F::TextStyle);
    d.Title = DetailTitle(events.AsString(F::Name), events.AsString(RowField::Date), d.TextLayout);
    d.Description = events.AsString(F::Description);
    d.Links = events.AsString(F::Links);
    d.Pictures[0] = events.AsBytes(F::Backdrop);
    d.Pictures[1] = events.AsBytes(F::MiniMap);
    d.Pictures[2] = events.AsBytes(F::Map);
    return d;
}

QString EventDetailText(const TEventDetail& detail) {
    QString text = detail.Title + QLatin1Char('\n') + QStringLiteral("Links:\n");
    TLinksList links;
    links.LoadFromText(detail.Links);
    for (const TLink& link : links.Links())
        text += link.Name + QLatin1Char('\t') + link.Address + QLatin1Char('\n');
    text += QStringLiteral("Description:\n") + detail.Description;
    return text;
}

std::optional<int> StepResultSet(TDataSet& results, int id, int step) {
    if (!results.Active() || !results.Locate(EventField::ID, id))
        return std::nullopt;
    // Any step below zero moves one row back; zero or any positive step moves one row forward.
    if (step < 0) {
        results.Prior();
        if (results.Bof())
            return std::nullopt;
    } else {
        results.Next();
        if (results.Eof())
            return std::nullopt;
    }
    return results.AsInteger(EventField::ID);
}

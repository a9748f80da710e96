// SPDX-License-Identifier: GPL-3.0-or-later
// The criteria of one search, with the title and text box a view stores with them.
#pragma once

#include "search/TdtmSQL.h"
#include "search/SearchText.h"
#include "search/ViewDecorations.h"

#include <QString>
#include <QStringList>

class TSearchRequest {
public:
    QString Keywords;     // name keywords (the text of a simple search)
    QString DescKeywords; // description keywords
    bool ShowFeedback = false;
    bool UseYearArgs = false;
    double Year1 = NoRangeValue;
    double Year2 = NoRangeValue;
    QStringList Groups;
    QStringList BlownAwayNames; // events hidden in a view, for display only (not cleared)
    QString Notes;              // not cleared
    // Of the title and the text box only the two texts are cleared.
    TViewDecorations Decorations;
    QString ViewName;           // not cleared

    // Resets the search criteria, the title text and the text box text; the fields marked
    // "not cleared" keep their values.
    void Clear();

    const QString& Tags() const { return m_tags; }
    // Held normalised.
    void SetTags(const QString& tags) { m_tags = NormaliseTags(tags); }
    const QString& Sql() const { return m_sql; }
    // Line breaks (CR LF) become spaces.
    void SetSql(const QString& sql);

    // Sql = the full query of these criteria (mode 2 with a range, 3 without).
    void BuildSQL(TdtmSQL& builder);

    // Groups from the checked names of a check list, and the check state of a name.
    void SetGroupsFromChecked(const QStringList& checkedNames) { Groups = checkedNames; }
    bool GroupChecked(const QString& name) const { return Groups.contains(name); }

private:
    QString m_tags;
    QString m_sql;
};

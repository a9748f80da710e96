// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TSearchRequest.h"

// Clears the search criteria only. The fields the header marks "not cleared" keep their values,
// and so do the decoration positions, sizes, fonts and visibility.
void TSearchRequest::Clear() {
    Keywords.clear();
    DescKeywords.clear();
    m_tags.clear();
    m_sql.clear();
    ShowFeedback = false;
    UseYearArgs = false;
    Year1 = NoRangeValue;
    Year2 = NoRangeValue;
    Groups.clear();
    Decorations.Title.clear();
    Decorations.TextBox.clear();
}

// The builder's templates end every line with CR LF, so this turns a built query into one line of
// text.
void TSearchRequest::SetSql(const QString& sql) {
    m_sql = sql;
    m_sql.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// With UseYearArgs set, Year1 to Year2 limits the events. Without it, the range is passed but the
// template leaves it out.
void TSearchRequest::BuildSQL(TdtmSQL& builder) {
    SetSql(builder.MakeSQL(Keywords, DescKeywords, m_tags, UseYearArgs ? smFullWithRange : smFullNoRange,
                           Groups, {Year1, Year2}));
}

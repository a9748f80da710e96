// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TdtmSQL.h"

#include "search/SearchText.h"

#include <QRegularExpression>

#include <cmath>

// Each list holds template lines. Expand emits each line followed by CR LF and replaces every
// "<#TAG>" in it through Tag.
TdtmSQL::TdtmSQL() {
    m_main = {QStringLiteral("<#SELECT>"), QStringLiteral("from Event A "),
              QStringLiteral("left join Category B on A.CategoryID = B.ID "),
              QStringLiteral("where (A.ID <> -1) <#CHECKDATE><#CHECKTEXT><#CHECKTAGS><#GROUPS>"),
              QStringLiteral("<#ORDERBY>")};
    // An event matches if it overlaps [DATE1, DATE2], or if it has no end and starts inside the
    // range.
    m_range = {QStringLiteral("and ((A.Start <= <#DATE2> and A.\"End\" >= <#DATE1>) or "),
               QStringLiteral("        (A.Start <= <#DATE2> and A.Start >= <#DATE1> and A.\"End\" is null)) ")};
    m_text = {QStringLiteral(" and (<#NAME_CLAUSE> <#NAME_DESC_LOGIC> <#DESC_CLAUSE>)")};
    // The three name and three description templates differ only in their keyword tag, "<#NAME1>"
    // to "<#NAME3>" and "<#DESC1>" to "<#DESC3>".
    for (int i = 0; i < 3; ++i) {
        m_name[i] = {QStringLiteral("(Upper(A.Name) like '%<#NAME%1>%')").arg(i + 1)};
        m_desc[i] = {QStringLiteral("(Upper(A.Description) like '%<#DESC%1>%')").arg(i + 1)};
    }
}

// std::round rounds halves away from zero, so 2.5 gives "3" and -2.5 gives "-3". Adding 0.0 turns
// a rounded -0.0 (for example from -0.4) into +0.0.
QString TdtmSQL::RangeBoundText(double value) {
    return QString::number(std::round(value) + 0.0, 'f', 0); // + 0.0: never "-0"
}

// Expansion is recursive, because Tag can itself call Expand. A tag that Tag does not know expands
// to nothing.
QString TdtmSQL::Expand(const QStringList& lines) {
    static const QRegularExpression tag(QStringLiteral("<#([A-Z0-9_]+)>"));
    QString out;
    for (const QString& line : lines) {
        qsizetype last = 0;
        // Text between matches is copied as it is, and each match is replaced by its tag's value.
        for (auto it = tag.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += line.mid(last, m.capturedStart() - last);
            out += Tag(m.captured(1));
            last = m.capturedEnd();
        }
        out += line.mid(last) + QStringLiteral("\r\n");
    }
    return out;
}

// Gives an empty string for empty input or when no keyword is left. Otherwise it joins one LIKE
// condition per keyword with "and", for example "((name like A) and (name like B))".
QString TdtmSQL::KeywordClause(const QString& keywords, const QStringList* templates[3]) {
    if (keywords.isEmpty())
        return {};
    const TKeywords k = SplitKeywords(keywords);
    QStringList parts;
    const QString* words[3] = {&k.K1, &k.K2, &k.K3};
    for (int i = 0; i < 3; ++i) {
        if (words[i]->isEmpty())
            continue;
        QString part = Expand(*templates[i]);
        // "%" and "_" typed in a keyword are matched as themselves.
        bool escaped = false;
        // This call is made only for its flag. The escaped text itself was stored in m_name1 to
        // m_desc3 before the templates were expanded.
        LikeEscaped(*words[i], &escaped);
        // The clause goes after "%'" and before ")". It is added only when an escape occurred and
        // the template holds that close.
        const qsizetype close = part.lastIndexOf(QStringLiteral("%')"));
        if (escaped && close >= 0)
            part.insert(close + 2, LikeEscapeClause(true));
        parts << part;
    }
    if (parts.isEmpty())
        return {};
    return QLatin1Char('(') + parts.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

// Uses the state set by MakeSQL or MakeSimpleSQL. Modes 2 and 3 count as full.
QString TdtmSQL::Tag(const QString& name) {
    const bool fullMode = m_mode == smFullWithRange || m_mode == smFullNoRange;
    if (name == QLatin1String("SELECT"))
        return QStringLiteral("select *");
    if (name == QLatin1String("CHECKDATE"))
        return m_mode == smSimpleWithRange || m_mode == smFullWithRange ? Expand(m_range) : QString();
    if (name == QLatin1String("DATE1"))
        return RangeBoundText(m_date1);
    if (name == QLatin1String("DATE2"))
        return RangeBoundText(m_date2);
    if (name == QLatin1String("CHECKTEXT"))
        return !m_nameKeywords.isEmpty() || !m_descKeywords.isEmpty() ? Expand(m_text) : QString();
    // The escaped keywords must be stored before KeywordClause expands the templates, because
    // those templates read "<#NAME1>" to "<#NAME3>" back through this function.
    if (name == QLatin1String("NAME_CLAUSE")) {
        const TKeywords k = SplitKeywords(m_nameKeywords);
        m_name1 = LikeEscaped(k.K1), m_name2 = LikeEscaped(k.K2), m_name3 = LikeEscaped(k.K3);
        const QStringList* t[3] = {&m_name[0], &m_name[1], &m_name[2]};
        return KeywordClause(m_nameKeywords, t);
    }
    if (name == QLatin1String("DESC_CLAUSE")) {
        const TKeywords k = SplitKeywords(m_descKeywords);
        m_desc1 = LikeEscaped(k.K1), m_desc2 = LikeEscaped(k.K2), m_desc3 = LikeEscaped(k.K3);
        const QStringList* t[3] = {&m_desc[0], &m_desc[1], &m_desc[2]};
        return KeywordClause(m_descKeywords, t);
    }
    // A simple search puts the same text in both clauses, so "or" makes "rome" match either the
    // name or the description. A full search needs both to match.
    if (name == QLatin1String("NAME_DESC_LOGIC")) {
        if (m_nameKeywords.isEmpty() || m_descKeywords.isEmpty())
            return {};
        return fullMode ? QStringLiteral("and") : QStringLiteral("or");
    }
    if (name == QLatin1String("NAME1"))
        return m_name1;
    if (name == QLatin1String("NAME2"))
        return m_name2;
    if (name == QLatin1String("NAME3"))
        return m_name3;
    if (name == QLatin1String("DESC1"))
        return m_desc1;
    if (name == QLatin1String("DESC2"))
        return m_desc2;
    if (name == QLatin1String("DESC3"))
        return m_desc3;
    if (name == QLatin1String("CHECKTAGS"))
        return TagsClause(m_tags);
    // In simple modes the groups are ignored, which is why MakeSimpleSQL can leave m_groups as it
    // was.
    if (name == QLatin1String("GROUPS"))
        return fullMode ? GroupsClause(m_groups) : QString();
    if (name == QLatin1String("ORDERBY"))
        return QStringLiteral("order by A.Start, A.\"End\", A.Name");
    return {};
}

// Modes 0 and 2 add the range clause; modes 1 and 3 leave it out.
QString TdtmSQL::MakeSimpleSQL(const QString& text, TSearchMode mode, const TTimeRange& range) {
    m_date1 = range.Start;
    m_date2 = range.End;
    // Quotes are doubled here too, so a typed apostrophe cannot break the query.
    m_nameKeywords = m_descKeywords = QuoteDoubled(text.toUpper());
    m_mode = mode;
    // Cleared so that tags from an earlier full search do not limit a simple one.
    m_tags.clear();
    return Expand(m_main);
}

// Every call sets all the state that Tag reads, so one builder can be reused for any number of
// queries.
QString TdtmSQL::MakeSQL(const QString& nameText, const QString& descText, const QString& tags,
                         TSearchMode mode, const QStringList& groups, const TTimeRange& range) {
    m_date1 = range.Start;
    m_date2 = range.End;
    m_nameKeywords = QuoteDoubled(nameText.toUpper());
    m_descKeywords = QuoteDoubled(descText.toUpper());
    m_groups = groups;
    m_tags = tags;
    m_mode = mode;
    return Expand(m_main);
}

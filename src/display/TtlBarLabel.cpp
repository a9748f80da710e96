// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlBarLabel.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "display/LabelFormat.h"
#include "display/NameValueLines.h"
#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBayList.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "time/TimeValues.h"

#include <QPainter>
#include <QTextLayout>

namespace {
// Text with no line break returns at once; otherwise CRLF is turned into LF before a lone CR is,
// so "a\r\nb" gives two lines, not three, and empty lines are kept.
QStringList OwnLines(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Word-wrapped lines of `lines` within `width` pixels; a word longer than the width stays whole.
QStringList WrapLines(const QStringList& lines, const QFont& font, int width) {
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : lines) {
        // An empty paragraph still adds a blank line, so blank lines keep their place in the
        // output.
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Spaces left at a line's end by the break are dropped, so they add nothing to
            // WidestLine.
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            out << part;
        }
        layout.endLayout();
    }
    return out;
}

// Gives the largest advance of the lines, and 0 for an empty list.
int WidestLine(const QStringList& lines, const QFontMetrics& fm) {
    int w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}
} // namespace

TtlBarLabel::TtlBarLabel(TtlEvent& owner) : TtlItem(owner, TKind::Label) {}

QString TtlBarLabel::Text() const {
    if (!m_captioned)
        return {};
    return FormatLabel(m_format, Event().Name(), Event().DateText());
}

// The format is checked by formatting two empty texts; the format last checked on the thread is
// remembered. When the check throws, neither that record nor m_format changes, and a null format
// is always checked again.
void TtlBarLabel::SetCaption() {
    // Every event of a build takes the same format: it is checked once.
    thread_local QString usable;
    const QString& format = Event().Context().Settings().LabelFmt;
    if (format.isNull() || format != usable) {
        FormatLabel(format, QString(), QString());
        usable = format;
    }
    m_format = format;
    m_captioned = true;
    // A new format can change the text, so the next TextSize or Paint measures again.
    m_prepared = false;
}

TFontDef TtlBarLabel::Font() const {
    TFontDef font = Info().Shape;
    font.Color = m_fontColor;
    return font;
}

// The colour is always taken; the layout is cleared only when the font maps to another cache
// entry, or when it is not yet prepared.
void TtlBarLabel::SetFont(const TFontDef& font) {
    m_fontColor = font.Color;
    const TtlFontInfo* info = &Event().List().FontInfo(font);
    if (info == m_font && m_prepared)
        return;
    m_font = info;
    m_prepared = false;
}

void TtlBarLabel::SetFontColor(TColor colour) {
    m_fontColor = colour; // the colour does not change the layout
}

const TtlFontInfo& TtlBarLabel::Info() const {
    // The cache entry of a default TFontDef is taken on first use; m_font is mutable so const
    // methods can do this.
    if (!m_font)
        m_font = &Event().List().FontInfo(TFontDef());
    return *m_font;
}

void TtlBarLabel::SetLabelColor(TColor colour) {
    SetLineValue(Event().Formatting(), QStringLiteral("BarLabelColor"), ColorToText(colour));
    // As with the bar colour, the value is always recorded, but the background changes only in
    // state 0.
    if (m_state == 0)
        m_color = colour;
}

void TtlBarLabel::ApplyEventFormatting() {
    const QStringList& f = Event().Formatting();
    if (const auto text = LineValue(f, QStringLiteral("BarLabelColor")))
        m_color = TextToColor(*text);
    if (LineValue(f, QStringLiteral("BlownAway")) == QStringLiteral("1"))
        SetState(2);
}

void TtlBarLabel::ApplyGroupFormatting() {
    if (const auto text = LineValue(Event().GroupFormat(), QStringLiteral("Font")))
        SetFont(GroupTextToFont(*text));
}

// The size comes from the cached width tables, one line per line break: lines of 30 and 24 pixels
// at line height 15 give 30 × 30.
void TtlBarLabel::Prepare() const {
    if (m_prepared)
        return;
    const TtlFontInfo& info = Info();
    m_lineHeight = info.Metrics.height();
    // Every label is measured for the layout, few are drawn: the widths come from the font's
    // tables, the glyph runs only when the label is painted.
    const QString text = Text();
    int width = 0;
    int lines = 0;
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        width = info.Widths->Width(text);
        lines = 1;
    } else {
        for (const QString& line : OwnLines(text)) {
            width = std::max(width, info.Widths->Width(line));
            ++lines;
        }
    }
    m_textSize = QSize(width, m_lineHeight * lines);
    m_prepared = true;
    // Dropping the drawn lines makes Paint or Layout build them again for the new text or font.
    m_drawn.reset();
    m_wrapped = false;
}

QSize TtlBarLabel::TextSize() const {
    Prepare();
    return m_textSize;
}

// Without wrap the label takes its text size and drops any wrapped lines. With wrapWidth above 0
// the width is fixed and the line count sets the height; otherwise the search below runs.
void TtlBarLabel::Layout(bool wrap, int wrapWidth, int wrapHeight) {
    Prepare();
    m_wordWrap = wrap;
    if (!wrap) {
        if (m_wrapped) {
            m_drawn.reset();
            m_wrapped = false;
        }
        SetBounds(Left(), Top(), m_textSize.width(), m_textSize.height());
        return;
    }
    const QFontMetrics& fm = Info().Metrics;
    const QFont& font = Info().Font;
    const QStringList own = OwnLines(Text());
    QStringList lines;
    if (wrapWidth > 0) {
        lines = WrapLines(own, font, wrapWidth);
        SetBounds(Left(), Top(), wrapWidth, m_lineHeight * int(lines.size()));
    } else {
        // Wrapping within a height: the narrowest width whose lines still fit the height (at
        // least one line), so a label never reaches into the bay beyond its own.
        const int maxLines = std::max(1, wrapHeight / std::max(1, m_lineHeight));
        int lo = 1;
        int hi = std::max(1, m_textSize.width());
        QStringList best = own;
        // The search halves the range of widths from 1 to the full text width. A width passes when
        // its lines fit the line limit and none overflows it, as one long word would.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const QStringList trial = WrapLines(own, font, mid);
            if (trial.size() <= maxLines && WidestLine(trial, fm) <= mid) {
                hi = mid;
                best = trial;
            } else {
                lo = mid + 1;
            }
        }
        // When no narrower width passes, the text's own lines are kept unwrapped.
        if (hi == m_textSize.width())
            best = own;
        lines = best;
        // The label is as wide as its widest line, which can be less than the width the search
        // found.
        SetBounds(Left(), Top(), WidestLine(lines, fm), m_lineHeight * int(lines.size()));
    }
    m_wrapped = true;
    // Wrapped lines are made here, so Paint uses them and does not take its own lines from the
    // cache.
    m_drawn = std::make_unique<QList<QStaticText>>();
    for (const QString& line : lines) {
        QStaticText st(line);
        st.setTextFormat(Qt::PlainText);
        m_drawn->push_back(st);
    }
}

void TtlBarLabel::Position(bool recomputeExtent) {
    TtlEvent& e = Event();
    const TDisplayContext& tl = e.Context();
    const TtlEventList& list = e.List();
    if (tl.DisplayMode() == TDisplayMode::List) {
        Layout(false, 0, 0);
        // In the list view a label sits at x 70 on the icon's row, 5 pixels below the icon's top:
        // list index 2 gives 95.
        SetBounds(70, e.ListIndex() * 35 + 25, Width(), Height());
        return;
    }
    const TtlBar& bar = e.Bar();
    const bool wrap = list.AutoWrapLabels();
    // A label may use a bay's width less 20 pixels.
    const int room = tl.Bays().BayWidth() - 20;
    const QSize surface = tl.Graph().Size();
    if (Horizontal()) {
        Layout(wrap, 0, room);
        int left = Left();
        if (recomputeExtent) {
            left = bar.Left();
            if (tl.Units() == usCalendarDates && e.HasIcon())
                left = bar.Left() + tl.Axis().ExtentToPixels(0.5);
            if (bar.Left() < 0 && bar.Left() + bar.Width() > 0 && left < 10)
                left = 10;
            // Clamping keeps a label in view: surface width 800, label width 120 and left 750 give
            // 670.
            if (bar.Left() < surface.width() && left + Width() > surface.width() - 10)
                left = surface.width() - Width() - 10;
        }
        // Above its bar; a one-line label of a bar below the axis that would lie over the axis's
        // tick labels goes below its bar instead, clear of them, when it fits there before the
        // labels of the next bay (a wrapped label fills its bay and stays).
        int top = bar.Top() - Height() - 2;
        const TtlAxis& axis = tl.Axis();
        if (const int reach = axis.TickLabelReach();
            reach > 0 && axis.Position() != TAxisPosition::Bottom && !m_wrapped) {
            const int line = axis.AxisLine();
            const int below = std::max(bar.Top() + bar.Height() + 2, line + reach);
            const int nextLabels = bar.Top() + tl.Bays().BayWidth() - Height() - 2;
            if (bar.Top() > line && top < line + reach && below + Height() <= nextLabels &&
                below + Height() <= surface.height())
                top = below;
        }
        SetBounds(left, top, Width(), Height());
    } else {
        Layout(wrap, std::max(1, room), 0);
        int top = Top();
        if (recomputeExtent) {
            // The label is centred on the bar: bar top 100 and height 40 with label height 15 give
            // 100 + 20 - RoundHalfEven(7.5) = 112.
            top = bar.Top() + int(RoundHalfEven(bar.Height() / 2.0)) -
                  int(RoundHalfEven(Height() / 2.0));
            if (bar.Top() < 0 && bar.Top() + bar.Height() > 0 && top < 10)
                top = 10;
        }
        // Just right of the bar; a label that would leave the room on its side of the axis
        // (reach over the axis line, or past the surface's right edge) lies just left of its bar
        // when it fits there.
        int left = bar.Left() + bar.ThicknessPixels() + 2;
        const TtlAxis& axis = tl.Axis();
        const bool axisShown = axis.Position() != TAxisPosition::None;
        const bool leftOfAxis = bar.Left() < axis.AxisLine();
        // A bar left of a shown axis keeps its label 6 pixels short of the axis line; right of it,
        // a label moved left of its bar must stay 6 pixels beyond the line.
        const int limit = axisShown && leftOfAxis ? axis.AxisLine() - 6 : surface.width() - 10;
        const int floor = axisShown && !leftOfAxis ? axis.AxisLine() + 6 : 0;
        const int mirrored = bar.Left() - 2 - Width();
        if (left + Width() > limit && mirrored >= floor)
            left = mirrored;
        SetBounds(left, top, Width(), Height());
    }
}

void TtlBarLabel::UpdateVisibility() {
    SetVisible(Event().IsShown());
}

// An empty rectangle paints nothing; otherwise the background is filled unless the label is
// transparent.
void TtlBarLabel::Paint(QPainter& painter) const {
    const QRect r = Rect();
    if (r.isEmpty())
        return;
    Prepare();
    if (!m_transparent)
        painter.fillRect(r, ToQColor(m_color));
    // Unwrapped labels take their lines from the event list's shared text cache the first time
    // they are painted.
    if (!m_drawn) {
        const TtlFontInfo& info = Info();
        const QString text = Text();
        m_drawn = std::make_unique<QList<QStaticText>>(
            Event().List().LabelTexts().Get(info.Key, text, OwnLines(text), info.Metrics).Lines);
    }
    const QList<QStaticText>& lines = *m_drawn;
    painter.setFont(Info().Font);
    painter.setPen(ToQColor(m_fontColor));
    // Only wrapped labels are clipped, so a wrapped line never draws outside the label's bounds.
    const bool clip = m_wordWrap;
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    int y = r.top();
    for (const QStaticText& line : lines) {
        painter.drawStaticText(QPoint(r.left(), y), line);
        y += m_lineHeight;
    }
    if (clip)
        painter.restore();
}

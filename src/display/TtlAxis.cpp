// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlAxis.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "display/PaintHelpers.h"
#include "display/TDisplayContext.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "time/CalendarLevels.h"
#include "time/DateNumbers.h"
#include "time/ReadableText.h"
#include "time/TimeValues.h"
#include "time/UnitTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
// Maps time values to pixels along the axis and paints the axis. AdjustRange rounds the range
// outward and sets pixels per unit, and UpdateGeometry sets the axis line, length and tick ends
// from the surface size and position. Both must have run before the conversions and Paint give
// sensible results. Paint gathers the font, colours and flags into one TPaintContext, then draws
// either the date bands or the axis line, followed by the ticks, labels and caption. Calendar
// Dates units take a separate tick path based on real dates.
constexpr double kEps = 1e-8;

// Floor and ceiling as 32-bit whole numbers; a result outside that range fails.
int WholeNumber(double x) {
    // NaN fails this test as well, since every comparison with it is false. For example, 3e9
    // throws, and -2147483648.0 passes.
    if (!(x >= -2147483648.0 && x < 2147483648.0))
        throw EVzError(QStringLiteral("Invalid floating point operation"));
    return int(x);
}
int Floor32(double x) {
    return WholeNumber(std::floor(x));
}
int Ceil32(double x) {
    return WholeNumber(std::ceil(x));
}

// Pixels are kept well inside the integer range whatever the value.
int ClampPixel(double p) {
    // NaN maps to pixel 0. Other values are clamped to ±1e9, so later additions such as the
    // 20-pixel margin cannot overflow an int.
    if (std::isnan(p))
        return 0;
    return int(std::clamp(p, -1.0e9, 1.0e9));
}

// The subdivision count of a unit system used when the range is rounded.
int Subdivisions(TUnitSystem unit) {
    switch (unit) {
    case usYearsAndMonths:
        return 12;
    case usYearsAndWeeks:
        return 13;
    case usDaysAndHours:
        return 24;
    case usHoursAndMinutes:
        return 6;
    case usCalendarDates:
        return 1;
    default:
        return 10;
    }
}

// The label rule of the plain axis: positive values, or whole ones.
bool LabelRule(double v) {
    // Negative values pass only when within 0.0002 of a whole number. For example, -0.5 is not
    // labelled, but -2 and 0.5 are.
    return v > 0 || std::fabs(v - std::trunc(v)) <= 0.0002;
}

// Metallic colours: black, grey, silver, white.
const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);
} // namespace

// Built fresh for each Paint, so the settings, font metrics and surface size stay the same through
// one paint.
struct TtlAxis::TPaintContext {
    TUnitSystem Units = usCalendarDates;
    int W = 0;
    int H = 0;
    QFont Font;
    QFontMetrics Metrics{QFont()};
    QColor FontColour;
    QColor Background;
    bool OpaqueLabels = true;
    bool Gridlines = true;
    int H0 = 0; // font height as reported: negative for point sizes
};

TtlAxis::TtlAxis(TDisplayContext& context) : m_ctx(context) {
    // The marker colour is copied once from the label background here; later changes to that
    // background do not follow.
    m_markerColour = m_settings.LabelBackground;
}

void TtlAxis::SetOrientation(bool horizontal) {
    m_horizontal = horizontal;
    m_position = horizontal ? TAxisPosition::Top : TAxisPosition::Middle;
}

void TtlAxis::SetCaptionPos(int code) {
    m_settings.CaptionPos = code;
    // Codes other than 0, 1 and 2 are stored but leave the previous fraction in place.
    if (code == 0)
        m_captionFraction = 0.25f;
    else if (code == 1)
        m_captionFraction = 0.5f;
    else if (code == 2)
        m_captionFraction = 0.75f;
}

void TtlAxis::SetFont(const TFontDef& font) {
    m_settings.Font = font;
}

void TtlAxis::SwitchStyleForUnits(TUnitSystem previous) {
    const TUnitSystem now = m_ctx.Units();
    // Only a change into or out of Calendar Dates alters the style; a change between two other
    // unit systems keeps it.
    if (previous == usCalendarDates && now != usCalendarDates)
        m_settings.Style = TAxisStyle::Metallic;
    else if (previous != usCalendarDates && now == usCalendarDates)
        m_settings.Style = TAxisStyle::DateBands;
}

void TtlAxis::AdjustRange(const TTimeRange& range) {
    // A bound outside the unit system's range (infinite, NaN, absurd) is brought inside it, so
    // the ticks are always a short walk along a finite axis.
    m_start = ClampToUnitRange(range.Start, m_ctx.Units());
    m_end = ClampToUnitRange(range.End, m_ctx.Units());
    for (TTimeValue* v : {&m_start, &m_end}) {
        const double frac = std::fabs(*v - std::trunc(*v));
        // A fractional part that equals MajorOnlyMarker when rounded to four decimals is dropped,
        // so such a bound is rounded from its whole part.
        if (std::round(frac * 10000.0) / 10000.0 == MajorOnlyMarker)
            *v = std::trunc(*v);
    }
    // The span is taken as at least 1, so f is an upper bound on pixels per unit for short ranges.
    // It uses the axis length from the last UpdateGeometry, and a length of 0 leaves the range
    // unrounded.
    const double s = std::max(1.0, std::fabs(m_end - m_start));
    const double f = m_axisLength / s;
    const int g = Subdivisions(m_ctx.Units());
    // When one subdivision gets more than 30 pixels, the bounds are rounded to subdivisions. For
    // example, with g = 12, length 1000 and range 0.3 to 1.2: s = 1, f = 1000, f/g ≈ 83, giving
    // start 3/12 = 0.25 and end 15/12 = 1.25.
    if (f / g > 30) {
        m_start = double(Floor32(g * m_start)) / g;
        m_end = double(Ceil32(g * m_end)) / g;
    } else {
        static const double steps[] = {1,      5,      10,      50,      100,
                                       500,    1000,   5000,    10000,   50000,
                                       100000, 500000, 1000000, 5000000, 10000000};
        // Otherwise the bounds go to the first step worth more than 30 pixels. For example, with g
        // = 12, length 1000 and range 2000.3 to 2010.7: f ≈ 96, step 1 qualifies, giving 2000 to
        // 2011. If no step qualifies, the bounds stay unrounded.
        for (double step : steps) {
            if (f * step > 30) {
                m_start = step * Floor32(m_start / step);
                m_end = step * Ceil32(m_end / step);
                break;
            }
        }
    }
    m_span = std::fabs(m_end - m_start);
    // A zero span is widened by one subdivision on each side, so m_ppu never divides by zero.
    if (m_span == 0) {
        m_start -= 1.0 / g;
        m_end += 1.0 / g;
        m_span = 2.0 / g;
    }
    m_ppu = m_axisLength / m_span;
}

void TtlAxis::UpdateGeometry(const QSize& surface) {
    m_surface = surface;
    const int w = surface.width();
    const int h = surface.height();
    if (m_horizontal) {
        switch (m_position) {
        case TAxisPosition::Middle:
            // On a horizontal axis, m_axisLine is a y coordinate. Left, None and Top all place it
            // 50 pixels from the top.
            m_axisLine = h / 2;
            break;
        case TAxisPosition::Bottom:
            m_axisLine = h - 50;
            break;
        case TAxisPosition::Left:
        case TAxisPosition::None:
        case TAxisPosition::Top:
            m_axisLine = 50;
            break;
        }
        // Both orientations leave a 20-pixel margin at each end, so the axis runs from pixel 20 to
        // size − 20. ValueToPixel and PixelToValue use the same offset.
        m_axisEndPixel = w - 20;
        m_axisLength = w - 40;
        // Ticks of a bottom axis point up, toward the surface; every other axis has them point
        // down or right. Long ticks reach 10 pixels and short ones 6.
        const int sign = m_position == TAxisPosition::Bottom ? -1 : 1;
        m_longTickEnd = m_axisLine + sign * 10;
        m_shortTickEnd = m_axisLine + sign * 6;
    } else {
        m_axisLine = m_position == TAxisPosition::Middle ? w / 2 : 50;
        m_axisEndPixel = h - 20;
        m_axisLength = h - 40;
        m_longTickEnd = m_axisLine + 10;
        m_shortTickEnd = m_axisLine + 6;
    }
    // Pixels per unit follow the new length, but the range is not rounded again until the next
    // AdjustRange.
    if (m_span != 0)
        m_ppu = m_axisLength / m_span;
}

int TtlAxis::ValueToPixel(double value) const {
    // For example, with start 0 and ppu 10, value 2.5 gives 25 + 20 = 45. If the scaled offset is
    // exactly 2.5, ties to even give 2, so the pixel is 22.
    return ClampPixel(RoundHalfEven((value - m_start) * m_ppu)) + 20;
}

double TtlAxis::PixelToValue(int pixel) const {
    if (m_ppu == 0)
        return 0;
    return (pixel - 20) / m_ppu + m_start;
}

int TtlAxis::ExtentToPixels(double duration) const {
    // For example, duration 0.25 at ppu 10 gives 2.5, which is rounded up to 3 pixels.
    return ClampPixel(std::ceil(duration * m_ppu));
}

double TtlAxis::PixelsToExtent(double pixels) const {
    if (m_ppu == 0)
        return 0;
    return pixels / m_ppu;
}

bool TtlAxis::MarkerVisible(int marker) const {
    // Marker 1 shows in any state except Hidden; every other marker number needs Both.
    if (marker == 1)
        return m_markerState != TMarkerState::Hidden;
    return m_markerState == TMarkerState::Both;
}

QRect TtlAxis::MarkerRect(int marker) const {
    if (!MarkerVisible(marker))
        return {};
    // The line sits one pixel before the value's pixel and spans the surface with a 10-pixel
    // margin at each side.
    const int p = ValueToPixel(MarkerValue(marker)) - 1;
    if (m_horizontal)
        return QRect(p, 10, 1, m_surface.height() - 20);
    return QRect(10, p, m_surface.width() - 20, 1);
}

int TtlAxis::FontHeight() const {
    // Converts points to pixels at 96 per inch, rounding half up. For example, 9 points gives -12
    // and 10 points gives -13.
    return -int(std::floor(m_settings.Font.Size * 96.0 / 72.0 + 0.5));
}

int TtlAxis::WidestTickLabel() const {
    const TUnitSystem units = m_ctx.Units();
    // The cache is reused only while start, end, units and font all match. A Widest of -1 forces
    // the first measurement.
    if (m_reach.Widest < 0 || m_reach.Start != m_start || m_reach.End != m_end || m_reach.Units != units ||
        !(m_reach.Font == m_settings.Font)) {
        const QFontMetrics metrics(PaintFont());
        int widest = 0;
        // Only the labels at start, end and midpoint are measured, each with step 1.
        for (const double v : {m_start, m_end, (m_start + m_end) / 2})
            widest = std::max(widest, metrics.horizontalAdvance(ValueLabel(units, v, 1)));
        m_reach = {m_start, m_end, units, m_settings.Font, widest};
    }
    return m_reach.Widest;
}

int TtlAxis::TickLabelReach() const {
    if (!m_horizontal || m_settings.Style == TAxisStyle::DateBands ||
        m_position == TAxisPosition::None || m_span == 0)
        return 0;
    // 12 is the gap between the axis line and the start of the labels.
    return 12 + WidestTickLabel();
}

QRect TtlAxis::Band() const {
    if (m_position == TAxisPosition::None || m_surface.isEmpty())
        return {};
    // Below, h is the font height in pixels; FontHeight is negative for point sizes.
    const int h = -FontHeight();
    // The date bands lie on and above the line; otherwise the caption lies on the other side
    // of the line than the ticks and their labels.
    int before = h + 7;
    int after = h + 7;
    if (m_settings.Style != TAxisStyle::DateBands) {
        // On the tick side the band reaches at least 12 pixels, or 14 plus the widest label. For
        // example, with font height 13, widest label 40 and a top axis at 50: before = 20, after =
        // 54, giving a rect from y 30 with height 75. The extra 1 in the height covers the line
        // pixel itself.
        after = std::max(12, m_span == 0 ? 12 : 14 + WidestTickLabel());
        if (m_horizontal && m_position == TAxisPosition::Bottom)
            std::swap(before, after);
    }
    if (m_horizontal)
        return QRect(0, m_axisLine - before, m_surface.width(), before + after + 1);
    return QRect(m_axisLine - before, 0, before + after + 1, m_surface.height());
}

QFont TtlAxis::PaintFont() const {
    QFont font = m_settings.Font.ToQFont();
    // The pixel size is at least 1, so a zero or positive stored size still yields a usable font.
    font.setPixelSize(std::max(1, -FontHeight()));
    return font;
}

void TtlAxis::Paint(QPainter& painter) {
    if (!m_painting)
        return;
    // Nothing is drawn while the event list's selection flag is set, when the axis has no
    // position, or in the list display.
    if (m_ctx.Events().SelectionFlag() || m_position == TAxisPosition::None ||
        m_ctx.DisplayMode() == TDisplayMode::List)
        return;
    TPaintContext c;
    c.Units = m_ctx.Units();
    c.W = m_surface.width();
    c.H = m_surface.height();
    c.Font = PaintFont();
    c.Metrics = QFontMetrics(c.Font);
    c.FontColour = ToQColor(m_settings.Font.Color);
    c.Background = ToQColor(m_settings.LabelBackground);
    c.OpaqueLabels = !m_ctx.Graph().TransparentLabels();
    c.Gridlines = m_settings.Gridlines;
    c.H0 = FontHeight();
    // Save and restore keep the axis font from leaking into later painting on the same painter.
    painter.save();
    painter.setFont(c.Font);
    if (m_settings.Style == TAxisStyle::DateBands)
        PaintDateBands(painter, c);
    else
        PaintAxisLine(painter, c);
    PaintTicksAndLabels(painter, c);
    painter.restore();
}

void TtlAxis::PaintAxisLine(QPainter& painter, const TPaintContext& c) {
    // Lines along the axis at offset o across it, from `from` to `to` (excluded).
    auto line = [&](int o, int from, int to, const QColor& colour) {
        if (m_horizontal)
            PixelLine(painter, QPoint(from, m_axisLine + o), QPoint(to, m_axisLine + o), colour);
        else
            PixelLine(painter, QPoint(m_axisLine + o, from), QPoint(m_axisLine + o, to), colour);
    };
    switch (m_settings.Style) {
    case TAxisStyle::Black:
    case TAxisStyle::White:
        // Black and White draw five solid lines from offset −2 to 2, starting at pixel 19 and
        // running just past the axis end.
        for (int o = -2; o <= 2; ++o)
            line(o, 19, m_axisEndPixel + 2, m_settings.Style == TAxisStyle::Black ? kBlack : kWhite);
        break;
    case TAxisStyle::Metallic: {
        static const QColor* const colours[11] = {&kBlack, &kBlack,  &kGrey,  &kGrey,
                                                  &kGrey,  &kSilver, &kWhite, &kSilver,
                                                  &kGrey,  &kBlack,  &kBlack};
        // Each of the 11 metallic lines gets random ends, shifted by up to 9 pixels. The generator
        // is a member with a fixed seed, so its sequence repeats per instance but moves on with
        // each paint.
        std::uniform_int_distribution<int> ragged(0, 9);
        for (int o = -5; o <= 5; ++o) {
            const int r = ragged(m_random);
            line(o, 17 - r, m_axisEndPixel + r + 4, *colours[o + 5]);
        }
        break;
    }
    case TAxisStyle::DateBands:
        break;
    }
    (void)c;
}

void TtlAxis::PaintTicksAndLabels(QPainter& painter, const TPaintContext& c) {
    if (c.Units == usCalendarDates) {
        PaintCalendarTicks(painter, c);
        if (m_settings.Style != TAxisStyle::DateBands)
            PaintCaption(painter, c);
        return;
    }
    const int length = m_axisLength;
    if (length < 1)
        return;
    const double d = m_end - m_start;
    if (std::fabs(d) < kEps)
        return;
    const double ppu = length / d;
    if (!std::isfinite(ppu) || ppu <= 0)
        return;
    double step = 1.0 / MinorPerMajor(c.Units);
    // The step grows from one minor unit through 1, 5 and then powers of 10 until it spans 30
    // pixels. For example, with 10 minors per major and ppu 4: 0.4, 4 and 20 are too small, so 10
    // is chosen (40 pixels).
    if (step * ppu < 30) {
        step = 1;
        if (step * ppu < 30) {
            step = 5;
            if (step * ppu < 30) {
                step = 10;
                while (step * ppu < 30 && std::isfinite(step))
                    step *= 10;
            }
        }
    }
    auto tick = [&](double v) {
        const int p = ValueToPixel(v);
        PaintTick(painter, c, p, 2, false);
        PaintTickLabel(painter, c, p, step, v);
    };
    tick(m_start);
    const double q = (std::fabs(step) < kEps || step < 0) ? 1 : step;
    // m is the first multiple of the step at or after the start, within kEps. It is ticked only
    // when it lies at least 30 pixels past the start tick, so the two labels do not overlap.
    double m = q * std::floor(m_start / q);
    if (!(std::fabs(m_start - m) < kEps))
        m += q;
    if ((m - m_start) * ppu >= 30)
        tick(m);
    double v = m;
    double u = m;
    // Bounded by the axis length: every step is at least 30 pixels (and the count, should a
    // step vanish against the size of the values).
    if (!std::isfinite(step) || !std::isfinite(m))
        return;
    // For example, with range 0 to 100, ppu 4 and step 10, ticks fall at 0, 10, …, 90. The value
    // 100 is skipped in the loop because it is less than 30 pixels from the end, then ticked after
    // the loop because it equals the end.
    for (int steps = length / 30 + 2; steps > 0; --steps) {
        v += step;
        if (v >= m_end && std::fabs(v - m_end) >= kEps)
            break;
        u = v;
        if ((m_end - v) * ppu >= 30 && LabelRule(v))
            tick(v);
    }
    // The end is ticked only when the last step lands on it. An end that falls between steps gets
    // no tick.
    if (std::fabs(u - m_end) < kEps && LabelRule(u))
        tick(m_end);
    if (m_settings.Style != TAxisStyle::DateBands)
        PaintCaption(painter, c);
}

void TtlAxis::PaintCalendarTicks(QPainter& painter, const TPaintContext& c) {
    const double ppd = m_ppu;
    bool any = false;
    double lastValue = 0;
    auto tick = [&](double value, bool major) {
        const int p = ValueToPixel(value);
        // Only long ticks and the first tick of all carry a label; later short ticks stay
        // unlabelled.
        const bool labelled = major || !any;
        PaintTick(painter, c, p, major ? 2 : 1, !major);
        if (labelled)
            PaintTickLabel(painter, c, p, 1, value);
        any = true;
        lastValue = value;
    };
    const double start = m_start;
    const double end = m_end;
    const QDate first = ValueToDate(start);
    if (first.isValid() && start <= end) {
        if (ppd > 30) {
            // Week runs: short ticks on the days up to Saturday, a long one on Sunday. No tick
            // goes beyond the end of the range.
            double d = start;
            while (d <= end) {
                // dayOfWeek returns 1–7 for Monday–Sunday, so % 7 maps Sunday to 0. For example,
                // starting on a Wednesday (3) gives short ticks on Thursday, Friday and Saturday,
                // then a long tick on Sunday. The start day itself is not ticked.
                const int weekday = ValueToDate(d).dayOfWeek() % 7; // Sunday 0
                for (int k = weekday; k < 6; ++k) {
                    d += 1;
                    if (d > end)
                        break;
                    tick(d, false);
                }
                if (d > end)
                    break;
                d += 1;
                if (d > end)
                    break;
                tick(d, true);
            }
        } else if (ppd > 0.0008) {
            // The runs to the end: the days after the start up to the first day at or after
            // the end, ticked on the first of a month or on 1 January of some years. The tick
            // dates are reached directly instead of stepping through every day.
            const qint64 lastDay = qint64(std::ceil(end - start - 1e-9));
            const QDate last = first.addDays(std::max<qint64>(lastDay, 1));
            int every = 0;
            int majorEvery = 0;
            // Above 1 pixel per day each month is ticked, with long ticks on January. Below that,
            // every Nth year is ticked and every majorEvery-th year gets a long tick. Below 0.0008
            // pixels per day no ticks are made.
            if (ppd > 1) {
                every = 0; // months
            } else if (ppd > 0.08) {
                every = 1, majorEvery = 10;
            } else if (ppd > 0.008) {
                every = 5, majorEvery = 25;
            } else if (ppd > 0.004) {
                every = 10, majorEvery = 100;
            } else {
                every = 100, majorEvery = 1000;
            }
            // Tick values are offset from start by whole days, so a fractional start carries into
            // every tick.
            auto valueOf = [&](const QDate& date) { return start + double(first.daysTo(date)); };
            if (every == 0) {
                QDate t = QDate(first.year(), first.month(), 1).addMonths(1);
                for (; t.isValid() && t <= last; t = t.addMonths(1))
                    tick(valueOf(t), t.month() == 1);
            } else {
                int year = first.year() + 1;
                // Rounds the year up to a multiple of `every`, correct for negative years too. For
                // example, with first year 2003 and every 5: year 2004 has remainder 4, so it
                // becomes 2005. Long ticks then fall on 2025 and 2050.
                const int rem = ((year % every) + every) % every;
                if (rem != 0)
                    year += every - rem;
                for (;; year += every) {
                    if (year <= 0)
                        continue; // no date number lies before year 1
                    const QDate t(year, 1, 1);
                    if (!t.isValid() || t > last)
                        break;
                    if (t <= first)
                        continue;
                    tick(valueOf(t), year % majorEvery == 0);
                }
            }
        }
    }
    // The last tick is drawn again as a long, labelled tick. If no tick was made, the start and
    // end get one each.
    if (any) {
        const int p = ValueToPixel(lastValue);
        PaintTick(painter, c, p, 2, false);
        PaintTickLabel(painter, c, p, 1, lastValue);
    } else {
        for (double v : {start, end}) {
            const int p = ValueToPixel(v);
            PaintTick(painter, c, p, 2, false);
            PaintTickLabel(painter, c, p, 1, v);
        }
    }
}

void TtlAxis::PaintTick(QPainter& painter, const TPaintContext& c, int p, int halfWidth,
                        bool isShort) {
    // Horizontal gridlines run from the axis line away from the ticks at Top and Bottom, otherwise
    // across the full height. Vertical ones start at the line only for Left. All keep a 10-pixel
    // margin.
    if (c.Gridlines) {
        if (m_horizontal)
            DottedLine(painter, QPoint(p, m_position == TAxisPosition::Top ? m_axisLine : 10),
                       QPoint(p, m_position == TAxisPosition::Bottom ? m_axisLine : c.H - 10),
                       kSilver);
        else
            DottedLine(painter, QPoint(m_position == TAxisPosition::Left ? m_axisLine : 10, p),
                       QPoint(c.W - 10, p), kSilver);
    }
    const int e = isShort ? m_shortTickEnd : m_longTickEnd;
    switch (m_settings.Style) {
    case TAxisStyle::Black:
    case TAxisStyle::White: {
        const QColor& colour = m_settings.Style == TAxisStyle::Black ? kBlack : kWhite;
        for (int o = -1; o <= 1; ++o) {
            if (m_horizontal)
                PixelLine(painter, QPoint(p + o, m_axisLine), QPoint(p + o, e), colour);
            else
                PixelLine(painter, QPoint(m_axisLine, p + o), QPoint(e, p + o), colour);
        }
        break;
    }
    case TAxisStyle::Metallic: {
        static const QColor* const colours[5] = {&kBlack, &kGrey, &kSilver, &kWhite, &kBlack};
        // A bevelled tick centred on its pixel: line i is |i| shorter at both ends. A tick of
        // a horizontal axis at the bottom points up, so its ends move the other way.
        const int dir = e >= m_axisLine ? 1 : -1;
        for (int i = -halfWidth; i <= halfWidth; ++i) {
            const QColor& colour = *colours[i + halfWidth];
            const int a = std::abs(i);
            if (m_horizontal)
                PixelLine(painter, QPoint(p + i, m_axisLine + dir * a), QPoint(p + i, e - dir * a),
                          colour);
            else
                PixelLine(painter, QPoint(m_axisLine + a, p + i), QPoint(e - a, p + i), colour);
        }
        break;
    }
    case TAxisStyle::DateBands:
        break;
    }
}

void TtlAxis::PaintTickLabel(QPainter& painter, const TPaintContext& c, int p, double step,
                             double value) {
    if (m_settings.Style == TAxisStyle::DateBands)
        return;
    const QString text = ValueLabel(c.Units, value, step);
    // H0 is negative, so half is too; for example, H0 −13 gives −6 (ties to even). The label is
    // shifted across its tick by that amount.
    const int half = int(RoundHalfEven(c.H0 * 0.5));
    const QColor* background = c.OpaqueLabels ? &c.Background : nullptr;
    if (!m_horizontal)
        DrawTextCell(painter, c.Metrics, QPoint(m_axisLine + 12, p + half), 0, text, c.FontColour,
                     background);
    else if (m_position == TAxisPosition::Bottom)
        DrawTextCell(painter, c.Metrics, QPoint(p + half, m_axisLine - 12), 900, text, c.FontColour,
                     background);
    else
        DrawTextCell(painter, c.Metrics, QPoint(p - half, m_axisLine + 12), 2700, text,
                     c.FontColour, background);
}

void TtlAxis::PaintCaption(QPainter& painter, const TPaintContext& c) {
    const QString& text = m_settings.Caption;
    if (text.isEmpty())
        return;
    // The caption sits at the caption fraction of the axis length, less 30. For example, length
    // 1000 at 0.25 gives 220.
    const int along = int(RoundHalfEven(m_axisLength * double(m_captionFraction))) - 30;
    const QColor* background = c.OpaqueLabels ? &c.Background : nullptr;
    if (m_horizontal) {
        const int y = m_position == TAxisPosition::Bottom ? m_axisLine - 5 : m_axisLine - 5 + c.H0;
        DrawTextCell(painter, c.Metrics, QPoint(along, y), 0, text, c.FontColour, background);
    } else {
        DrawTextCell(painter, c.Metrics, QPoint(m_axisLine - 5, along), 2700, text, c.FontColour,
                     background);
    }
}

void TtlAxis::PaintDateBands(QPainter& painter, const TPaintContext& c) {
    const double s = std::min(m_start, m_end);
    const double e = std::max(m_start, m_end);
    // Pixels per day use the whole days of the range, at least 1.
    const double ppd = m_axisLength / std::max(1.0, std::trunc(e - s));
    int level = -1;
    for (int i = 0; i < CalendarLabelLevelCount; ++i) {
        // Picks the first level whose sample label, spread over its period with 20% room, fits the
        // pixels per day. If none fits, no bands are drawn.
        if (CalendarLabelSampleWidth(i, c.Font) / double(CalendarPeriodDays(i)) * 1.2 <= ppd) {
            level = i;
            break;
        }
    }
    if (level < 0)
        return;
    const int h = std::abs(c.H0);
    PaintBandRow(painter, c, level, 0, s, e, ppd);
    // Levels 1–2 and 4–6 get a second row, of level 3 or 7, one row height (h + 5) above the
    // first.
    if (level == 1 || level == 2)
        PaintBandRow(painter, c, 3, -(h + 5), s, e, ppd);
    else if (level >= 4 && level <= 6)
        PaintBandRow(painter, c, 7, -(h + 5), s, e, ppd);
}

void TtlAxis::PaintBandRow(QPainter& painter, const TPaintContext& c, int level, int offset,
                           double s, double e, double ppd) {
    const int h = std::abs(c.H0);
    double b = CalendarPeriodStart(level, s);
    // b is the start of the period containing s, so p0 may lie before pixel 20 and the first box
    // can begin off the axis.
    double p0 = 20 - (s - b) * ppd;
    const double lastWhole = std::trunc(e);
    const int limit = (m_horizontal ? c.W : c.H) - 10;
    while (lastWhole >= b) {
        const double n = CalendarPeriodNext(level, b);
        if (!(n > b))
            break; // a period that does not advance (outside the calendar) ends the row
        const double p1 = (n - b) * ppd + p0;
        const int x1 = ClampPixel(RoundHalfEven(p0));
        const int x2 = ClampPixel(RoundHalfEven(p1));
        // lo and hi clip the box to the drawable part between 10 and size − 10, and that part is
        // used to centre the label.
        const int lo = std::max(x1, 10);
        const int hi = std::min(x2, limit);
        const int across = m_axisLine + offset;
        if (m_horizontal)
            OutlineRect(painter, QRect(QPoint(x1, across), QPoint(x2, across + h + 5)),
                        c.FontColour);
        else
            OutlineRect(painter, QRect(QPoint(across, x1), QPoint(across + h + 5, x2)),
                        c.FontColour);
        const QString text = CalendarLabelText(level, b);
        const int w = c.Metrics.horizontalAdvance(text);
        const double span = CalendarPeriodDays(level) * ppd;
        if (m_horizontal) {
            // A label that fits the visible part is centred in it. Otherwise it is centred on the
            // full period width from p0 and may run off the surface.
            const int x = w < hi - lo ? lo + int(RoundHalfEven((hi - lo - w) / 2.0))
                                      : int(RoundHalfEven((span - w) / 2.0 + p0));
            DrawTextCell(painter, c.Metrics, QPoint(x, across + 2), 0, text, c.FontColour, nullptr);
        } else {
            // The vertical row adds the label width instead of subtracting it, so the anchor sits
            // at the far end of the rotated text.
            const int y = w < hi - lo ? lo + int(RoundHalfEven((hi - lo + w) / 2.0))
                                      : int(RoundHalfEven((span + w) / 2.0 + p0));
            DrawTextCell(painter, c.Metrics, QPoint(across + 2, y), 900, text, c.FontColour,
                         nullptr);
        }
        b = n;
        p0 = p1;
    }
}

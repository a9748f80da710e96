// SPDX-License-Identifier: GPL-3.0-or-later
// Label widths from the per-font tables: equal to the shaped width of the whole text for ordinary
// text, shaped whole for what the tables cannot measure, and the labels of a generated timeline
// laid out with exactly the widths the font gives.
#include "DisplayFixture.h"
#include "display/TtlTextWidths.h"

#include <QRandomGenerator>

namespace {
QFont Font(const QString& family, int points, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPointSize(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

std::vector<QFont> Fonts() {
    return {Font("Arial", 10),          Font("Arial", 8, true),   Font("Arial", 24, false, true),
            Font("DejaVu Sans", 11),    Font("Times New Roman", 13), Font("Courier New", 9),
            Font("DejaVu Serif", 17, true, true)};
}

// Names as people write them: letters with and without accents, digits, punctuation, spaces, and
// the pairs fonts kern or join ("AV", "To", "fi", "ffl"); one in eight Greek or Cyrillic.
QString GeneratedName(QRandomGenerator& rng) {
    static const QString greek = QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΩάέ ,.;-");
    static const QString cyrillic = QStringLiteral("абвгдежзийклмнопрстуфхцчшщыэюяАБВГДЯё ,.-");
    if (rng.bounded(8) == 0) { // a name in one other script
        const QString& letters = rng.bounded(2) ? greek : cyrillic;
        QString name;
        for (int i = 1 + int(rng.bounded(30)); i > 0; --i)
            name += letters[rng.bounded(int(letters.size()))];
        return name;
    }
    static const QString alphabet = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789     .,;:-'\"()!?&/"
        "éèàüößçñøåÆŒœ–—‘’“”…€");
    static const QString pieces[] = {"AV", "To", "fi", "ffl", "Wa", "Ty", "LT", "r.", "ff"};
    QString name;
    const int length = 1 + int(rng.bounded(40));
    while (name.size() < length) {
        if (rng.bounded(6) == 0)
            name += pieces[rng.bounded(int(std::size(pieces)))];
        else
            name += alphabet[rng.bounded(int(alphabet.size()))];
    }
    return name;
}
} // namespace

TEST(TextWidthsTest, MeasuresAsTheFontShapesAndShapesWhatTheTablesCannotMeasure) {
    struct TCase {
        QString Text;
        bool Tabled; // measured from the tables, not shaped whole
    };
    const TCase cases[] = {
        {"", true},
        {"Event number 12345", true},
        {"AVAST Wave To Tyre", true},
        {"Überfahrt à Genève – “quoted” …", true},
        {"Ωμέγα and Москва", false},         // three scripts
        {"   leading and trailing   ", true},
        {"Καλημέρα, κόσμε! 2024", true},
        {"Съешь же ещё этих булок.", true},
        {"Alpha α Test", false},             // no kerning across the change of script
        {"Tab\there", false},                 // a control
        {"soft\u00ADhyphen", false},          // shown or not by the line's break
        {"e\u0301clair", false},              // a combining mark
        {"\u0645\u0631\u062D\u0628\u0627", false}, // Arabic: joined and right to left
        {"\u0928\u092E\u0938\u094D\u0924\u0947", false}, // Devanagari: reordered clusters
        {"mixed \u05E9\u05DC\u05D5\u05DD text", false},  // Hebrew inside Latin
        {"\u4E2D\u6587", false},
        {QString(600, QLatin1Char('w')), false}, // longer than the tables answer for
    };
    for (const QFont& font : Fonts()) {
        TtlTextWidths widths(font);
        const QFontMetrics metrics(font);
        for (const TCase& c : cases) {
            SCOPED_TRACE(QString(font.key() + " | " + c.Text.left(40)).toStdString());
            EXPECT_EQ(widths.Width(c.Text), metrics.horizontalAdvance(c.Text));
            if (!c.Tabled) {
                EXPECT_FALSE(widths.TableWidth(c.Text).has_value());
            } else if (!c.Text.contains(QLatin1Char('f'))) { // a font may join "fi" into one glyph
                EXPECT_TRUE(widths.TableWidth(c.Text).has_value());
            }
        }
    }
}

TEST(TextWidthsTest, GeneratedNamesMeasureExactlyInEveryFont) {
    for (const QFont& font : Fonts()) {
        TtlTextWidths widths(font);
        const QFontMetrics metrics(font);
        QRandomGenerator rng(7);
        int tabled = 0;
        for (int i = 0; i < 1500; ++i) {
            const QString name = GeneratedName(rng);
            ASSERT_EQ(widths.Width(name), metrics.horizontalAdvance(name))
                << font.key().toStdString() << " | " << name.toStdString();
            tabled += widths.TableWidth(name).has_value();
        }
        // Most ordinary names never need the whole shaping (those with "fi" or "ff" may).
        EXPECT_GT(tabled, 600) << font.key().toStdString();
    }
}

TEST(TextWidthsTest, TablesAreSharedPerFont) {
    const QFont a = Font("Arial", 10);
    EXPECT_EQ(TtlTextWidths::For(a), TtlTextWidths::For(QFont(a)));
    EXPECT_NE(TtlTextWidths::For(a), TtlTextWidths::For(Font("Arial", 10, true)));
}

class LabelWidthsTest : public DisplayFixture {};

// Placement reads only the label sizes: the same sizes as the shaped texts give mean the same
// bays, positions and hidden labels.
TEST_F(LabelWidthsTest, EveryLabelTakesTheWidthOfItsShapedText) {
    const int red = AddGroup("Big", {}, "Font=Times New Roman,14pt,Bold,clBlack");
    QRandomGenerator rng(11);
    for (int i = 0; i < 300; ++i) {
        TEventRow row;
        row.Name = GeneratedName(rng);
        if (i % 17 == 0)
            row.Name += QStringLiteral("\n\u0645\u0631\u062D\u0628\u0627 second line");
        row.Start = 1000 + rng.bounded(3000);
        if (i % 3)
            row.End = row.Start + rng.bounded(200);
        row.Group = i % 5 == 0 ? red : 0;
        Add(row);
    }
    tl.Events().SetMaxEvents(1000);
    tl.Graph().SetHideOverlappingLabels(true);
    Show();
    ASSERT_EQ(tl.Events().Count(), 300);
    for (const auto& event : tl.Events().Items()) {
        const TtlBarLabel& label = event->Label();
        const QFontMetrics metrics(label.Font().ToQFont());
        int widest = 0;
        for (const QString& line : label.Text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        ASSERT_EQ(label.TextSize().width(), widest) << label.Text().toStdString();
    }
}

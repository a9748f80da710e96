// SPDX-License-Identifier: GPL-3.0-or-later
// How a view presents the timeline besides the events it selects: the title and the
// introduction text box over the drawing, with their texts, places and sizes in surface pixels,
// visibility, and the title's font and background colour as texts. The defaults are what a
// view that stores none of them shows, and what a new view starts from.
#pragma once

#include <QString>

struct TViewDecorations {
    static constexpr int DefaultTitleLeft = 100, DefaultTitleTop = 50;
    static constexpr int DefaultTextBoxLeft = 50, DefaultTextBoxTop = 50;
    static constexpr int DefaultTextBoxWidth = 230, DefaultTextBoxHeight = 140;

    QString Title;
    bool TitleVisible = false;
    int TitleLeft = DefaultTitleLeft, TitleTop = DefaultTitleTop;
    QString TitleFont;   // font text; empty keeps the title's font
    QString TitleColour; // colour text; empty keeps the title's colour
    QString TextBox;
    bool TextBoxVisible = false;
    int TextBoxLeft = DefaultTextBoxLeft, TextBoxTop = DefaultTextBoxTop;
    int TextBoxWidth = DefaultTextBoxWidth, TextBoxHeight = DefaultTextBoxHeight;

    bool operator==(const TViewDecorations&) const = default;
};

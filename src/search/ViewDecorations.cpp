// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ViewDecorations.h"

// Copies every one of the twelve decoration fields one to one. ToRequest does the reverse, so a
// round trip gives back an equal value under operator==.
TViewDecorations TViewDecorations::FromRequest(const TSearchRequest& r) {
    TViewDecorations d;
    d.Title = r.Title;
    d.TitleVisible = r.TitleVisible;
    d.TitleLeft = r.TitleLeft;
    d.TitleTop = r.TitleTop;
    d.TitleFont = r.TitleFont;
    d.TitleColour = r.TitleColour;
    d.TextBox = r.TextBox;
    d.TextBoxVisible = r.TextBoxVisible;
    d.TextBoxLeft = r.TextBoxLeft;
    d.TextBoxTop = r.TextBoxTop;
    d.TextBoxWidth = r.TextBoxWidth;
    d.TextBoxHeight = r.TextBoxHeight;
    return d;
}

// Writes each field into the request, replacing whatever decoration values it held before.
void TViewDecorations::ToRequest(TSearchRequest& r) const {
    r.Title = Title;
    r.TitleVisible = TitleVisible;
    r.TitleLeft = TitleLeft;
    r.TitleTop = TitleTop;
    r.TitleFont = TitleFont;
    r.TitleColour = TitleColour;
    r.TextBox = TextBox;
    r.TextBoxVisible = TextBoxVisible;
    r.TextBoxLeft = TextBoxLeft;
    r.TextBoxTop = TextBoxTop;
    r.TextBoxWidth = TextBoxWidth;
    r.TextBoxHeight = TextBoxHeight;
}

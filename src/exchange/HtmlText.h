// SPDX-License-Identifier: GPL-3.0-or-later
// HTML as plain text, for descriptions that other programs write as HTML: tags dropped,
// paragraphs, line breaks, list items and headings end a line, runs of blanks become one blank,
// character references (named, decimal and hexadecimal) decoded. Linear in the text's length.
#pragma once

#include <QString>

QString HtmlToPlainText(const QString& html);

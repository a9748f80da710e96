// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TLinksList.h"

#include <gtest/gtest.h>

namespace {
// Loads the text into a fresh list, so each case starts with no links.
std::vector<TLink> Read(const QString& text) {
    TLinksList list;
    list.LoadFromText(text);
    return list.Links();
}
} // namespace

// Each line splits at its first "::" into name and target, and a line without "::" is a name with
// an empty target. LF, CR, CRLF and LFCR all end a line, and empty lines are skipped.
TEST(LinksListTest, ReadsEveryLineEnding) {
    const std::vector<TLink> ab{{"A", "P"}, {"B", "Q"}};
    const struct {
        const char* text;
        std::vector<TLink> links;
    } cases[] = {
        {"A::P\n\rB::Q\n\r", ab},
        {"A::P\r\nB::Q\r\n", ab},
        {"A::P\rB::Q", ab},
        {"\n\n\r\rA::P\nB::Q", ab},
        {"Home", {{"Home", ""}}},
        {"A::B::C\n\r", {{"A", "B::C"}}},
        {"::x", {{"", "x"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(QString::fromUtf8(c.text)), c.links) << c.text;
}

TEST(LinksListTest, WritesLfCrAfterEveryLineAndReadsBack) {
    TLinksList list;
    // An empty list saves as an empty string.
    EXPECT_EQ(list.SaveToText(), QString());
    list.Add() = {"A", "B::C"};
    list.Add() = {"Zürich", "http://example.org/ü"};
    const QString text = list.SaveToText();
    // Each link is written as name::target followed by LF then CR, and reading that text back
    // gives the same links.
    EXPECT_EQ(text, QString::fromUtf8("A::B::C\n\rZürich::http://example.org/ü\n\r"));
    EXPECT_EQ(Read(text), list.Links());
}

TEST(LinksListTest, ItemAndDeleteIgnoreIndexesOutsideTheList) {
    TLinksList list;
    list.LoadFromText("a::1\nb::2\nc::3");
    // Indexes below zero or at Count give null, and Delete with such indexes does nothing.
    EXPECT_EQ(list.Item(-1), nullptr);
    EXPECT_EQ(list.Item(3), nullptr);
    list.Delete(3);
    list.Delete(-1);
    list.Delete(1);
    ASSERT_EQ(list.Count(), 2);
    // Deleting index 1 removed b, so c moved down to index 1.
    EXPECT_EQ(list.Item(1)->Name, "c");
}

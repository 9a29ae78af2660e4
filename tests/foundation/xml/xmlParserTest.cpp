/*
 * Writes small pages to a file, lets the parser search it for a P tag and compares what the tag
 * holds. ScanPage does this for one page with a new parser, and Describe turns the resulting tree
 * into one line of text. The last test keeps a single parser, since there the position between
 * searches is what counts.
 */
#include "foundation/xml/xmlParser.h"

#include "foundation/xml/xmlTag.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// Uses the same path on each call, so only the page saved last can be relied on.
std::string Save(const std::string& text) {
    std::string path = HomePath("tags");
    WriteFile(path, text);
    return path;
}

xmlTag ScanPage(const std::string& text) {
    xmlTag tag;
    EXPECT_TRUE(xmlParser(Save(text).c_str()).FindTag("P", tag));
    return tag;
}

// Gives name(text location:child ...), where the location is how much of the parent's own text
// comes before the child. In a<BR/>b<B>, BR stands at 1 and B at 2.
std::string Describe(const xmlTag& tag) {
    std::string text = std::string(tag.Name()) + "(" + tag.Contents().String();
    for (const xmlTag* child : tag.Children())
        text += " " + std::to_string(child->ParentLocation()) + ":" + Describe(*child);
    return text + ")";
}

} // namespace

TEST(xmlParser, CollectsTextAndNestedTags) {
    // Names heed case, so the lower-case p is passed over. Line breaks vanish without leaving a
    // blank, hence "onetwo". An end tag closes the open tag whatever its name, and so does the end
    // of the file.
    const std::pair<const char*, const char*> cases[] = {
        {"<?xml version='1.0'?>\n<!><p>1 < 2</p><P>x</P>", "P(x)"},
        {"<P>\n\t one\n\ntwo\n three  </P>", "P(onetwo three)"},
        {"<P>a<BR/>b<B x=1>c<I>d</I></B>e</P>", "P(abe 1:BR() 2:B(c 1:I(d)))"},
        {"<P>a</Q>b</P>", "P(a)"},
        {"<P>never ends", "P(never ends)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Describe(ScanPage(text)), expected);
}

TEST(xmlParser, ReadsAttributes) {
    // A repeated name keeps both values, told apart by index. A value without quotes runs on over
    // blanks up to the end of the tag.
    const xmlTag tag = ScanPage("<P A=1 A='x y' E=\"\" URL=\"?q=1\" VIEW=Main Window></P>");
    EXPECT_STREQ(tag.Modifiers().FindString("A", 0), "1");
    EXPECT_STREQ(tag.Modifiers().FindString("A", 1), "x y");
    EXPECT_STREQ(tag.Modifiers().FindString("E"), "");
    EXPECT_STREQ(tag.Modifiers().FindString("URL"), "?q=1");
    EXPECT_STREQ(tag.Modifiers().FindString("VIEW"), "Main Window");
}

TEST(xmlParser, TakesLongNamesAndDeepNesting) {
    const std::string name(5000, 'n');
    const xmlTag tag = ScanPage("<P " + name + "=" + name + "><" + name + "/></P>");
    EXPECT_STREQ(tag.Modifiers().FindString(name.c_str()), name.c_str());
    EXPECT_STREQ(tag.Children().Head()->Item()->Name(), name.c_str());

    std::string deep;
    for (int level = 0; level < 100000; ++level)
        deep += "<P>";
    // Reading the tree and destroying it must both cope with 100000 levels; one call per level
    // could exhaust the stack.
    EXPECT_EQ(ScanPage(deep).Children().Size(), 1);
}

TEST(xmlParser, SearchesOnwardUntilRewound) {
    xmlParser parser(Save("<P>1</P><P>2</P>").c_str());
    xmlTag tag;
    // The same tag is filled twice, so the second search must replace its contents: "2", not "12".
    EXPECT_TRUE(parser.FindTag("P", tag) && parser.FindTag("P", tag));
    EXPECT_STREQ(tag.Contents(), "2");
    EXPECT_FALSE(parser.FindTag("P", tag));
    parser.Rewind();
    EXPECT_TRUE(parser.FindTag("P", tag));
    EXPECT_STREQ(tag.Contents(), "1");

    EXPECT_FALSE(parser.Open(HomePath("missing").c_str()));
    // After a failed Open there is nothing to search; the page opened before must not be found
    // again.
    EXPECT_FALSE(parser.FindTag("P", tag));
}

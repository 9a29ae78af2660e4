/*
 * Feeds short texts to an XML document and compares the verdict, the tree written back, the text
 * of elements or the error detail with fixed strings. Text goes in through Parse and comes out
 * through Written or TextOf, so a case is mostly one row of a table. Some tests reuse one document
 * over all rows, which also shows that a parse leaves nothing behind for the next, while others
 * take a new one per row. The later tests build, change, copy and scramble trees.
 */
#include "foundation/xml/xmlDocument.h"

#include "foundation/text/LibDataParser.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Takes a new parser for each text, so no reading position carries over, and hands back the
// document's own verdict.
bool Parse(xmlDocument& document, const std::string& text) {
    LibDataParser parser;
    parser.SetTo(text.c_str());
    return document.Parse(parser);
}

// Leaves the declaration out by default, so expected strings hold just the nodes; pass 0 to see it
// too. The options are set on the document itself and stay there after the call.
std::string Written(xmlDocument& document, int32 options = xmlDocument::kOmitDeclaration) {
    LibString text;
    document.SetWriteOptions(options);
    document.WriteTo(text);
    return text.String();
}

// Accepts null, so the result of a failed lookup can be passed straight in. It then gives
// "(none)", which keeps a missing element apart from one with empty text.
std::string TextOf(const xmlElement* element) {
    LibString text("(none)");
    if (element)
        element->GetText(text);
    return text.String();
}

} // namespace

TEST(xmlDocument, WritesBackWhatItRead) {
    // Text between tags is trimmed and dropped if blank, and elements still open at the end are
    // closed. An attribute without a value is lost, and a value holding a double quote is written
    // in single quotes. The first > ends a tag even inside a quoted value, so b='x>y' leaves "x"
    // as the value and y'> as text. What stands before the declaration is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<A>\n <B /> x <!-- c --></A >", "<A><B/>x<!-- c --></A>"},
        {"<A>open ", "<A>open </A>"},
        {"<A b = ' x 'c='\"' d></A>", "<A b=\"x\" c='\"'></A>"},
        {"<a b='x>y'>z</a>", "<a b=\"x\">y'>z</a>"},
        {"<a b='x/>", "<a b=\"x\"/>"},
        {"<![CDATA[a]]>]]>b]]>", "<![CDATA[a]]>]]>b]]>"},
        {"<![CDATA[]]>]]>]]>", "<![CDATA[]]>]]>]]>"},
        {"<!DOCTYPE x SYSTEM 'x.dtd'>", "<!DOCTYPE x SYSTEM 'x.dtd'>"},
        {"<!ENTITY % p 'x'>", "<!ENTITY % p 'x'>"},
        {"junk<?XML version='1.0'?>\n<A/>\n", "<A/>\n"},
    };
    // Shared by all rows: if Parse did not drop the old tree, the nodes of one row would turn up
    // in the output of the next.
    xmlDocument document;
    for (const auto& [text, written] : cases) {
        EXPECT_TRUE(Parse(document, text)) << text;
        EXPECT_EQ(Written(document), written);
    }
}

TEST(xmlDocument, RefusesBrokenText) {
    // An element left open is accepted in itself, as "<A>open " shows above, so it is the depth of
    // 100000 levels that must be refused. Reading with one call per level and no limit would
    // exhaust the stack.
    std::string deep;
    for (int level = 0; level < 100000; ++level)
        deep += "<A>";
    // The next three texts are well formed and are refused for their size: 2000 attributes in a
    // tag, 2000 entities, and an entity value of 2000 characters. The names are numbered so that
    // none counts as a repeat of another.
    std::string wide = "<A ";
    std::string manyEntities;
    for (int count = 0; count < 2000; ++count) {
        wide += "a" + std::to_string(count) + "='' ";
        manyEntities += "<!ENTITY e" + std::to_string(count) + " 'x'>";
    }
    const std::string longEntity = "<!ENTITY e '" + std::string(2000, 'x') + "'>";
    wide += "/>";
    for (const char* text :
         {"<B/><A>x</a>", "<A b=1>", "<A b=>", "<A", "<>", "<A><?pi a='1'?></A>", "<!-- x", "<!-->",
          "<![CDATA[a]]>]]>b", "<!ENTITY amp 'x'>", "<!ENTITY e x y>", "<!ENTITY e 'x>",
          "<?xml version='1,0'?><A/>", "<?xml encoding='8859-1'?><A/>", deep.c_str(), wide.c_str(),
          manyEntities.c_str(), longEntity.c_str()}) {
        xmlDocument document;
        EXPECT_FALSE(Parse(document, text)) << LibString(text).Extract(0, 40);
        // A refused text leaves an empty document with the default declaration, even where nodes
        // such as <B/> were complete before the error.
        EXPECT_EQ(Written(document, 0), "<?xml version=\"1.0\" standalone=\"yes\"?>");
    }
}

TEST(xmlDocument, ClosesAnElementOnlyByItsOwnEndTag) {
    // After the name, an end tag may hold white space, a quoted attribute or a slash, but no
    // unquoted value. A blank before the name or a missing name refuses the text, and so does an
    // end tag that comes before that of an inner element.
    const std::pair<const char*, bool> cases[] = {
        {"<A>x</A\n>", true}, {"<A>x</A a='1'>", true},   {"<A>x</A a=1>", false},
        {"<A>x</ A>", false}, {"<A><B>x</A></B>", false}, {"<A>x</A/>", true},
        {"<A>x</>", false},
    };
    for (const auto& [text, closes] : cases) {
        xmlDocument document;
        EXPECT_EQ(Parse(document, text), closes) << text;
    }

    xmlDocument document;
    ASSERT_TRUE(Parse(document, "<A>\n <B>x</B>\n</A>"));
    LibParsePoint end;
    document.GetElement("A.B")->GetEnding(end);
    EXPECT_EQ(std::tuple(end.Index(), end.LineNumber(), end.LineIndex()), std::tuple(13, 2, 10));
    document.GetElement("A")->GetEnding(end);
    EXPECT_EQ(std::tuple(end.Index(), end.LineNumber(), end.LineIndex()), std::tuple(18, 3, 5));
}

// With a declaration in front, the nodes finished before the error stay, unlike in
// RefusesBrokenText, where <B/> is lost. The refused version 2 is not kept: 1.0 is written.
TEST(xmlDocument, KeepsEarlierNodesOfADeclaredTextThatFails) {
    xmlDocument document;
    for (const char* text : {"<?xml version='2'?><A/><B>x</b>", "<?xml version='2'?><A/></>"}) {
        EXPECT_FALSE(Parse(document, text));
        EXPECT_EQ(Written(document, 0), "<?xml version=\"1.0\" standalone=\"yes\"?><A/>") << text;
    }
}

TEST(xmlDocument, FollowsItsParseOptions) {
    // Verdict and detail are separate columns because a text can be refused with an empty detail,
    // as standalone='Yes' is here. The last row accepts a new declaration of amp, which a document
    // with its default options refuses.
    const std::tuple<int32, const char*, bool, const char*> cases[] = {
        {0, "<A/>", false, "Can't find beginning-of-XML tag (<?xml)."},
        {1, "<A/>", false, "Can't find beginning-of-XML tag (<?xml) regardless of case."},
        {17, "<?xml ?>", false, "Can't find the end of the end of the beginning-of-XML tag (?>)."},
        {16, "<?xml standalone='Yes'?>\n", false, ""},
        {1, "<?xml Standalone='Yes'?>\n", true, ""},
        {18, "<!ENTITY amp 'x'>", true, ""},
    };
    xmlDocument document;
    for (const auto& [options, text, accepted, expectedDetail] : cases) {
        document.SetParseOptions(options);
        EXPECT_EQ(Parse(document, text), accepted) << text;
        LibString message;
        LibString detail;
        LibParsePoint point;
        // One point serves for both positions, since neither is looked at here.
        document.GetParsingErrorInformation(message, point, point, &detail);
        EXPECT_STREQ(detail, expectedDetail);
    }
}

TEST(xmlDocument, SaysWhyAPieceCannotBeRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"<!ENTITY co>", "Ill-formed ENTITY"},
        {"<!ENTITY co x>", "Ill-formed entity value. Not enough room for two quotes"},
        {"<!ENTITY co xyz>",
         "First character of entity value is not a quote or single quote (see Rule 9)."},
        {"<!ENTITY co 'xyz>", "Can't find closing single quote."},
        {"<A><!ENTITY co \"xyz></A>", "Can't find closing double quote."},
        {"<![C>", "Giving up on funky CData section"},
        {"<A><![CDATA[a]]>]]>b</A>", "We ran out of room!"},
    };
    xmlDocument document;
    // Without this option the bare texts could be refused for want of a declaration, and the
    // detail would not be about the piece under test.
    document.SetParseOptions(xmlDocument::kDeclarationOptional);
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(Parse(document, text)) << text;
        LibString message;
        LibString detail;
        LibParsePoint point;
        document.GetParsingErrorInformation(message, point, point, &detail);
        EXPECT_STREQ(detail, reason) << text;
    }
    // A later text that is read is not blamed for the last one.
    EXPECT_TRUE(Parse(document, "<A/>"));
    LibString message;
    LibString detail;
    LibParsePoint point;
    document.GetParsingErrorInformation(message, point, point, &detail);
    EXPECT_STREQ(detail, "");
}

TEST(xmlDocument, ResolvesReferencesOnlyWhenAllAreKnown) {
    // The first declaration of a name wins. A reference is resolved once, so &amp;lt; gives &lt;
    // and not <. Code 0 and codes too large for a character become U+FFFD. One unknown name, a
    // lone & or a capital X in &#X41; leaves the whole text as it stands, even a known &amp;
    // beside it. Comments, inner elements and CDATA add their text too, and references inside
    // CDATA stay unresolved.
    const std::pair<const char*, const char*> cases[] = {
        {"<!ENTITY co 'Company'><!ENTITY co 'Other'><A>&co;</A>", "Company"},
        {"<A>&amp;lt; &#65;&#233;&#x20AC;&#128512;</A>", "&lt; Aé€😀"},
        {"<A>&#0;&#99999999999;</A>", "\uFFFD\uFFFD"},
        {"<A>&lt; & y</A>", "&lt; & y"},
        {"<A>&nbsp; &amp;</A>", "&nbsp; &amp;"},
        {"<A>&#X41;</A>", "&#X41;"},
        {"<A>x<!-- note --><B>y</B><![CDATA[&lt;]]>]]>b]]></A>", "xnotey&lt;]]>b"},
    };
    for (const auto& [text, expected] : cases) {
        xmlDocument document;
        ASSERT_TRUE(Parse(document, text)) << text;
        EXPECT_EQ(TextOf(document.GetElement("A")), expected);
    }
}

TEST(xmlDocument, FindsNodesByPath) {
    xmlDocument document;
    ASSERT_TRUE(Parse(document, "<R><A><B>0</B><B>1</B></A><b/><a>2</a><A>3</A></R>"));
    // Names match regardless of case, so A, a and A are numbers 0, 1 and 2 and R.A[2] holds "3".
    // Dots and slashes both separate steps, and brackets may be round or padded with blanks. An
    // index that is empty or no number counts as 0, while unbalanced brackets or an index past the
    // end find nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"R.A[2]", "3"}, {"r/a( 1 )", "2"},    {"R.A[x].B[1]", "1"}, {"R.A[].B", "0"},
        {"", "(none)"},  {"R.A[3]", "(none)"}, {"R.A)1(", "(none)"}, {"R.A[1", "(none)"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(TextOf(document.GetElement(path)), expected) << path;

    xmlElement* top = document.GetRootElement();
    EXPECT_EQ(top->CountChildren("R.A"), 3);
    EXPECT_EQ(top->CountChildren("R.A.B"), 2);
    EXPECT_EQ(top->CountChildren("R."), 0);
    // Seven elements, from R down, and the four texts 0 to 3; the root that is asked does not
    // count itself.
    EXPECT_EQ(top->GetTotalNumberOfChildren(), 11);
}

TEST(xmlDocument, CountsNamesAnewAfterChildrenChange) {
    xmlDocument document;
    ASSERT_TRUE(Parse(document, "<A>0</A><A>1</A><A>2</A><A>3</A>"));
    xmlElement* top = document.GetRootElement();
    // The lookup by name has just numbered the four A elements. The removal must make those
    // numbers void, or index 1 would give the removed element or a wrong neighbour.
    top->RemoveChild(top->GetChildAt("A", 1));
    EXPECT_EQ(TextOf(top->GetChildAt("A", 1)), "2");
    // A new tag renumbers as well: once the first A is a B, only "2" and "3" are left under the
    // name, so index 1 moves on to "3".
    top->GetChildAt(0)->SetTag("B");
    EXPECT_EQ(TextOf(top->GetChildAt("A", 1)), "3");
}

TEST(xmlDocument, WritesAHandBuiltTreeIndented) {
    xmlDocument document;
    document.SetAutomaticIndentation(true, 0, 2);
    xmlElement* list = document.GetRootElement()->AddChild("list");
    xmlElement* item = list->AddChild("x");
    // The item already has a parent. Adding it again is refused, and the expected output shows it
    // once.
    EXPECT_FALSE(list->AddChild(item));
    item->AddAttribute("a", 1);
    // In the value a line break pair and a tab each come out as one blank. The ready-made &lt; is
    // written as it is, not escaped a second time.
    item->AddAttribute("b", "x\n\ry\t&lt;");
    // Replaces the earlier "a", as names are compared regardless of case: the place in the order
    // stays, while the spelling and value are the new ones.
    item->AddAttribute("A", 2);
    // With true, the markup characters of the text are turned into references.
    item->AddText("a<b & 'c'", true);
    list->AddChild("y");

    // Each level indents by two more blanks, starting with two for list. The empty y built by hand
    // gets an end tag, while an element read as <B /> is written as <B/>.
    const char* expected = "\n  <list>"
                           "\n    <x A=\"2\" b=\"x y &lt;\">a&lt;b &amp; &apos;c&apos;</x>"
                           "\n    <y></y>"
                           "\n  </list>";
    EXPECT_EQ(Written(document), expected);
    // Written again because writing must not alter the tree, for instance by leaving indentation
    // in it.
    EXPECT_EQ(Written(document), expected);
    LibString value;
    EXPECT_TRUE(item->GetAttributeByName("B", value));
    // Reading a value resolves its references, so the stored &lt; comes back as <.
    EXPECT_STREQ(value, "x y <");
}

TEST(xmlDocument, WalksAndPrunesChildrenAndAttributes) {
    xmlDocument document;
    xmlElement* list = document.GetRootElement()->AddChild("list");
    int32 index = -1;
    EXPECT_FALSE(list->EnumerateChildren(index));
    // The index is made ready even when there is nothing to walk.
    EXPECT_EQ(index, 0);
    const xmlElement* children[] = {list->AddChild("x"), list->AddChild("y")};
    xmlElement* child = nullptr;
    ASSERT_TRUE(list->EnumerateChildren(index));
    for (const xmlElement* expected : children) {
        ASSERT_TRUE(list->GetNextChild(index, child));
        EXPECT_EQ(child, expected);
    }
    EXPECT_FALSE(list->GetNextChild(index, child));
    // The end of the walk also clears the pointer, so the last child cannot be taken for a further
    // one.
    EXPECT_EQ(child, nullptr);

    for (const char* name : {"p", "q", "r"})
        list->AddAttribute(name, std::string_view(name) == "q" ? "2" : "1");
    // Serves as question and answer: the value is what to look for, and the name is filled in from
    // the first attribute that has it, here p and not r.
    xmlAttribute wanted("", "1");
    ASSERT_TRUE(list->GetAttributeByValue(wanted));
    EXPECT_STREQ(wanted.Name(), "p");
    // Joins the names in their order. Without attributes the enumeration refuses to start, which
    // gives an empty string.
    const auto names = [list] {
        std::string joined;
        xmlAttribute* attribute = nullptr;
        int32 at = -1;
        if (!list->EnumerateAttributes(at))
            return joined;
        while (list->GetNextAttribute(at, attribute))
            joined += attribute->Name().String();
        return joined;
    };
    EXPECT_EQ(names(), "pqr");
    // Removes each attribute with that value, so both p and r go.
    list->DestroyAttributeByValue("1");
    EXPECT_EQ(names(), "q");
    // Removal by name heeds case, unlike GetAttributeByName, so q stays.
    list->DestroyAttributeByName("Q");
    EXPECT_EQ(names(), "q");
    list->DestroyAttributeByName("q");
    EXPECT_EQ(names(), "");
}

TEST(xmlDocument, CopiesTheTreeButNotTheEntities) {
    xmlDocument source;
    ASSERT_TRUE(Parse(source, "<A><B n='1'>&amp;</B></A>"));
    xmlDocument copy(source);
    // Emptied before the copy is looked at, so nodes still shared with the source would show.
    source.MakeEmpty();

    xmlElement* inner = copy.GetElement("A.B");
    EXPECT_EQ(inner->GetDocument(), &copy);
    EXPECT_EQ(inner->GetParent("xml"), copy.GetRootElement());
    // The copy has no entities, not even amp, so the reference stays unresolved.
    EXPECT_EQ(TextOf(inner), "&amp;");

    // Appending a document to itself must end after the children it had at first, which gives A
    // twice. The first A is then overwritten with its own child B, which must be copied before the
    // old children of A go. A.B now leads to the second A, so only that B loses its attribute.
    copy += copy;
    *inner->Parent() = *inner;
    copy.GetElement("A.B")->DestroyAttributeByValue("1");
    EXPECT_EQ(Written(copy), "<B n=\"1\">&amp;</B><A><B>&amp;</B></A>");
}

TEST(xmlDocument, SurvivesScrambledMarkup) {
    constexpr const char* kPieces[] = {"<", ">",   "/",    "A",   " ",         "=",   "'",
                                       "?", "<!",  "<!--", "-->", "<![CDATA[", "]]>", "<?xml",
                                       "&", "&#x", ";",    "<A>", "<!ENTITY"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // Keeps what the broken texts print to stderr out of the test output.
    testing::internal::CaptureStderr();
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (auto count = random() % 10; count > 0; --count)
            text += kPieces[random() % std::size(kPieces)];
        xmlDocument document;
        // The verdict does not matter, as most any outcome is fair for such text. Whatever tree is
        // left, even after a refusal, must still be readable and writable without a crash.
        Parse(document, text);
        TextOf(document.GetRootElement());
        Written(document);
    }
    testing::internal::GetCapturedStderr();
}

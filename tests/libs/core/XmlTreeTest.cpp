/*
 * Parses small documents held in strings and checks namespaces, text and the refusal of bad input.
 * The depth tests generate their documents by repetition, up to 200000 levels.
 */
#include "core/XmlTree.h"

#include <gmock/gmock.h>

namespace
{

std::string repeated(std::string_view text, std::size_t count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

auto failsWith(const char* text)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(text));
}

TEST(XmlTree, TakesEachNamespaceFromTheNearestDeclaration)
{
    // The document starts with a UTF-8 byte order mark, which the parser has to skip.
    const XmlTree tree("\xEF\xBB\xBF<?xml version='1.0'?><root xmlns='urn:a' xmlns:p='urn:p'>"
                       "<own xmlns='urn:b' xmlns:p='urn:q'><p:inner/></own><plain/><p:outer/><x:undeclared/></root>");
    const auto& root = tree.roots().at(0);

    EXPECT_EQ(root.findChild("own")->namespaceName, "urn:b");
    EXPECT_EQ(root.findChild("own")->findChild("inner")->namespaceName, "urn:q");
    EXPECT_EQ(root.findChild("plain")->namespaceName, "urn:a");
    EXPECT_EQ(root.findChild("outer")->namespaceName, "urn:p");
    EXPECT_EQ(root.findChild("undeclared")->namespaceName, "");
    EXPECT_EQ(root.findChild("Plain"), nullptr);
}

TEST(XmlTree, KeepsTextInDocumentOrder)
{
    const XmlTree tree("<a>1 &amp; <![CDATA[<2>]]><b>3</b>4<!-- no --></a>");
    // An element's own text stops at its first child, so the 4 after <b> shows up only in
    // allText().
    EXPECT_EQ(tree.roots().at(0).text, "1 & <2>");
    EXPECT_EQ(tree.roots().at(0).allText(), "1 & <2>34");
}

TEST(XmlTree, RefusesMalformedDocuments)
{
    EXPECT_THAT([] { XmlTree("plain text"); }, failsWith("expected <"));
    EXPECT_THAT([] { XmlTree("<a><b>"); }, failsWith("unexpected end of data"));
}

TEST(XmlTree, RefusesDeepNestingHoweverItIsDisguised)
{
    // The siblings sit at exactly maxDepth, one below maxDepth - 1 open elements. Their number
    // must not count as depth.
    const auto siblings = repeated("<b x='>'/><c></c>", 100);
    EXPECT_NO_THROW(
        XmlTree(repeated("<a>", XmlTree::maxDepth - 1) + siblings + repeated("</a>", XmlTree::maxDepth - 1)));

    // Each string opens one element for good, but hides something that looks like its end in a
    // quoted value, comment, CDATA section, instruction or DOCTYPE.
    for (const auto* level : {"<a>", "<a x='/></a>'>", "<a=' x=\"'/>\">", "<a '='/>'>", "<a><!--></a>-->",
                              "<a><![CDATA[></a>]]>", "<a><?p ></a>?>", "<a><!DOCTYPE [[]></a>]>", "<a><!DOCTYPE/>"})
        EXPECT_THAT([&] { XmlTree(repeated(level, 200'000)); }, failsWith("elements nested too deeply")) << level;
}

} // namespace

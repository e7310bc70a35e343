/*
 * Renders small pages through the directive handlers and checks the exact output of echo, echot,
 * echok, match, choice and exec against a fixed set of page values. Each test calls
 * page_environment() first so the shared environment exists before render runs. The size test
 * instead builds a local environment that lasts for its single render. Cases are table rows of a
 * description, a page and the expected text, and the description labels any failed comparison.
 */
#include <string>

#include "render.h"
#include "ssi/handlers.h"

namespace {

using namespace std::string_literals;

// "none" is set nowhere (the tests run without a store).
const PageEnvironment& page_environment()
{
    // Built on the first call and kept for the rest of the run, so every later test sees the same
    // names. Each value probes one edge of a handler: an empty value, characters that need
    // escaping, odd or non-hex pairs, signs and blanks, and a number far past the range of long.
    static const PageEnvironment environment({
        {"v", "on"},
        {"empty", ""},
        {"html", "a<b \"c\" & 'd' \\"},
        {"hex", "414243"},
        {"hex_odd", "41424"},
        {"hex_bad", "zz"},
        {"hex_signed", "-1+f f"},
        {"hex_upper", "4a4A"},
        {"one", "1"},
        {"three", "3"},
        {"minus", "-1"},
        {"word", "x"},
        {"padded", " +2z"},
        {"huge", "99999999999999999999"},
    });
    return environment;
}

TEST(Handlers, EchoWritesValueOrDefault)
{
    // Called only for its effect of building the environment; the returned reference is not used.
    page_environment();
    const RenderCase cases[] = {
        {"value", "<!--#echo v-->", "on"},
        {"value wins over default", "<!--#echo v d-->", "on"},
        {"default when not found", "<!--#echo none d-->", "d"},
        {"nothing when not found", "<!--#echo none-->", ""},
        {"empty value is found", "<!--#echo empty d-->", ""},
        {"no name", "<!--#echo-->", ""},
        {"value written raw", "<!--#echo html-->", "a<b \"c\" & 'd' \\"},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

TEST(Handlers, EchotEscapesValueNotDefault)
{
    page_environment();
    // Space, both quote kinds, '&' and backslash become numeric references while '<' is left as
    // is. The default text bypasses escaping.
    const RenderCase cases[] = {
        {"escaped value", "<!--#echot html-->", "a<b&#160;&#34;c&#34;&#160;&#38;&#160;&#39;d&#39;&#160;&#92;"},
        {"default unescaped", "<!--#echot none a&b-->", "a&b"},
        {"empty value is found", "<!--#echot empty d-->", ""},
        {"nothing when not found", "<!--#echot none-->", ""},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

TEST(Handlers, EchokDecodesHexPairsInAsciiMode)
{
    page_environment();
    // Pairs are read as strtoul reads base 16, one byte each. For example, "-1+f f" splits into
    // "-1", "+f" and " f", which give the wrapped negative with low byte 0xff, then 15 and 15. A
    // pair with no digits gives 0. Only the exact lower-case mode "ascii" decodes.
    const RenderCase cases[] = {
        {"pairs", "<!--#echok hex ascii-->", "ABC"},
        {"odd last character ignored", "<!--#echok hex_odd ascii-->", "AB"},
        {"pair without digits is a zero byte", "<!--#echok hex_bad ascii-->", "\0"s},
        {"sign and blank read as strtoul does", "<!--#echok hex_signed ascii-->", "\xff\x0f\x0f"},
        {"either letter case", "<!--#echok hex_upper ascii-->", "JJ"},
        {"other mode writes the value", "<!--#echok hex ASCII-->", "414243"},
        {"no mode writes the value", "<!--#echok hex-->", "414243"},
        {"nothing when not found, no default", "<!--#echok none ascii-->", ""},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

TEST(Handlers, MatchComparesWholeTextWithCase)
{
    page_environment();
    // The third argument is written only when the value equals the second argument exactly, letter
    // case included. A missing third argument writes nothing.
    const RenderCase cases[] = {
        {"equal", "<!--#match v on checked-->", "checked"},
        {"letter case differs", "<!--#match v ON checked-->", ""},
        {"prefix only", "<!--#match v o checked-->", ""},
        {"empty value", "<!--#match empty x checked-->", ""},
        {"not found", "<!--#match none on checked-->", ""},
        {"missing text", "<!--#match v on-->", ""},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

TEST(Handlers, ChoicePicksTextByNumber)
{
    page_environment();
    // The value is read as strtol reads base 10 and picks among the texts after the name, counting
    // from 0. For example, " +2z" reads 2 and picks "c". A value that saturates at the top of
    // long, a negative value, or one past the last text writes nothing.
    const RenderCase cases[] = {
        {"second text", "<!--#choice one a b c-->", "b"},
        {"past the last", "<!--#choice three a b c-->", ""},
        {"negative", "<!--#choice minus a b c-->", ""},
        {"no digits reads 0", "<!--#choice word a b c-->", "a"},
        {"empty reads 0", "<!--#choice empty a b c-->", "a"},
        {"blank and sign, digits up to a letter", "<!--#choice padded a b c-->", "c"},
        {"beyond the range of long", "<!--#choice huge a b c-->", ""},
        {"not found", "<!--#choice none a b c-->", ""},
        {"no texts", "<!--#choice one-->", ""},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

TEST(Handlers, ValuesAreCutTo4095Characters)
{
    std::string value(5000, 'v');
    // The marker is the last of the first 4095 characters. A cut one character earlier would end
    // the output on 'v', and a later cut would change the size.
    value[4094] = 'L';
    PageEnvironment long_value({{"long", value}});
    std::string out = render("<!--#echo long-->");
    EXPECT_EQ(out.size(), 4095u);
    EXPECT_EQ(out.back(), 'L');
}

TEST(Handlers, ExecOfUnknownKindOrTooFewArgumentsWritesNothing)
{
    // Getting "ab" shows that the exec directive is removed and the text around it is kept.
    const RenderCase cases[] = {
        {"unknown kind", "a<!--#exec sh /bin/true-->b", "ab"},
        {"no program", "a<!--#exec cgi-->b", "ab"},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

} // namespace

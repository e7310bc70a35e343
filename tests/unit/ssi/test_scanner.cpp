/*
 * Checks how the page scanner copies ordinary text and replaces each "<!--#...-->" directive with
 * its handler's output, using echo and choice to make the parsed arguments visible. Cases cover
 * partial openers and closers, separators, NUL bytes, input that ends mid-directive, and the cap
 * on directive text length. long_directive builds texts of exact lengths so the cut point can be
 * located to one character.
 */
#include <string>

#include "render.h"

namespace {

using namespace std::string_literals;

// Names that no test sets and no store holds (the tests run without one).
const PageEnvironment& page_environment()
{
    // "x" and "x-" tell apart a name that keeps a trailing dash, "xyz" is what long_directive's
    // texts look up, and "n" drives choice.
    static const PageEnvironment environment({{"x", "X"}, {"x-", "dash"}, {"xyz", "OK"}, {"n", "2"}});
    return environment;
}

// A directive "echo xyz" whose text has `length` characters: "xyz" ends at
// `token_end` and 'Q's fill the rest.
std::string long_directive(std::size_t token_end, std::size_t length)
{
    // "echo" takes 4 characters and "xyz" takes 3, so token_end - 7 spaces make "xyz" end at
    // position token_end; token_end must be at least 7 or the subtraction wraps. resize then pads
    // with 'Q's or cuts the text to length.
    std::string text = "echo" + std::string(token_end - 7, ' ') + "xyz";
    text.resize(length, 'Q');
    return "<!--#" + text + "-->";
}

TEST(Scanner, CopiesTextAndReplacesDirectives)
{
    page_environment();
    // A quote only separates, so "b c" becomes two arguments and n = 2 picks "c" from a, b, c, d.
    // A NUL ends the name, yet everything up to "-->" is still consumed. The length cases put the
    // cap at 997: with token_end 996 and length 997, a 'Q' joins the name as "xyzQ", which is not
    // found.
    const RenderCase cases[] = {
        {"plain text", "<p>a > b</p>\n", "<p>a > b</p>\n"},
        {"directive", "a<!--#echo x-->b", "aXb"},
        {"comment passes through", "a<!-- note -->b<!---->", "a<!-- note -->b<!---->"},
        {"separators around arguments", "<!--# echo \t x \r\n-->", "X"},
        {"quote only separates", "<!--#choice n a \"b c\" d-->", "c"},
        {"double '<' starts no opener", "<<!--#echo x-->", "<<!--#echo x-->"},
        {"broken opener restarts nothing", "<!<!--#echo x-->", "<!<!--#echo x-->"},
        {"broken at each state", "<a<!b<!-c<!--d", "<a<!b<!-c<!--d"},
        {"last two dashes end the text", "<!--#echo x--->", "dash"},
        {"dashes inside the text", "<!--#echo x -- y-->", "X"},
        {"dash '>' is not a closer", "<!--#echo none a-b->c-->", "a-b->c"},
        {"empty directive", "a<!--#-->b", "ab"},
        {"only separators", "a<!--#  \" -->b", "ab"},
        {"unknown directive", "a<!--#nothing x-->b", "ab"},
        {"closer outside a directive", "--><!--#echo x-->-->", "-->X-->"},
        {"held opener dropped at end", "end<!-", "end"},
        {"held full opener dropped at end", "end<!--", "end"},
        {"unterminated directive dropped", "end<!--#echo x", "end"},
        {"unterminated after dashes", "end<!--#echo x--", "end"},
        {"NUL in text is copied", "a\0b"s, "a\0b"s},
        {"NUL ends the directive text", "<!--#echo x\0y-->c"s, "Xc"},
        {"directive right after a directive", "<!--#echo x--><!--#echo n-->", "X2"},
        {"text of 996 characters", long_directive(996, 996), "OK"},
        {"text of 997 characters", long_directive(997, 997), "OK"},
        {"text of 998 is cut at 997", long_directive(997, 998), "OK"},
        {"character 997 is kept", long_directive(996, 997), ""},
        {"long text keeps its first 997", long_directive(997, 5000), "OK"},
        {"closer found after 100000 characters", "<!--#echo x " + std::string(100000, 'a') + "-->.", "X."},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

// choice picks the text numbered by its value, so it shows which argument
// sits at which place of the vector.
TEST(Scanner, ArgumentVectorHoldsEveryArgumentInOrder)
{
    page_environment();
    // texts holds " t0 t1 ... t199". The substrings below stop before " t19", giving 19 texts,
    // which with the name make 20 arguments.
    std::string texts;
    for (int i = 0; i < 200; ++i)
        texts += " t" + std::to_string(i);
    // These index values exist only for this test; i200 points one past the 200 texts.
    PageEnvironment values({{"i0", "0"}, {"i18", "18"}, {"i19", "19"}, {"i150", "150"}, {"i199", "199"}, {"i200", "200"}});
    const RenderCase cases[] = {
        {"first of 19 texts", "<!--#choice i0" + texts.substr(0, texts.find(" t19")) + "-->", "t0"},
        {"last of 19 texts (20 arguments)", "<!--#choice i18" + texts.substr(0, texts.find(" t19")) + "-->", "t18"},
        {"past the last of 19 texts", "<!--#choice i19" + texts.substr(0, texts.find(" t19")) + "-->", ""},
        {"vector grown many times", "<!--#choice i150" + texts + "-->", "t150"},
        {"last of 200 texts", "<!--#choice i199" + texts + "-->", "t199"},
        {"past the last of 200 texts", "<!--#choice i200" + texts + "-->", ""},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(render(c.page), c.expected) << c.what;
}

} // namespace

// The sandbox store's record area, its flash file and its factory defaults.
#include <string>

#include <gtest/gtest.h>

#include "store/record_index.h"
#include "store/records.h"
#include "store/store_files.h"

namespace {

using namespace std::string_literals;
using store::WriteResult;

// Applies one set or unset to area in a buffer of kAreaSize + 16 '#' bytes, passing only the first
// kAreaSize as the destination. It checks the result code and returns the bytes reported written.
// A null value means unset, and written starts at 99 so that an unset count shows up as a wrong
// length.
std::string write(std::string_view area, std::string_view name, const char* value, WriteResult expected)
{
    std::string out(store::kAreaSize + 16, '#');
    std::size_t written = 99;
    std::string_view v = value ? std::string_view(value) : std::string_view();
    EXPECT_EQ(store::apply_write(area, name, value ? &v : nullptr, std::span<char>(out.data(), store::kAreaSize),
                                 written),
              expected);
    // Nothing is written past the destination.
    EXPECT_EQ(out.substr(store::kAreaSize), std::string(16, '#'));
    out.resize(written);
    return out;
}

TEST(Records, SetReplacesInPlaceAppendsNewAndUnsetRemoves)
{
    // Set replaces the value where the record stands, a new name goes at the end, unset closes the
    // gap, and unsetting an absent name copies the area unchanged.
    const std::string area = "a=1\0b=2\0c=3\0"s;
    EXPECT_EQ(write(area, "b", "two", WriteResult::Done), "a=1\0b=two\0c=3\0"s);
    EXPECT_EQ(write(area, "d", "", WriteResult::Done), "a=1\0b=2\0c=3\0d=\0"s);
    EXPECT_EQ(write(area, "a", nullptr, WriteResult::Done), "b=2\0c=3\0"s);
    EXPECT_EQ(write(area, "zz", nullptr, WriteResult::Done), area);
    // A name that ends another name, or that a value contains, is not that record.
    const std::string tricky = "xa=1\0b=a=2\0a=3\0"s;
    EXPECT_EQ(write(tricky, "a", "new", WriteResult::Done), "xa=1\0b=a=2\0a=new\0"s);
    EXPECT_EQ(write(tricky, "xa", nullptr, WriteResult::Done), "b=a=2\0a=3\0"s);
    // A bad name reports zero bytes written.
    EXPECT_EQ(write(area, "", nullptr, WriteResult::BadName), "");
}

TEST(Records, ValuesKeepEveryByteButNul)
{
    // Newline, '=', tab and high bytes survive the write and come back unchanged through
    // for_each_record.
    std::string value = "line1\nline2=x \xC3\xA9\t";
    std::string out = write("", "v", value.c_str(), WriteResult::Done);
    std::string seen;
    store::for_each_record(out, [&](std::string_view name, std::string_view v) {
        EXPECT_EQ(name, "v");
        seen = v;
    });
    EXPECT_EQ(seen, value);
}

TEST(Records, BadNamesAndFullAreaChangeNothing)
{
    const std::string area = "a=1\0"s;
    write(area, "x=y", "1", WriteResult::BadName);
    write(area, "", "1", WriteResult::BadName);
    // Exactly full is accepted; one byte more is refused.
    std::size_t room = store::kAreaSize - area.size() - 3;  // "v=" and the NUL
    std::string fits(room, 'x');
    EXPECT_EQ(write(area, "v", fits.c_str(), WriteResult::Done).size(), store::kAreaSize);
    std::string too_long(room + 1, 'x');
    write(area, "v", too_long.c_str(), WriteResult::NoSpace);
}

TEST(Records, Validation)
{
    struct Case {
        std::string area;
        bool valid;
    };
    // A valid area is empty or a run of NAME=VALUE records, each with a non-empty name and ending
    // in NUL. Anything longer than kAreaSize fails.
    const Case cases[] = {
        {"", true},
        {"a=1\0b=\0"s, true},
        {"a=1"s, false},          // no terminating NUL
        {"=1\0"s, false},         // empty name
        {"a\0"s, false},          // no '='
        {std::string(store::kAreaSize + 1, 'x'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::valid_records(c.area), c.valid) << c.area.substr(0, 20);
}

TEST(FlashFile, RoundTripsAndRefusesDamage)
{
    const std::string records = "lan_ipaddr=192.168.0.1\0note=a\nb\0"s;
    const std::string file = store::encode_flash(records);
    std::string decoded, error;
    ASSERT_TRUE(store::decode_flash(file, decoded, error)) << error;
    EXPECT_EQ(decoded, records);

    struct Case {
        const char* what;
        std::string file;
        const char* error;
    };
    // One bit flipped in the last byte keeps the length intact, so only the checksum can catch it.
    std::string flipped = file;
    flipped.back() ^= 1;
    std::string bad_magic = file;
    bad_magic[0] = 'X';
    const Case cases[] = {
        {"empty", "", "truncated header"},
        {"header only, cut", file.substr(0, 10), "truncated header"},
        {"truncated body", file.substr(0, file.size() - 1), "truncated contents"},
        {"trailing bytes", file + "x", "length does not match the file"},
        {"bit flip", flipped, "checksum mismatch"},
        {"bad magic", bad_magic, "not a store file (bad magic)"},
        {"malformed records", store::encode_flash("novalue\0"s), "malformed records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // decoded is reset so every case starts from the same state; only the error text is
        // compared.
        decoded = "kept";
        EXPECT_FALSE(store::decode_flash(c.file, decoded, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Defaults, ParsesLinesCommentsAndEscapes)
{
    std::string records, error;
    ASSERT_TRUE(store::parse_defaults("# comment\n\na=1\nb=\nc=x\\ny\\\\z\\q\nd=e=f", records, error)) << error;
    EXPECT_EQ(records, "a=1\0b=\0c=x\ny\\z\\q\0d=e=f\0"s);
}

TEST(Defaults, RefusesMalformedFiles)
{
    struct Case {
        std::string text;
        const char* error;
    };
    // Errors name the 1-based line. A repeated name is refused, and a value of kAreaSize
    // characters makes the records larger than the area.
    const Case cases[] = {
        {"a=1\nnovalue\n", "line 2: no NAME=VALUE"},
        {"=1\n", "line 1: empty name"},
        {"a=1\nb=x\0y=2\n"s, "line 2: NUL byte"},
        {"a=1\na=2\n", "line 2: repeated or malformed name"},
        {"big=" + std::string(store::kAreaSize, 'x') + "\n", "more than the store's 32768 bytes"},
    };
    for (const Case& c : cases) {
        std::string records, error;
        EXPECT_FALSE(store::parse_defaults(c.text, records, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace

namespace {

// Every one of the 300 names must return its value, and "a" must return "" rather than null.
// Prefixes, longer names, value text, a name with '=', and the empty name must all return null.
TEST(RecordIndex, FindsEveryNameAndNothingElse)
{
    std::string area;
    for (int i = 0; i < 300; ++i)
        area += "var" + std::to_string(i) + "=value" + std::to_string(i) + '\0';
    area += "a=\0ab=2\0"s;
    store::RecordIndex index;
    index.build(area);
    for (int i = 0; i < 300; ++i)
        EXPECT_STREQ(index.find("var" + std::to_string(i)), ("value" + std::to_string(i)).c_str());
    EXPECT_STREQ(index.find("a"), "");
    EXPECT_STREQ(index.find("ab"), "2");
    for (const char* missing : {"var", "var3000", "b", "", "value1", "a="})
        EXPECT_EQ(index.find(missing), nullptr) << missing;
}

} // namespace

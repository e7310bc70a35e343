// The directives that show values. Each reads its variable with query_vars,
// so the request's value (environment) hides the stored one, and writes to
// standard output at the directive's place. A directive given fewer than its
// required arguments writes nothing; extra arguments are ignored.
#pragma once

#include <cstdio>
#include <string_view>

// echo NAME [DEFAULT]: the value; else DEFAULT; else nothing.
void ssi_echo(const char* page_path, std::FILE* stream, int argc, char** argv);
// echot NAME [DEFAULT]: the value through put_html_escaped; else DEFAULT as it is.
void ssi_echot(const char* page_path, std::FILE* stream, int argc, char** argv);
// echok NAME [ascii]: with "ascii" the value's hexadecimal pairs as bytes,
// otherwise the value; nothing when not found.
void ssi_echok(const char* page_path, std::FILE* stream, int argc, char** argv);
// match NAME VALUE TEXT: TEXT when the value equals VALUE.
void ssi_match(const char* page_path, std::FILE* stream, int argc, char** argv);
// choice NAME TEXT0 TEXT1 ...: the text numbered by the value, when there is one.
void ssi_choice(const char* page_path, std::FILE* stream, int argc, char** argv);

struct html_entity {
    char character;
    std::string_view text;
};

// The characters that are written as character references, searched in order.
extern const html_entity html_entities[];

// Writes `text` with each character of html_entities replaced by its reference.
void put_html_escaped(std::string_view text);

// The bytes that echok's "ascii" mode writes for `value`: each pair of
// characters read as a base-16 number, its low 8 bits; an odd last character
// is ignored.
void put_hex_pairs(std::string_view value);

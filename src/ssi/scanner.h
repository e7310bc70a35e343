// The template scanner: copies a page template to standard output and runs
// each directive `<!--#name arg ...-->` at its place. One pass, one character
// at a time, constant memory: the page is never held, nothing is looked at twice.
#pragma once

#include <cstdio>

// Renders the template `stream` (the page at `page_path`) up to its end.
// The caller has written the header line.
void ssi_scan(const char* page_path, std::FILE* stream);

// Given the stream just after "<!--#": reads the directive's text up to and
// including its closer "-->" and runs it. At end of file before the closer
// the directive is dropped without a trace.
void ssi_read_directive(const char* page_path, std::FILE* stream);

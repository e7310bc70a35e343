// A form submission (any request that is not a page view): an upload path
// runs its operation, any other submission is a settings form whose `action`
// selects a row of SSC_OBJS.
#pragma once

#include "cgi/page_routing.h"

// An upload: reads the body itself and returns the page to show.
using upload_handler = const char* (*)();

// The upload paths, searched in order up to the first row without a handler.
extern const virtual_file<upload_handler> post_files[];

// Applies the submission and returns the bare name of the page to show, or
// nullptr when its handler named none. Its own errors return "error.asp" with
// html_response_error_message set; without PATH_INFO the "404 Not Found" page
// is written first.
const char* do_ssc();

"""The exec directive: a sandbox program's output in the page, and what
reaches the program of the request's variables."""

import pytest

from ssi_cgi import HEADER, response, run_ssi


@pytest.fixture
def pages(tmp_path):
    d = tmp_path / "www"
    d.mkdir()
    return d


def install(router, name, script):
    program = router.root / "bin" / name
    program.write_text("#!/bin/sh\n" + script)
    program.chmod(0o755)
    return program


def test_program_output_replaces_directive_without_trailing_blanks(router, pages):
    install(router, "show", 'printf "%s|%s|%s\\n \\n\\n" "$1" "$2" "$#"\n')
    page = pages / "p.asp"
    page.write_bytes(b"before <!--#exec cgi /bin/show one two--> after")
    assert response(run_ssi(router, page)) == HEADER + b"before one|two|2 after"


def test_program_gets_request_variables_but_no_steering_names(router, pages):
    install(router, "envshow", "env | grep -E '^(LD_PRELOAD|PATH|IFS|BASH_ENV|foo)=' | sort\n")
    page = pages / "p.asp"
    page.write_bytes(b"<!--#exec cgi /bin/envshow-->")
    query = "LD_PRELOAD=/tmp/evil.so&PATH=/evil&IFS=x&BASH_ENV=/tmp/e&foo=bar"
    out = response(run_ssi(router, page, query=query))
    root = str(router.root)
    tool_path = f"{root}/sbin:{root}/bin:{root}/usr/sbin:{root}/usr/bin:/usr/bin:/bin"
    assert out == HEADER + f"PATH={tool_path}\nfoo=bar".encode()


def test_program_that_cannot_run_leaves_no_trace(router, pages):
    (router.root / "bin" / "not_executable").write_text("#!/bin/sh\necho no\n")
    page = pages / "p.asp"
    page.write_bytes(
        b"a<!--#exec cgi /bin/missing-->b<!--#exec cgi /bin/not_executable-->"
        b"c<!--#exec cgi show-->d<!--#exec shell /bin/sh-->e"
    )
    install(router, "show", "echo shown\n")
    assert response(run_ssi(router, page)) == HEADER + b"abcde"


def test_long_output_passes_whole(router, pages):
    install(router, "count", "seq 1 20000\n")
    page = pages / "p.asp"
    page.write_bytes(b"<!--#exec cgi /bin/count-->.")
    expected = "\n".join(str(i) for i in range(1, 20001)).encode()
    assert response(run_ssi(router, page)) == HEADER + expected + b"."


def test_only_the_last_read_loses_its_trailing_blanks(router, pages):
    # The pause makes the final newline arrive in a read of its own.
    install(router, "slow", 'printf "a \\n\\n"; sleep 0.3; printf "\\n \\n"\n')
    page = pages / "p.asp"
    page.write_bytes(b"<!--#exec cgi /bin/slow-->|")
    assert response(run_ssi(router, page)) == HEADER + b"a \n\n|"


def test_program_output_follows_page_text_written_before(router, pages):
    install(router, "mark", "printf X\n")
    page = pages / "p.asp"
    page.write_bytes(b"1" * 70000 + b"<!--#exec cgi /bin/mark-->" + b"2" * 10)
    assert response(run_ssi(router, page)) == HEADER + b"1" * 70000 + b"X" + b"2" * 10

"""Hostile and broken input: every request still gets a complete response
and the program ends with status 0."""

import random

import pytest

from ssi_cgi import HEADER, response, run_ssi, short_id


@pytest.fixture
def pages(tmp_path):
    d = tmp_path / "www"
    d.mkdir()
    (d / "error.asp").write_bytes(b"error:<!--#echo html_response_error_message-->|<!--#echo v-->")
    return d


def garbage(seed, size):
    rng = random.Random(seed)
    alphabet = b'<!-#>" \t\r\n\0\xffab'
    return bytes(rng.choice(alphabet) for _ in range(size))


@pytest.mark.parametrize(
    "template, expected",
    [
        (b"text<!--#echo v", b"text"),
        (b"text<!--#echo v--", b"text"),
        (b"text<!--#echo v-", b"text"),
        (b"text<!--", b"text"),
        (b"a\0b<!--#echo\0v-->\0c", b"a\0b\0c"),
        (b"<!--#echo v " + b"x" * 100000 + b"-->.", b"V."),
        (b"<!--#" + b"x" * 100000, b""),
        (b"<!--#choice n" + b" a" * 10000 + b"-->.", b"a."),
        (b"<!--#choice n" + b'"' * 10000 + b"-->.", b"."),
        (b"<!--#<!--#echo v-->-->", b"-->"),
        (b"<!--#echo v-->" * 5000, b"V" * 5000),
        (b"-" * 10000 + b">", b"-" * 10000 + b">"),
    ],
    ids=short_id,
)
def test_broken_templates_render_completely(router, pages, template, expected):
    page = pages / "p.asp"
    page.write_bytes(template)
    assert response(run_ssi(router, page, query="v=V&n=1")) == HEADER + expected


@pytest.mark.parametrize("seed", range(4))
def test_random_template_bytes_render_completely(router, pages, seed):
    page = pages / "p.asp"
    page.write_bytes(garbage(seed, 50000))
    out = response(run_ssi(router, page, query="v=V"))
    assert out.startswith(HEADER)


@pytest.mark.parametrize(
    "query",
    ["%", "%%", "v=%", "v=%g", "v=%0", "=%=", "%00=x", "v=a%00b", "&=&;=;", "v=\xff%\xff",
     "v=" + "%" * 20000],
    ids=short_id,
)
def test_broken_query_strings_are_set_as_written(router, pages, query):
    page = pages / "p.asp"
    page.write_bytes(b"[<!--#echo v-->]")
    # A page shows at most 4095 characters of a value.
    shown = query[2:4097] if query.startswith("v=") else ""
    out = response(run_ssi(router, page, query=query))
    assert out == HEADER + b"[" + shown.encode("utf-8", "surrogateescape") + b"]"


# Each '%' takes the next two characters as digits, whatever they are; a page
# shows at most 4095 characters of a value.
@pytest.mark.parametrize(
    "body, shown",
    [
        (b"%", b""),
        (b"%%", b""),
        (b"v=%", b""),
        (b"v=%g", b"\x10"),
        (b"v=%0", b""),
        (b"v=a%00b", b""),  # refused whole: a NUL cannot be stored
        (b"v=%%%", b"E"),
        (b"=%=&;=;&v=x", b"x"),
        (b"%00=x&v=y", b"y"),
        (b"v=\xff%\xff\xff", b"\xff\xbf"),
        (b"v=\0hidden", b""),
        (b"v=" + b"%" * 16382, b"E" * 4095),
        (b"v=" + b"%4" * 8191, (b"54" * 4095)[:4095]),
    ],
    ids=short_id,
)
def test_broken_bodies_decode_without_harm(router, pages, body, shown):
    result = run_ssi(router, pages / "form.asp", method="POST", body=body, path_info="/form.asp")
    assert response(result) == HEADER + b"error:No Action key|" + shown


def test_random_body_bytes_give_a_complete_response(router, pages):
    for seed in range(4):
        body = garbage(seed, 16384).replace(b"<", b"%").replace(b"!", b"&")
        result = run_ssi(router, pages / "form.asp", method="POST", body=body, path_info="/form.asp")
        assert response(result).startswith(HEADER + b"error:")


@pytest.mark.parametrize("method", ["", "G", "GE", "GET" + "T" * 100000, "P" * 100000], ids=short_id)
def test_methods_of_any_length(router, pages, method):
    page = pages / "p.asp"
    page.write_bytes(b"page")
    out = response(run_ssi(router, page, method=method, body=b"action=a", path_info="/p.asp"))
    if method.startswith("GET"):
        assert out == HEADER + b"page"
    else:
        assert out == HEADER + b"error:No OBJS for action: a|"

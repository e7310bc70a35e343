"""Runs build/bin/ssi as a web server would: the CGI variables in the
environment, the body on standard input, the response on standard output."""

import subprocess

from conftest import BIN

HEADER = b"Content-type: text/html\n\n"


def not_found_page(name):
    return HEADER + (
        b"\t\t<HTML><HEAD><TITLE>404 Not Found</TITLE></HEAD>\n"
        b"\t\t<BODY><H2>404 Not Found</H2>\n"
        b"\t\tThe requested server-side-includes filename, " + name + b",\n"
        b"\t\tdoes not seem to exist.\n"
        b"\t\t</BODY></HTML>\n"
    )


def internal_error_page(message):
    return (
        b"\t\t<HTML><HEAD><TITLE>500 Internal Error</TITLE></HEAD>\n"
        b"\t\t<BODY><H2>500 Internal Error</H2>\n"
        b"\t\tSomething unusual went wrong during a server-side-includes request:\n"
        b"\t\t<BLOCKQUOTE>\n"
        b"\t\t" + message + b"\n"
        b"\t\t</BLOCKQUOTE>\n"
        b"\t\t</BODY></HTML>\n"
    )


def run_ssi(router, page=None, method="GET", query=None, body=None, path_info=None,
            content_length=None, args=(), stdin=None, **extra):
    """Runs ssi for the page file `page` (a Path or a text; None leaves
    PATH_TRANSLATED unset). CONTENT_LENGTH is `content_length`, else the
    body's length when there is a body. Further variables come from `extra`,
    where None removes one. Returns the CompletedProcess."""
    env = router.env(
        PATH_TRANSLATED=None if page is None else str(page),
        REQUEST_METHOD=method,
        QUERY_STRING=query,
        PATH_INFO=path_info,
        REMOTE_ADDR="192.168.0.100",
    )
    if content_length is not None:
        env["CONTENT_LENGTH"] = str(content_length)
    elif body is not None:
        env["CONTENT_LENGTH"] = str(len(body))
    env.update({k: v for k, v in extra.items() if v is not None})
    for name in [k for k, v in extra.items() if v is None]:
        env.pop(name, None)
    if stdin is not None:
        return subprocess.run([str(BIN / "ssi"), *args], env=env, stdin=stdin,
                              capture_output=True, timeout=60)
    return subprocess.run([str(BIN / "ssi"), *args], env=env, input=body or b"",
                          capture_output=True, timeout=60)


def response(result):
    """The response bytes of a run that must end with status 0."""
    assert result.returncode == 0, result.stderr
    return result.stdout


def short_id(value):
    """A readable test id for a long parameter."""
    text = value.decode("latin-1") if isinstance(value, bytes) else str(value)
    return text if len(text) <= 24 else f"{text[:16]}...({len(text)})"

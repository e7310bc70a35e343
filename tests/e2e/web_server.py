"""A lighttpd that serves the admin pages of one sandbox router, configured
the way scripts/demo configures it (scripts/lighttpd-setup), on a free
loopback port. Tests use the `web` fixture."""

import socket
import subprocess
import time
import urllib.request

import pytest

from conftest import BUILD, REPO

# Requests that take longer than this are failures, not slowness to measure.
REQUEST_TIMEOUT = 30


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class WebServer:
    def __init__(self, router, state):
        self.router = router
        self.state = state
        self.port = None
        self.process = None

    def start(self, attempts=3):
        """Starts lighttpd; a port taken between the probe and the bind is
        retried on another one."""
        for _ in range(attempts):
            self.port = free_port()
            subprocess.run(
                [str(REPO / "scripts/lighttpd-setup"), "--port", str(self.port),
                 "--root", str(self.router.root), "--state", str(self.state),
                 "--build", str(BUILD), "--time-scale", "0.01"],
                check=True,
            )
            self.process = subprocess.Popen(
                ["lighttpd", "-D", "-f", str(self.state / "lighttpd.conf")],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            )
            deadline = time.monotonic() + 10
            while self.process.poll() is None and time.monotonic() < deadline:
                try:
                    socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                    return self
                except OSError:
                    time.sleep(0.02)
            self.stop()
        raise AssertionError(f"lighttpd did not start: {self.error_log()}")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.process = None

    def url(self, path="/"):
        return f"http://127.0.0.1:{self.port}{path}"

    def error_log(self):
        log = self.state / "lighttpd-error.log"
        return log.read_text() if log.exists() else ""

    def get(self, path):
        """(status, headers, body bytes) of a GET, redirects not followed."""
        class NoRedirect(urllib.request.HTTPRedirectHandler):
            def redirect_request(self, *args, **kwargs):
                return None

        opener = urllib.request.build_opener(NoRedirect)
        try:
            with opener.open(self.url(path), timeout=REQUEST_TIMEOUT) as response:
                return response.status, response.headers, response.read()
        except urllib.error.HTTPError as error:
            return error.code, error.headers, error.read()

    def curl(self, *args):
        """Runs curl against this server; returns the CompletedProcess."""
        return subprocess.run(
            ["curl", "--silent", "--show-error", "--max-time", str(REQUEST_TIMEOUT), *args],
            capture_output=True, timeout=REQUEST_TIMEOUT + 10,
        )


@pytest.fixture
def web(router, tmp_path):
    state = tmp_path / "lighttpd"
    state.mkdir()
    server = WebServer(router, state).start()
    yield server
    server.stop()

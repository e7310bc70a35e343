"""Fixtures for end-to-end tests: each test gets a fresh sandbox router made
by sim/mkroot and runs the real programs of the build named by ROUTER_BUILD."""

import os
import signal
import subprocess
import time
from pathlib import Path

import pytest

REPO = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("ROUTER_BUILD", REPO / "build")).resolve()
BIN = BUILD / "bin"


class Router:
    """A sandbox router: its root, its store and its logs."""

    def __init__(self, root: Path):
        self.root = root
        self.init_process = None

    def env(self, **extra):
        """The environment of a program run on this router. Router seconds
        last 10 ms unless a test asks for ROUTER_TIME_SCALE itself."""
        env = {
            "PATH": "/usr/bin:/bin",
            "ROUTER_ROOT": str(self.root),
            "ROUTER_TIME_SCALE": "0.01",
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
            if key in os.environ:
                env[key] = os.environ[key]
        env.update({k: v for k, v in extra.items() if v is not None})
        return env

    def nvram(self, *args, env=None, input=None):
        """Runs build/bin/nvram; returns the CompletedProcess (bytes)."""
        return subprocess.run(
            [str(BIN / "nvram"), *args],
            env=env or self.env(),
            input=input,
            capture_output=True,
            timeout=30,
        )

    def get(self, name):
        """The stored value as text, or None when the variable is absent."""
        result = self.nvram("get", name)
        if result.returncode == 1 and result.stdout == b"":
            return None
        assert result.returncode == 0, result.stderr
        assert result.stdout.endswith(b"\n")
        return result.stdout[:-1].decode()

    def set(self, name, value):
        result = self.nvram("set", f"{name}={value}")
        assert result.returncode == 0, result.stderr

    def commit(self):
        result = self.nvram("commit")
        assert result.returncode == 0, result.stderr

    def platform_log(self):
        return (self.root / "var/log/platform.log").read_text().splitlines()

    def console(self):
        return (self.root / "dev/console").read_bytes()

    def start_init(self):
        """Starts the sandbox init and waits until it has announced itself."""
        pid_file = self.root / "var/run/init.pid"
        self.init_process = subprocess.Popen(
            [str(self.root / "sbin/init")], env=self.env(), stderr=subprocess.PIPE
        )
        deadline = time.monotonic() + 10
        while not pid_file.exists():
            assert self.init_process.poll() is None, self.init_process.stderr.read()
            assert time.monotonic() < deadline, "init did not write its pid file"
            time.sleep(0.005)
        return self.init_process

    def wait_for_log(self, line, count=1, timeout=10):
        """Waits until platform.log holds `line` at least `count` times."""
        deadline = time.monotonic() + timeout
        while self.platform_log().count(line) < count:
            assert time.monotonic() < deadline, f"no {line!r} in {self.platform_log()}"
            time.sleep(0.005)

    def restart(self):
        """Restarts the sandbox as a reboot does (SIGTERM to its init) and
        waits until the live store is back to the committed contents."""
        count = self.platform_log().count("init SIGTERM")
        self.init_process.send_signal(signal.SIGTERM)
        self.wait_for_log("init SIGTERM", count + 1)

    def stop_init(self):
        if self.init_process and self.init_process.poll() is None:
            self.init_process.send_signal(signal.SIGINT)
            self.init_process.wait(timeout=10)
        self.init_process = None


@pytest.fixture
def router(tmp_path):
    root = tmp_path / "router"
    subprocess.run(
        [str(REPO / "sim/mkroot"), str(root)],
        check=True,
        env={**os.environ, "ROUTER_BUILD": str(BUILD)},
    )
    r = Router(root)
    yield r
    r.stop_init()

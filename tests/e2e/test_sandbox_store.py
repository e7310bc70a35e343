"""The sandbox store shared by many processes: concurrent use, restarts,
crashes and damaged files."""

import os
import random
import signal
import subprocess
import time

from conftest import BIN

WORKERS = 8
ROUNDS = 40


def worker_script(worker):
    """Each round: set the worker's own variable to a value whose shape shows
    any tearing, create a variable of its own, and read a neighbour's."""
    neighbour = (worker + 1) % WORKERS
    return f"""
    for n in $(seq 0 {ROUNDS - 1}); do
        k=$(( (n * 7 + {worker}) % 50 ))
        fill=$(printf '%*s' $((k * 13)) '' | tr ' ' 'x')
        nvram set "v{worker}={worker}:$n:$k:$fill:end" || echo "set failed" >&2
        nvram set "p{worker}_$n=$n" || echo "set failed" >&2
        nvram get v{neighbour} >> "$OUT/read{worker}" || true
    done
    """


def expected_value(worker, n):
    k = (n * 7 + worker) % 50
    return f"{worker}:{n}:{k}:{'x' * (k * 13)}:end"


def test_concurrent_processes_lose_nothing_and_see_no_torn_value(router, tmp_path):
    env = router.env(PATH=f"{BIN}:/usr/bin:/bin", OUT=str(tmp_path))
    workers = [
        subprocess.Popen(["bash", "-c", worker_script(w)], env=env, stderr=subprocess.PIPE)
        for w in range(WORKERS)
    ]
    for w in workers:
        _, err = w.communicate(timeout=600)
        assert w.returncode == 0 and err == b"", err

    for worker in range(WORKERS):
        assert router.get(f"v{worker}") == expected_value(worker, ROUNDS - 1)
        for n in range(ROUNDS):
            assert router.get(f"p{worker}_{n}") == str(n)
        reads = (tmp_path / f"read{worker}").read_text().splitlines()
        neighbour = (worker + 1) % WORKERS
        for value in reads:
            n = int(value.split(":")[1])
            assert value == expected_value(neighbour, n)



def test_commit_survives_a_restart_and_uncommitted_changes_do_not(router):
    router.start_init()
    router.set("lan_ipaddr", "10.0.0.1")
    router.commit()
    router.set("lan_ipaddr", "10.0.0.2")
    router.set("brand_new", "1")
    router.nvram("unset", "wan0_mtu")
    router.restart()
    assert router.get("lan_ipaddr") == "10.0.0.1"
    assert router.get("brand_new") is None
    assert router.get("wan0_mtu") == "1500"


def test_without_a_commit_a_restart_returns_to_factory_defaults(router):
    router.start_init()
    router.set("lan_ipaddr", "10.0.0.2")
    router.restart()
    assert router.get("lan_ipaddr") == "192.168.0.1"


def test_init_logs_signals_and_stops_cleanly(router):
    init = router.start_init()
    init.send_signal(signal.SIGHUP)
    router.wait_for_log("init SIGHUP")
    router.restart()
    init.send_signal(signal.SIGINT)
    assert init.wait(timeout=10) == 0
    assert not (router.root / "var/run/init.pid").exists()
    assert router.platform_log() == ["init SIGHUP", "init SIGTERM"]


def test_reboot_restarts_the_sandbox_and_rc_records_its_call(router):
    router.start_init()
    router.set("lan_ipaddr", "10.0.0.2")
    env = router.env()
    subprocess.run([str(router.root / "sbin/rc"), "restart"], env=env, check=True)
    subprocess.run([str(router.root / "sbin/reboot")], env=env, check=True)
    router.wait_for_log("init SIGTERM")
    assert router.platform_log() == ["rc restart", "reboot", "init SIGTERM"]
    assert router.get("lan_ipaddr") == "192.168.0.1"


def test_sandbox_programs_refuse_to_run_without_a_router(router):
    result = subprocess.run([str(router.root / "sbin/reboot")], env={"PATH": "/usr/bin:/bin"},
                            capture_output=True)
    assert result.returncode != 0 and b"ROUTER_ROOT" in result.stderr


def interrupt_repeatedly(router, args, rounds=30):
    """Starts `nvram ARGS` again and again and kills it at a varying instant."""
    rng = random.Random(7)
    for _ in range(rounds):
        p = subprocess.Popen([str(BIN / "nvram"), *args], env=router.env(),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, 0.004))
        p.send_signal(signal.SIGKILL)
        p.wait()


def test_commit_killed_at_any_instant_leaves_old_or_new_flash(router):
    router.set("marker", "old")
    router.commit()
    router.set("marker", "new" * 3000)
    interrupt_repeatedly(router, ["commit"])
    # Forget the live contents: what the store now loads is the flash.
    os.remove(router.root / "nvram/live")
    assert router.get("marker") in ("old", "new" * 3000)


def test_set_killed_at_any_instant_leaves_a_whole_store(router):
    before = router.get("lan_ipaddr")
    interrupt_repeatedly(router, ["set", "big=" + "y" * 20000])
    assert router.get("lan_ipaddr") == before
    assert router.get("big") in (None, "y" * 20000)
    router.set("after", "ok")
    assert router.get("after") == "ok"


def damage(path, how):
    data = path.read_bytes()
    if how == "truncated":
        path.write_bytes(data[: len(data) // 2])
    elif how == "bit flip":
        path.write_bytes(data[:-1] + bytes([data[-1] ^ 1]))
    elif how == "garbage":
        path.write_bytes(b"\x00garbage" * 10)
    elif how == "empty":
        path.write_bytes(b"")


def test_damaged_flash_is_refused_and_never_overwritten(router):
    router.set("lan_ipaddr", "10.9.9.9")
    router.commit()
    flash = router.root / "nvram/flash"
    for how in ("truncated", "bit flip", "garbage", "empty"):
        router.commit()
        damage(flash, how)
        damaged = flash.read_bytes()
        (router.root / "nvram/live").unlink(missing_ok=True)
        for args in (("get", "lan_ipaddr"), ("set", "a=1"), ("commit",)):
            result = router.nvram(*args)
            assert result.returncode == 1, how
            assert result.stdout == b""
            assert f"/dev/nvram: {flash} is corrupt".encode() in result.stderr, (how, result.stderr)
        assert flash.read_bytes() == damaged
        assert not (router.root / "nvram/live").exists()
        # Once the damaged file is gone the factory defaults apply again.
        flash.unlink()
        assert router.get("lan_ipaddr") == "192.168.0.1"
        router.set("lan_ipaddr", "10.9.9.9")


def test_damaged_live_store_is_refused(router):
    router.set("lan_ipaddr", "10.9.9.9")
    live = router.root / "nvram/live"
    for how in ("truncated", "garbage", "empty"):
        original = live.read_bytes()
        damage(live, how)
        result = router.nvram("get", "lan_ipaddr")
        assert result.returncode == 1
        assert f"/dev/nvram: {live} is corrupt".encode() in result.stderr
        live.write_bytes(original)
    assert router.get("lan_ipaddr") == "10.9.9.9"


def test_damaged_factory_defaults_are_refused(router):
    (router.root / "nvram/defaults").write_text("fine=1\nbroken line\n")
    result = router.nvram("get", "fine")
    assert result.returncode == 1
    assert result.stderr.endswith(b"/nvram/defaults: line 2: no NAME=VALUE\n")

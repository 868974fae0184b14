"""What the sound server scripts share: a sink's monitor read as it arrives, and waiting."""
import os
import subprocess
import threading
import time
from array import array

AUDIBLE = 200
# A pop's chunks come within this of each other; a new pop comes after a longer quiet.
QUIET_NS = 80_000_000


class SinkMonitor:
    """Reads the monitor of the sink named speaker and keeps when each pop's first audible chunk
    came in (time.monotonic_ns)."""

    def __init__(self, env):
        self.onsets = []
        self.lock = threading.Lock()
        # parec hands over what it reads in 2 s lumps unless asked for a short latency.
        self.process = subprocess.Popen(
            ["parec", "-d", "speaker.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
             "--latency-msec=2"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        last_audible = 0
        fd = self.process.stdout.fileno()
        rest = b""
        while True:
            data = os.read(fd, 4096)
            now = time.monotonic_ns()
            if not data:
                return
            data = rest + data
            whole = len(data) // 2 * 2
            rest = data[whole:]
            samples = array("h", data[:whole])
            if any(s > AUDIBLE or s < -AUDIBLE for s in samples):
                with self.lock:
                    if now - last_audible > QUIET_NS:
                        self.onsets.append(now)
                last_audible = now

    def heard(self):
        with self.lock:
            return list(self.onsets)

    def onset_after(self, since_ns, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            later = [t for t in self.heard() if t >= since_ns]
            if later:
                return later[0]
            time.sleep(0.002)
        return None

    def stop(self):
        self.process.kill()
        self.process.wait()


def wait_until(condition, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(step)
    return False


def answers(env):
    return subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0


def stream_open(env):
    """Whether any client streams to the server."""
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=env, capture_output=True, text=True).stdout
    return bool(out.strip())


def private_env(work):
    """The environment of a server and its clients that share nothing with the desktop's."""
    env = dict(os.environ)
    env.update(XDG_RUNTIME_DIR=work + "/run", XDG_CONFIG_HOME=work + "/config", XDG_STATE_HOME=work + "/state",
               XDG_DATA_HOME=work + "/data", HOME=work, PULSE_SERVER="unix:" + work + "/run/pulse/native")
    env.pop("PIPEWIRE_REMOTE", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    os.makedirs(env["XDG_CONFIG_HOME"], exist_ok=True)
    return env

"""The Windows builds this machine can run under Wine, as
tests/support/wine-can-run finds out by starting each architecture's own
loader: a machine without IA-32 emulation (or THT_WIN32=no) runs the 64-bit
programs only."""
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def runnable():
    """(arch, bits) of each build that can run here, win32 first."""
    check = os.path.join(ROOT, "tests", "support", "wine-can-run")
    return [(arch, bits) for arch, bits in (("win32", "32"), ("win64", "64"))
            if subprocess.run(["sh", check, bits], stdout=subprocess.DEVNULL).returncode == 0]

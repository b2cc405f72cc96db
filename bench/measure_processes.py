"""Whole-process figures, each against its floor measured in the same run:

- the peak memory of a bookmarks import (import_peak_memory) against the
  file's size, at 100 000 and 1 000 000 bookmarks;
- `orlenta --generate` with a 50 MB settings file whose first section is
  another program's: its time beyond its own start-up (`--version`) against a
  process that reads that file into memory (read_whole_file).

    measure_processes.py BUILD_FOLDER [ROUNDS]

Times are medians of interleaved rounds.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

SETTINGS_BYTES = 50_000_000


def run(command, env=None):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, env=env)


def peak_memory(build, folder):
    tool = os.path.join(build, "bench", "import_peak_memory")
    idle = int(subprocess.check_output([tool, "idle"]).split()[0])
    for count in (100_000, 1_000_000):
        path = os.path.join(folder, f"bookmarks-{count}.html")
        run([tool, "write", str(count), path])
        peak, size = map(int, subprocess.check_output([tool, "import", path]).split())
        os.remove(path)
        print(f"import of {count} bookmarks: file {size / 1e6:.0f} MB, peak {peak / 1e3:.0f} MB: "
              f"{peak * 1024 / size:.3f}x the file, {(peak - idle) * 1024 / size:.3f}x beyond "
              f"an idle process ({idle / 1e3:.1f} MB)")


def write_settings(path, save_folder):
    lines = ["[ANOTHER PROGRAM]\r\n"]
    size = len(lines[0])
    line = 0
    while size < SETTINGS_BYTES:
        text = f"entry{line}=C:\\Users\\u\\Documents\\file{line}.txt\r\n"
        lines.append(text)
        size += len(text)
        line += 1
    lines.append(f"[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={save_folder}/\r\nSTYLE_CHECK=1\r\n")
    lines.append("[KOBARRA ORLENTA-FONT]\r\nFONT-SIZE=5\r\nFONT-TYPE=IPAexMincho\r\n")
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.writelines(lines)


def seconds(command, env):
    start = time.perf_counter()
    run(command, env)
    return time.perf_counter() - start


def generate_time(build, folder, rounds):
    config = os.path.join(folder, "config")
    os.makedirs(os.path.join(config, "orlenta"))
    settings = os.path.join(config, "orlenta", "orlenta.ini")
    write_settings(settings, folder)
    env = {**os.environ, "XDG_CONFIG_HOME": config}
    program = os.path.join(build, "orlenta")
    commands = {
        "version": [program, "--version"],
        "generate": [program, "--generate"],
        "read": [os.path.join(build, "bench", "read_whole_file"), settings],
    }
    times = {name: [] for name in commands}
    for _ in range(rounds):
        for name, command in commands.items():
            times[name].append(seconds(command, env))
    median = {name: statistics.median(values) for name, values in times.items()}
    beyond = median["generate"] - median["version"]
    print(f"--generate, 50 MB settings: {median['generate'] * 1e3:.1f} ms, --version "
          f"{median['version'] * 1e3:.1f} ms, reading the file as a process "
          f"{median['read'] * 1e3:.1f} ms: beyond start-up {beyond / median['read']:.2f}x the read")


def main():
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    parent = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory(prefix="orlenta-bench-", dir=parent) as folder:
        peak_memory(build, folder)
        generate_time(build, folder, rounds)


if __name__ == "__main__":
    main()

"""The build descriptions follow build_settings.txt, and its module list is modules/.

Checks what each description actually does with the settings, not only that it mentions them:
- CMake: configures a throwaway build without a build type, as a user would, and reads its
  compile commands (every core source and every module compiled with the standard, the numeric
  flags and the release flags; exactly the listed modules);
- cmake/octave.cmake: the mkoctfile flags it forms from the same variables;
- package/Makefile: its commands (make -n) for the core and for every module;
- sigmex_build.m (when Octave is installed): its dry run's flags and modules.
- setup.py (the Python package): the flags its extension is compiled with, the release flags
  last of the optimisation levels (setuptools puts the interpreter's -O2 first).
Also: the list names every module folder once, and package/families.txt files each of them.
Run from anywhere: /usr/bin/python3 tests/check_build_settings.py. About 10 s.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
failures = []


def check(ok, message):
    if not ok and message not in failures:
        failures.append(message)


def read_settings():
    settings = {}
    with open(os.path.join(ROOT, "build_settings.txt")) as f:
        for line in f:
            m = re.match(r"^([a-z_]+)\s*(\+?=)\s*(.*)$", line)
            if m:
                words = m.group(3).split()
                settings[m.group(1)] = (settings.get(m.group(1), []) if m.group(2) == "+=" else []) + words
    return settings


def run(args, cwd=ROOT):
    return subprocess.run(args, cwd=cwd, check=True, capture_output=True, text=True).stdout


settings = read_settings()
std = "-std=" + settings["cxx_standard"][0]
numeric = settings["numeric_flags"]
release = settings["release_flags"]
modules = settings["modules"]
listed = set(modules)

# The list against the tree and the package index.
check(len(modules) == len(listed), "build_settings.txt lists a module twice")
folders = {d for d in os.listdir(os.path.join(ROOT, "modules"))
           if os.path.isfile(os.path.join(ROOT, "modules", d, d + ".cpp"))}
check(folders == listed, f"modules/ and build_settings.txt differ: {sorted(folders ^ listed)}")
# The toolbox functions are built like modules from every functions/<name>/<name>.cpp.
functions = {d for d in os.listdir(os.path.join(ROOT, "functions"))
             if os.path.isfile(os.path.join(ROOT, "functions", d, d + ".cpp"))}
with open(os.path.join(ROOT, "package", "families.txt")) as f:
    filed = {line.split()[0] for line in f if line.strip() and not line.startswith("#")}
check(filed == listed | functions,
      f"package/families.txt and build_settings.txt differ: {sorted(filed ^ (listed | functions))}")

# No description spells the flags out itself.
for path in ("CMakeLists.txt", "cmake/octave.cmake", "package/Makefile", "sigmex_build.m", "setup.py"):
    with open(os.path.join(ROOT, path)) as f:
        text = f.read()
    for flag in numeric + release + [std]:
        check(flag not in text, f"{path} spells out {flag} instead of reading build_settings.txt")

# CMake: the reader, and the compile commands of a configured build.
script = os.path.join(tempfile.mkdtemp(), "print.cmake")
with open(script, "w") as f:
    f.write(f'include("{ROOT}/cmake/build_settings.cmake")\n'
            'message("${SIGMEX_CXX_STANDARD}|${SIGMEX_NUMERIC_FLAGS}|${SIGMEX_RELEASE_FLAGS}|${SIGMEX_MODULES}")\n')
got = subprocess.run(["cmake", "-P", script], check=True, capture_output=True, text=True).stderr.strip()
check(got == "|".join([settings["cxx_standard"][0], ";".join(numeric), ";".join(release), ";".join(modules)]),
      f"cmake/build_settings.cmake reads {got}")
build = tempfile.mkdtemp(prefix="sigmex-settings-")
try:
    run(["cmake", "-S", ROOT, "-B", build, "-DSIGMEX_TESTS=OFF", "-DSIGMEX_BENCH=OFF",
         "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"])
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    seen = set()
    for c in commands:
        rel = os.path.relpath(c["file"], ROOT)
        words = shlex.split(c["command"])
        if rel.split(os.sep)[0] in ("core", "modules", "functions"):
            check(std in words, f"CMake compiles {rel} without {std}")
            for flag in numeric + release:
                check(flag in words, f"CMake compiles {rel} without {flag}")
        if rel.startswith("modules" + os.sep):
            seen.add(rel.split(os.sep)[1])
    check(seen == listed, f"CMake builds modules {sorted(seen ^ listed)} against the list")
    # cmake/octave.cmake's flags, as it forms them.
    probe = os.path.join(build, "octave_flags.cmake")
    with open(probe, "w") as f:
        f.write(f'include("{ROOT}/cmake/build_settings.cmake")\n')
        with open(os.path.join(ROOT, "cmake", "octave.cmake")) as o:
            formed = re.search(r"string\(JOIN \" \" sigmex_octave_cxxflags[^)]*\)", o.read())
        check(formed is not None, "cmake/octave.cmake no longer forms its flags from the settings")
        if formed:
            f.write(formed.group(0) + '\nmessage("${sigmex_octave_cxxflags}")\n')
    if formed:
        flags = subprocess.run(["cmake", "-P", probe], check=True, capture_output=True, text=True).stderr.split()
        for flag in release + [std] + numeric:
            check(flag in flags, f"cmake/octave.cmake passes mkoctfile no {flag}")
finally:
    shutil.rmtree(build, ignore_errors=True)

# package/Makefile: every compile it would run.
made = run(["make", "-n", "-f", "package/Makefile", "MKOCTFILE=mkoctfile", "--always-make"])
made_modules = set()
for line in made.splitlines():
    if "mkoctfile" not in line:
        continue
    m = re.match(r'CXXFLAGS="([^"]*)"', line)
    flags = m.group(1).split() if m else []
    for flag in release + [std] + numeric:
        check(flag in flags, f"package/Makefile compiles without {flag}")
    mex = re.search(r"-o (\S+)\.mex$", line)
    if mex:
        made_modules.add(mex.group(1))
check(made_modules == listed | functions,
      f"package/Makefile builds {sorted(made_modules ^ (listed | functions))} against the list")

# setup.py: the extension it would build, caught at setup().
probe = ("import json, runpy, setuptools\n"
         "got = {}\n"
         "setuptools.setup = lambda **kw: got.update(kw)\n"
         "runpy.run_path('setup.py', run_name='__main__')\n"
         "e = got['ext_modules'][0]\n"
         "print(json.dumps(e.extra_compile_args))\n")
extension_flags = json.loads(run([sys.executable, "-c", probe]))
for flag in release + [std] + numeric:
    check(flag in extension_flags, f"setup.py compiles without {flag}")
levels = [f for f in extension_flags if re.fullmatch(r"-O\w*", f)]
wanted = [f for f in release if re.fullmatch(r"-O\w*", f)]
check(levels[-1:] == wanted[-1:], f"setup.py's last optimisation level is {levels[-1:]}, not {wanted}")

# sigmex_build.m's dry run.
if shutil.which("octave-cli"):
    out = subprocess.run(["octave-cli", "--no-gui", "--norc", "-q", "--eval",
                          f"sigmex_build('{tempfile.mkdtemp()}/mex', '--dry-run');"],
                         cwd=ROOT, capture_output=True, text=True).stdout
    flags = re.search(r"^sigmex_build: flags (.*)$", out, re.M)
    check(flags is not None and flags.group(1).split() == release + [std] + numeric,
          f"sigmex_build.m uses the flags {flags.group(1) if flags else None}")
    built = re.findall(r"^sigmex_build: module (\S+)$", out, re.M)
    check(built == modules, f"sigmex_build.m builds {built}")
else:
    print("check_build_settings: no octave-cli, sigmex_build.m not run")

for f in failures:
    print("check_build_settings:", f)
print("check_build_settings:", "OK" if not failures else f"{len(failures)} FAILED")
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""Writes fuzz/literal_corpus/: the seeds of the literal parser's fuzzer, one literal per file
(named by its SHA-1, as libFuzzer names its own finds). The literals are those of README's
sigmex-call section and of tests/sigmex_call_test.cpp, plus nesting just past the limit."""
import codecs
import hashlib
import os
import re
import shlex
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "literal_corpus")
C_STRING = r'"((?:[^"\\]|\\.)*)"'
OPTIONS_WITH_VALUE = {"--nargout", "--modules"}


def unescape(text):
    """A C string literal's text as the bytes it stands for."""
    return codecs.escape_decode(text.encode())[0].decode("utf-8", "surrogateescape")


def call_arguments(line):
    """The literals of one sigmex-call command line: what follows the module name."""
    try:
        words = shlex.split(line)
    except ValueError:
        return []
    out, module_seen, skip = [], False, False
    for word in words:
        if skip:
            skip = False
        elif word in OPTIONS_WITH_VALUE:
            skip = True
        elif word == "--" or re.match(r"--[A-Za-z]", word):
            continue
        elif not module_seen:
            module_seen = True
        else:
            out.append(word)
    return out


def from_tests(text):
    literals = re.findall(r"^\s*\{" + C_STRING + r",\s*$", text, re.M)  # the display table
    literals += re.findall(r"parse_literal\(" + C_STRING, text)
    for block in re.findall(r"const char\* bad\[\] = \{(.*?)\};", text, re.S):
        literals += re.findall(C_STRING, block)
    for args in re.findall(r"^\s*\{" + C_STRING + r",\s*\d+,", text, re.M):  # program runs
        literals += call_arguments(unescape(args))
    return [unescape(x) for x in literals]


def from_readme(text):
    section = text.split("## Calling modules from the shell: sigmex-call", 1)[1].split("\n## ", 1)[0]
    literals = []
    for line in section.splitlines():
        if "sigmex-call " in line and line.lstrip().startswith(("$", "sigmex-call", "build/")):
            literals += call_arguments(line.split("sigmex-call", 1)[1])
    return literals


def main():
    with open(os.path.join(ROOT, "tests", "sigmex_call_test.cpp")) as f:
        literals = from_tests(f.read())
    with open(os.path.join(ROOT, "README.md")) as f:
        literals += from_readme(f.read())
    literals += ["(" * 256 + "1" + ")" * 256, "[" * 257, "(" * 257 + "1", "-" * 257 + "1"]
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    for literal in dict.fromkeys(literals):
        data = literal.encode("utf-8", "surrogateescape")
        with open(os.path.join(OUT, hashlib.sha1(data).hexdigest()), "wb") as f:
            f.write(data)
    print(f"{len(os.listdir(OUT))} seeds in {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()

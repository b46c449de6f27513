# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader of scripts in setup_packages.py, on pieces of shell and Python,
and the whole check on a small tree of its own whose tools/setup leaves out
packages that its scripts and its debian/control need."""

import ast
import os
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True  # nothing is written into the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import setup_packages  # noqa: E402


def commands(script):
    found = []
    functions = set()
    setup_packages.ShellReader(lambda name, line: found.append(name), functions).read(script)
    return found


class ShellReaderTest(unittest.TestCase):
    CASES = [
        # Lists and pipelines.
        ("a | b && c; d || e & f", ["a", "b", "c", "d", "e", "f"]),
        ("a |& b\nc", ["a", "b", "c"]),
        # Assignments, redirections and comments are no commands.
        ('FOO=1 BAR="$x" xdotool key Return', ["xdotool"]),
        ("2>/dev/null xclip -o >out <in", ["xclip"]),
        ("read -r x <<<\"$y\"", ["read"]),
        ("echo a # xdotool", ["echo"]),
        ("packages=(\n  cmake g++ # the compiler\n  make\n)\nlist+=(x y)", []),
        ("(( n++ )); x=$(( (1 + 2) * 3 ))", []),
        # Programs that run a program.
        ("env -u DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=\"$w\" timeout -s KILL 10 xprop -root",
         ["env", "timeout", "xprop"]),
        ("exec xvfb-run -a -s '-screen 0 640x480x24' matrices", ["exec", "xvfb-run", "matrices"]),
        ("xargs -d '\\n' -n 1 rm -f", ["xargs", "rm"]),
        ("taskset -c 0,1 nice -n 5 stdbuf -o0 make", ["taskset", "nice", "stdbuf", "make"]),
        ('timeout 10 "$program" --help', ["timeout"]),
        ("command -v xclip", []),
        ("find . -name '*.sh' -exec grep -l x {} +", ["find", "grep"]),
        # Substitutions, inside quotes or not.
        ('x="$(xprop -id "$(xdotool search a)")"', ["xprop", "xdotool"]),
        ("a=`uname -m`", ["uname"]),
        ("diff <(sort a) <(sort b) >(tee c)", ["sort", "sort", "tee", "diff"]),
        ("echo \"$$ ${x:-$(date)} \\$(not) '$(quoted)'\"", ["date", "quoted", "echo"]),
        ("echo '$(not) `either`'", ["echo"]),
        # Text given to a shell is read; other here-documents are data.
        ("bash -s a <<'EOF'\nmount -t tmpfs x y\nEOF\nls", ["bash", "mount", "ls"]),
        ("cat <<EOF >f\nxdotool key\nEOF\nls", ["cat", "ls"]),
        ("cat <<-EOF\n\tnot a command\n\tEOF\nls", ["cat", "ls"]),
        ("sh -c 'xdotool key a; import -window root x.png'", ["sh", "xdotool", "import"]),
        ("trap 'kill \"$pid\"; rm -rf \"$work\"' EXIT", ["trap", "kill", "rm"]),
        # Compound commands: their words are no commands, their bodies are.
        ("for size in convert identify; do compare a b; done", ["compare"]),
        ("for ((i = 0; i < 3; i++)); do xclip; done", ["xclip"]),
        ("if [[ -x foo && $(id -u) -eq 0 ]]; then bar; elif baz; then :; else qux; fi",
         ["id", "bar", "baz", ":", "qux"]),
        ("while IFS= read -r line; do echo \"$line\"; done < <(ls)", ["ls", "read", "echo"]),
        ('case "$1" in\n  a | b) xclip ;;\n  (c) xsel;;\n  *) ;;\nesac\nafter',
         ["xclip", "xsel", "after"]),
        ("case $x in a) one ;; esac; two", ["one", "two"]),
        ("{ a; b; } && ( c )", ["a", "b", "c"]),
        ("f() { g; }\nfunction h { i; }\nf", ["g", "i", "f"]),
        ("echo a \\\n  b; c", ["echo", "c"]),
    ]

    # The order of the names is not kept: a substitution is read before the
    # command it is part of.
    def test_commands(self):
        for script, expected in self.CASES:
            with self.subTest(script=script):
                self.assertCountEqual(commands(script), expected)

    def test_functions(self):
        functions = set()
        setup_packages.ShellReader(lambda name, line: None, functions).read(
            "f() { :; }\nfunction h {\n :\n}\nfail () { exit 1; }")
        self.assertEqual(functions, {"f", "h", "fail"})

    def test_lines(self):
        found = []
        script = "a\n\nb \\\n  c\ncat <<EOF\nx\nEOF\nd \"$(e\nf)\" 'x\ny'\ng"
        setup_packages.ShellReader(lambda name, line: found.append((name, line)), set()).read(script)
        self.assertEqual(found, [("a", 1), ("b", 3), ("cat", 5), ("e", 8), ("f", 9), ("d", 8), ("g", 11)])


class PythonReaderTest(unittest.TestCase):
    def test_imports_and_programs(self):
        source = textwrap.dedent("""\
            import os, numpy.linalg
            from selenium import webdriver
            from . import sibling
            import subprocess
            subprocess.run(["xdotool", "key", "a"])
            subprocess.check_output(("xprop", "-root"))
            subprocess.Popen("xclip -o", shell=True)
            subprocess.run(command)
            """)
        found = []
        setup_packages.PythonReader(lambda name, line: found.append(("command", name, line)),
                                    lambda name, line: found.append(("module", name, line))
                                    ).visit(ast.parse(source))
        self.assertEqual(found, [
            ("module", "os", 1), ("module", "numpy", 1), ("module", "selenium", 2),
            ("module", "subprocess", 4), ("command", "xdotool", 5), ("command", "xprop", 6),
            ("command", "xclip", 7)])


class WholeCheckTest(unittest.TestCase):
    """A tree whose tools/setup installs imagemagick (and so convert) but not
    xdotool, whose package build needs libfoo-dev, whose shell script runs a
    command that nothing installs and whose Python script imports a module
    that nothing installs, besides one of the standard library and one of
    the tree."""

    def tree(self, package_list, test_list):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = folder.name
        files = {
            "tools/setup": "#!/bin/sh\ncase \"$2\" in\n"
                           f"  package) echo {package_list} ;;\n"
                           f"  test) echo {package_list} {test_list} ;;\nesac\n",
            "debian/control": "Source: fixture\nBuild-Depends: debhelper-compat (= 13),\n"
                              " cmake (>= 3.16), libfoo-dev [amd64] | libbar-dev\n\n"
                              "Package: fixture\nDepends: not-a-build-dependency\n",
            "tests/run.sh": "#!/bin/bash\nconvert a.png b.png\n\nxdotool key a\n"
                            "no-such-command-anywhere --x\n",
            "tests/drive.py": "import os\nfrom helper import thing\nimport no_such_module_anywhere\n",
            "tools/helper.py": "THING = 1\n",
        }
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        os.chmod(os.path.join(root, "tools/setup"), 0o755)
        return root

    def test_names_what_is_missing(self):
        root = self.tree("build-essential debhelper cmake", "imagemagick")
        findings = setup_packages.check(root)[0]
        self.assertEqual(findings, [
            "debian/control: the package build needs libfoo-dev | libbar-dev, "
            "which tools/setup package does not install",
            "tests/run.sh:4: the command xdotool comes from the package xdotool, "
            "which tools/setup test does not install",
            "tests/run.sh:5: the command no-such-command-anywhere is not installed here; "
            "tools/setup test installs no package that provides it",
            "tests/drive.py:3: the Python module no_such_module_anywhere is not installed here; "
            "tools/setup test installs no package that provides it",
        ])

    def test_passes_when_nothing_is_missing(self):
        root = self.tree("build-essential debhelper cmake libfoo-dev", "imagemagick xdotool")
        with open(os.path.join(root, "tests/run.sh"), "w") as f:
            f.write("#!/bin/bash\nconvert a.png b.png\nxdotool key a\n")
        os.remove(os.path.join(root, "tests/drive.py"))
        self.assertEqual(setup_packages.check(root)[0], [])

    def test_build_essential_is_needed(self):
        root = self.tree("debhelper cmake libfoo-dev", "imagemagick xdotool")
        self.assertIn("debian/control: the package build needs build-essential, "
                      "which tools/setup package does not install", setup_packages.check(root)[0])


if __name__ == "__main__":
    unittest.main()

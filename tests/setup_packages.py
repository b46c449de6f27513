#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that tools/setup installs every Debian package the tree needs.

  setup_packages.py SOURCE_DIR

- Every package debian/control names in Build-Depends, and build-essential,
  which dpkg-buildpackage takes for granted, must be in the list of
  `tools/setup package`, or be provided by a package in it.
- Every command that a shell script of the tree runs, or that a CMake test
  runs by name, and every module that a Python script imports or program it
  starts, must come from a package in the list of `tools/setup test`, from one
  of their direct dependencies (a metapackage's program, such as imagemagick's
  convert), or from a package that every Debian system has (essential or of
  required priority). The programs the tree builds itself are its own.

The commands are read from the scripts with a small reader of the shell's
grammar: it follows pipelines, lists, compound commands, command and process
substitutions, `bash -c` strings, here-documents fed to a shell, and
programs started through env, timeout, xargs and the like. The package that
installs a command is asked of dpkg, on this machine, after the tools/setup
run of the test command; a command that is not installed here is reported as
such. Each finding names the file and line, the command and the package.
"""

import ast
import os
import re
import shutil
import subprocess
import sys

STANDARD_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"

# Programs that run the program named in their arguments: the options that
# take a separate value, and how many operands come before the program.
WRAPPERS = {
    "env": ({"-u", "--unset", "-C", "--chdir", "-S", "--split-string"}, 0),
    "timeout": ({"-s", "--signal", "-k", "--kill-after"}, 1),
    "exec": ({"-a"}, 0),
    "command": (set(), 0),
    "builtin": (set(), 0),
    "nice": ({"-n", "--adjustment"}, 0),
    "nohup": (set(), 0),
    "setsid": (set(), 0),
    "stdbuf": ({"-i", "-o", "-e"}, 0),
    "taskset": (set(), 1),
    "chroot": ({"--userspec", "--groups"}, 1),
    "unshare": ({"-S", "-G", "-R", "-w", "--setuid", "--setgid", "--root", "--wd"}, 0),
    "sudo": ({"-u", "-g", "-C", "-D", "-h", "-p", "-r", "-t", "-U"}, 0),
    "xargs": ({"-a", "-d", "-E", "-I", "-L", "-n", "-P", "-s", "--arg-file", "--delimiter",
               "--max-args", "--max-procs", "--max-lines", "--max-chars", "--replace", "--eof"}, 0),
    "xvfb-run": ({"-n", "-s", "-e", "-f", "-p", "-w", "--server-num", "--server-args",
                  "--error-file", "--auth-file", "--xauth-protocol", "--wait"}, 0),
    "dbus-run-session": ({"--config-file", "--dbus-daemon"}, 0),
    "ionice": ({"-c", "-n", "-p"}, 0),
    "valgrind": (set(), 0),
}
SHELLS = {"bash", "sh", "dash"}
RESERVED = {"!", "{", "}", "then", "else", "elif", "fi", "do", "done", "if", "while", "until",
            "time", "esac", "in"}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z_0-9]*(\[[^]]*\])?\+?=")


class Word:
    """A word of a command: its text with the quotes taken off, whether any
    part of it is expanded when the shell runs it, the text before the first
    expansion, and its line."""

    def __init__(self, line):
        self.text = ""
        self.head = None
        self.expanded = False
        self.line = line

    @property
    def literal(self):
        return not self.expanded

    def expand(self):
        if not self.expanded:
            self.head = self.text
        self.expanded = True

    @property
    def is_assignment(self):
        return bool(ASSIGNMENT.match(self.head if self.expanded else self.text))


class HereDocument:
    def __init__(self, delimiter):
        self.delimiter = delimiter
        self.body = ""
        self.line = 0


def matching_close(text, i, opening="(", closing=")"):
    """The index of the bracket that closes the one before text[i], skipping
    quoted text and nested brackets."""
    depth = 1
    while i < len(text):
        c = text[i]
        if c == "\\":
            i += 2
            continue
        if c == "'":
            end = text.find("'", i + 1)
            i = len(text) if end < 0 else end + 1
            continue
        if c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == "\\" else 1
            i += 1
            continue
        if c == opening:
            depth += 1
        elif c == closing:
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return len(text)


class ShellReader:
    """Reads a shell script and reports, through found(name, line), the name
    of each program it runs as it is written (a plain name or a path); names
    after `name()` are kept in functions."""

    OPERATORS = ("&&", "||", ";;&", ";;", ";&", "|&", "|", "&", ";", "(", ")")
    REDIRECTION = re.compile(r"\d*(<<<|<<-?|<>|<&|>&|>>|>\||&>>|&>|<|>)")

    def __init__(self, found, functions):
        self.found = found
        self.functions = functions

    # Lexing: words, operators (newlines as ";") and redirections.
    def tokens(self, text, line):
        i = 0
        pending = []
        while i < len(text):
            c = text[i]
            if c in " \t":
                i += 1
            elif c == "\\" and text[i + 1:i + 2] == "\n":
                i += 2
                line += 1
            elif c == "#":
                end = text.find("\n", i)
                i = len(text) if end < 0 else end
            elif c == "\n":
                i += 1
                line += 1
                for document in pending:
                    i, line = self.read_here_document(text, i, line, document)
                pending = []
                yield ("op", ";", line)
            elif text.startswith("((", i):
                i = matching_close(text, i + 2) + 1
                if text[i:i + 1] == ")":
                    i += 1
            elif self.REDIRECTION.match(text, i) and not re.match(r"[<>]\(", text[i:]):
                m = self.REDIRECTION.match(text, i)
                i = m.end()
                while i < len(text) and text[i] in " \t":
                    i += 1
                target, i, line = self.word(text, i, line)
                if m.group(1) in ("<<", "<<-"):
                    document = HereDocument(target.text)
                    pending.append(document)
                    yield ("heredoc", document, line)
            elif any(text.startswith(op, i) for op in self.OPERATORS):
                op = next(op for op in self.OPERATORS if text.startswith(op, i))
                i += len(op)
                yield ("op", op, line)
            else:
                word, i, line = self.word(text, i, line)
                yield ("word", word, line)
        yield ("op", ";", line)

    def read_here_document(self, text, i, line, document):
        document.line = line
        body = []
        while i < len(text):
            end = text.find("\n", i)
            end = len(text) if end < 0 else end
            current = text[i:end]
            i = end + 1
            line += 1
            if current.lstrip("\t") == document.delimiter:
                break
            body.append(current)
        document.body = "\n".join(body) + "\n"
        return i, line

    def word(self, text, i, line):
        word = Word(line)
        while i < len(text):
            c = text[i]
            if c in " \t\n;&|()<>":
                if c in "<>" and text[i + 1:i + 2] == "(":
                    end = matching_close(text, i + 2)
                    self.read(text[i + 2:end], line)
                    line += text.count("\n", i, end)
                    word.expand()
                    i = end + 1
                    continue
                if c == "(" and ASSIGNMENT.match(word.text) and word.text.endswith("="):
                    # An array assignment: its words are data.
                    end = matching_close(text, i + 1)
                    line += text.count("\n", i, end)
                    i = end + 1
                    continue
                break
            if c == "\\":
                if text[i + 1:i + 2] == "\n":
                    line += 1
                else:
                    word.text += text[i + 1:i + 2]
                i += 2
            elif c == "'":
                end = text.find("'", i + 1)
                end = len(text) if end < 0 else end
                word.text += text[i + 1:end]
                line += text.count("\n", i, end)
                i = end + 1
            elif text.startswith("$'", i):
                end = i + 2
                while end < len(text) and text[end] != "'":
                    end += 2 if text[end] == "\\" else 1
                word.text += text[i + 2:end]
                i = end + 1
            elif c == '"':
                i, line = self.double_quoted(text, i + 1, line, word)
            elif c == "$" or c == "`":
                i, line = self.expansion(text, i, line, word)
            else:
                word.text += c
                i += 1
        return word, i, line

    def double_quoted(self, text, i, line, word):
        while i < len(text) and text[i] != '"':
            c = text[i]
            if c == "\\" and text[i + 1:i + 2] in ('"', "\\", "$", "`", "\n"):
                word.text += text[i + 1] if text[i + 1] != "\n" else ""
                i += 2
            elif c in "$`":
                i, line = self.expansion(text, i, line, word)
            else:
                line += c == "\n"
                word.text += c
                i += 1
        return i + 1, line

    def expansion(self, text, i, line, word):
        """$(...), `...`, $((...)), ${...} or $name at text[i]: reads the
        commands of a substitution, and marks the word as expanded."""
        if text[i] == "$" and not re.match(r"\$[({A-Za-z_0-9@*#?$!-]", text[i:]):
            word.text += "$"
            return i + 1, line
        word.expand()
        if text.startswith("$((", i):
            end = matching_close(text, i + 3)
            if text[end + 1:end + 2] == ")":
                end += 1
            return end + 1, line + text.count("\n", i, end)
        if text.startswith("$(", i):
            end = matching_close(text, i + 2)
            self.read(text[i + 2:end], line)
            return end + 1, line + text.count("\n", i, end)
        if text[i] == "`":
            end = i + 1
            while end < len(text) and text[end] != "`":
                end += 2 if text[end] == "\\" else 1
            self.read(text[i + 1:end].replace("\\`", "`"), line)
            return end + 1, line + text.count("\n", i, end)
        if text.startswith("${", i):
            end = matching_close(text, i + 2, "{", "}")
            # Its default or alternative value may hold substitutions.
            inner = Word(line)
            j = i + 2
            while j < end:
                if text[j] in "$`":
                    j, _ = self.expansion(text, j, line, inner)
                else:
                    j += 2 if text[j] == "\\" else 1
            return end + 1, line + text.count("\n", i, end)
        m = re.match(r"\$([A-Za-z_][A-Za-z_0-9]*|[0-9@*#?$!-])", text[i:])
        return i + m.end(), line

    # Parsing: the simple commands among the compound ones.
    def read(self, text, line=1):
        command = []
        documents = []
        case_patterns = []  # per open case: whether a pattern comes next
        skip_to = None  # what ends a construct whose words are no commands
        function_name_next = False
        previous = None
        for kind, value, line in self.tokens(text, line):
            literal_word = value.text if kind == "word" and value.literal else None
            if function_name_next and kind == "word":
                self.functions.add(value.text)
                function_name_next = False
                continue
            if skip_to is not None:
                if literal_word in skip_to or (kind == "op" and value in skip_to):
                    skip_to = None
                continue
            if case_patterns and case_patterns[-1]:
                if literal_word == "esac":
                    case_patterns.pop()
                elif kind == "op" and value == ")":
                    case_patterns[-1] = False
                continue
            if kind == "heredoc":
                documents.append(value)
            elif kind == "word":
                if not command and literal_word is not None:
                    if literal_word in ("for", "select"):
                        skip_to = {"do", ";"}
                        continue
                    if literal_word == "[[":
                        skip_to = {"]]"}
                        continue
                    if literal_word == "case":
                        case_patterns.append(True)
                        skip_to = {"in"}
                        continue
                    if literal_word == "function":
                        function_name_next = True
                        continue
                    if literal_word == "esac" and case_patterns:
                        case_patterns.pop()
                        continue
                    if literal_word in RESERVED:
                        continue
                command.append(value)
            elif kind == "op":
                if value == "(" and len(command) == 1 and previous == ("word", command[0]):
                    self.functions.add(command[0].text)
                    command = []
                    skip_to = {")"}
                    previous = None
                    continue
                self.simple_command(command, documents)
                command, documents = [], []
                if value in (";;", ";&", ";;&") and case_patterns:
                    case_patterns[-1] = True
            previous = (kind, value)
        self.simple_command(command, documents)

    def simple_command(self, words, documents):
        words = list(words)
        while words and words[0].is_assignment:
            words.pop(0)
        while words:
            first = words[0]
            if first.expanded:
                return
            name = first.text
            if name in WRAPPERS:
                if name == "command" and any(w.text in ("-v", "-V") for w in words[1:2]):
                    return
                self.found(name, first.line)
                words = self.after_wrapper(name, words[1:])
                continue
            self.found(name, first.line)
            if name == "trap" and len(words) > 1:
                self.read(words[1].text, first.line)
            if os.path.basename(name) in SHELLS:
                arguments = [w.text for w in words[1:]]
                if "-c" in arguments[:-1]:
                    self.read(arguments[arguments.index("-c") + 1], first.line)
                elif not [a for a in arguments if not a.startswith("-")] or "-s" in arguments:
                    for document in documents:
                        self.read(document.body, document.line)
            if name == "find":
                for k, w in enumerate(words[:-1]):
                    if w.text in ("-exec", "-execdir", "-ok", "-okdir"):
                        self.simple_command(words[k + 1:], [])
            return

    @staticmethod
    def after_wrapper(name, words):
        takes_value, operands = WRAPPERS[name]
        while words:
            text = words[0].text
            if text == "--":
                words = words[1:]
                break
            if name == "env" and words[0].is_assignment:
                words = words[1:]
            elif text.startswith("-") and len(text) > 1:
                words = words[2:] if text in takes_value else words[1:]
            else:
                break
        return words[operands:]


def on_path(program):
    """Every file of that name on the standard search path, in its order."""
    found = []
    for folder in STANDARD_PATH.split(":"):
        path = os.path.join(folder, program)
        if os.path.isfile(path) and os.access(path, os.X_OK) and \
                os.path.realpath(path) not in map(os.path.realpath, found):
            found.append(path)
    return found


# Run by the system's Python: for each module named on its command line, the
# file it would import ("standard" for the standard library, nothing when it
# has none).
FIND_MODULES = """
import importlib.util, sys
for name in sys.argv[1:]:
    if name in sys.stdlib_module_names or name == "__future__":
        print(name, "standard")
        continue
    found = importlib.util.find_spec(name)
    origin = found and (found.origin if found.origin not in (None, "namespace") else
                        next(iter(found.submodule_search_locations or []), None))
    print(name, origin or "")
"""


def module_origins(names):
    """What the system's Python, the one a script's "#!/usr/bin/env python3"
    finds on the standard path, would import for each module name: a file,
    "standard" or nothing."""
    if not names:
        return {}
    interpreters = on_path("python3")
    if not interpreters:
        return {name: None for name in names}
    out = subprocess.run([interpreters[0], "-c", FIND_MODULES, *sorted(names)],
                         capture_output=True, text=True, check=True).stdout
    origins = {}
    for row in out.splitlines():
        name, _, origin = row.partition(" ")
        origins[name] = origin or None
    return origins


def shell_builtins():
    out = subprocess.run(["bash", "-c", "compgen -b; compgen -k"], capture_output=True, text=True,
                         check=True).stdout
    return set(out.split())


def tree_files(source_dir):
    """The tree's files, relative to it: those git knows of in a git work
    tree, else every file but those of the build folders."""
    git = shutil.which("git") and subprocess.run(
        ["git", "-C", source_dir, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        capture_output=True)
    if git and git.returncode == 0:
        names = [n for n in git.stdout.decode().split("\0") if n]
    else:
        names = []
        for folder, subfolders, files in os.walk(source_dir):
            subfolders[:] = [d for d in subfolders if d != ".git" and not
                             (folder == source_dir and d.startswith("build"))]
            names += [os.path.relpath(os.path.join(folder, f), source_dir) for f in files]
    return sorted(n for n in names if os.path.isfile(os.path.join(source_dir, n)))


def kind_of(path):
    """"shell", "python" or None, from the name or the "#!" line."""
    if path.endswith(".sh"):
        return "shell"
    if path.endswith(".py"):
        return "python"
    try:
        with open(path, "rb") as f:
            first = f.readline(200)
    except OSError:
        return None
    if not first.startswith(b"#!"):
        return None
    interpreter = first[2:].split()
    if interpreter and interpreter[0].endswith(b"/env"):
        interpreter = interpreter[1:]
    program = os.path.basename(interpreter[0]).decode() if interpreter else ""
    if program in SHELLS:
        return "shell"
    if program.startswith("python"):
        return "python"
    return None


class PythonReader(ast.NodeVisitor):
    """The modules a Python script imports and the programs it starts with
    subprocess by a literal name."""

    def __init__(self, found_command, found_module):
        self.found_command = found_command
        self.found_module = found_module

    def visit_Import(self, node):
        for alias in node.names:
            self.found_module(alias.name.split(".")[0], node.lineno)

    def visit_ImportFrom(self, node):
        if node.level == 0 and node.module:
            self.found_module(node.module.split(".")[0], node.lineno)

    def visit_Call(self, node):
        function = node.func
        if isinstance(function, ast.Attribute) and isinstance(function.value, ast.Name) and \
                function.value.id == "subprocess" and node.args:
            program = node.args[0]
            if isinstance(program, (ast.List, ast.Tuple)) and program.elts:
                program = program.elts[0]
            if isinstance(program, ast.Constant) and isinstance(program.value, str):
                self.found_command(program.value.split()[0], node.lineno)
        self.generic_visit(node)


def cmake_test_commands(text):
    """The programs that add_test runs, as written, with their lines."""
    for m in re.finditer(r"\badd_test\s*\(", text):
        end = matching_close(text, m.end())
        words = text[m.end():end].split()
        line = text.count("\n", 0, m.start()) + 1
        if "COMMAND" in words[:-1]:
            yield words[words.index("COMMAND") + 1], line
        elif len(words) > 1 and words[0] != "NAME":
            yield words[1], line


def cmake_targets(text):
    return set(re.findall(r"\badd_(?:executable|custom_target)\s*\(\s*([^\s)]+)", text))


class Packages:
    """What dpkg knows of this machine's packages."""

    def __init__(self):
        out = subprocess.run(["dpkg-query", "-W", "-f",
                              "${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t"
                              "${Depends}, ${Pre-Depends}\t${Provides}\n"],
                             capture_output=True, text=True, check=True).stdout
        self.base = set()
        self.depends = {}
        self.providers = {}
        for row in out.splitlines():
            status, package, essential, priority, depends, provides = row.split("\t")
            if not status.startswith("ii"):
                continue
            if essential == "yes" or priority == "required":
                self.base.add(package)
            self.depends[package] = set(names(depends))
            for provided in names(provides):
                self.providers.setdefault(provided, set()).add(package)

    @staticmethod
    def owners(paths):
        """The packages that install each path, for those dpkg knows."""
        if not paths:
            return {}
        out = subprocess.run(["dpkg-query", "-S", "--", *sorted(paths)], capture_output=True,
                             text=True).stdout
        owners = {}
        for row in out.splitlines():
            packages, sep, path = row.partition(": ")
            if sep and not packages.startswith("diversion by"):
                owners[path] = {p.strip().split(":")[0] for p in packages.split(",")}
        return owners


def names(relations):
    """The package names of a Depends-like field, without versions, qualifiers
    or architectures."""
    found = []
    for relation in relations.split(","):
        for alternative in relation.split("|"):
            alternative = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alternative).strip()
            if alternative:
                found.append(alternative.split(":")[0])
    return found


def path_chain(path):
    """The path, the paths its symbolic links lead to, one link at a time,
    and the same under /usr and without it (a merged /usr)."""
    chain = []
    for _ in range(10):
        chain.append(path)
        if not os.path.islink(path):
            break
        path = os.path.normpath(os.path.join(os.path.dirname(path), os.readlink(path)))
    variants = []
    for p in chain:
        variants.append(p)
        for merged, unmerged in (("/usr/bin/", "/bin/"), ("/usr/sbin/", "/sbin/"),
                                 ("/usr/lib/", "/lib/")):
            if p.startswith(merged):
                variants.append(unmerged + p[len(merged):])
            elif p.startswith(unmerged):
                variants.append(merged + p[len(unmerged):])
    return variants


def setup_list(source_dir, mode):
    out = subprocess.run([os.path.join(source_dir, "tools", "setup"), "--list", mode],
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def build_depends(control):
    """The relations of the source stanza's Build-Depends fields, each a list
    of alternatives."""
    with open(control, encoding="utf-8") as f:
        source = f.read().split("\n\n")[0]
    fields = re.findall(r"^Build-Depends(?:-Arch|-Indep)?:(.*(?:\n[ \t].*)*)", source, re.M)
    relations = []
    for field in fields:
        for relation in field.split(","):
            alternatives = names(relation)
            if alternatives:
                relations.append(alternatives)
    return relations


def check(source_dir):
    findings = []
    packages = Packages()
    package_list = setup_list(source_dir, "package")
    test_list = setup_list(source_dir, "test")

    # The package build.
    def installed_by(name, listed):
        return name in listed or bool(packages.providers.get(name, set()) & listed)

    control = os.path.join(source_dir, "debian", "control")
    relations = build_depends(control) + [["build-essential"]]
    for alternatives in relations:
        if not any(installed_by(a, package_list) for a in alternatives):
            findings.append(f"debian/control: the package build needs {' | '.join(alternatives)}, "
                            f"which tools/setup package does not install")

    # What the scripts and tests run.
    uses = []  # (where, program)
    functions = set()
    targets = set()
    python_modules = []
    files = tree_files(source_dir)
    for name in files:
        path = os.path.join(source_dir, name)
        base = os.path.basename(name)
        if base == "CMakeLists.txt" or base.endswith(".cmake"):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            targets |= cmake_targets(text)
            uses += [(f"{name}:{line}", program) for program, line in cmake_test_commands(text)]
            continue
        kind = kind_of(path)
        if kind is None:
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if kind == "shell":
            ShellReader(lambda program, line, n=name: uses.append((f"{n}:{line}", program)),
                        functions).read(text)
            continue
        lines = text.splitlines()
        if lines and lines[0].startswith("#!"):
            interpreter = lines[0][2:].split()
            program = interpreter[1] if interpreter[0].endswith("/env") and len(interpreter) > 1 \
                else interpreter[0]
            uses.append((f"{name}:1", program))
        PythonReader(lambda program, line, n=name: uses.append((f"{n}:{line}", program)),
                     lambda module, line, n=name: python_modules.append((f"{n}:{line}", module, n))
                     ).visit(ast.parse(text, filename=name))

    builtins = shell_builtins()
    commands = {}  # where, program -> path or None
    for where, program in uses:
        if "$" in program or not program:
            continue
        if "/" in program:
            if os.path.isabs(program):
                commands[(where, program)] = [program] if os.path.exists(program) else []
            continue
        # The tree's own programs, as the package installs them, need no package.
        if program in builtins or program in functions or program in targets:
            continue
        commands[(where, program)] = on_path(program)

    # The tree's own modules need no package.
    own_modules = {os.path.splitext(os.path.basename(n))[0] for n in files if n.endswith(".py")} | \
        {os.path.basename(os.path.dirname(n)) for n in files if n.endswith("/__init__.py")}
    imported = {module for _, module, _ in python_modules if module not in own_modules}
    origins = module_origins(imported)
    modules = {(where, module): ([origins[module]] if origins[module] else [])
               for where, module, _ in python_modules
               if module in origins and origins[module] != "standard"}

    chains = {path: path_chain(path) for paths in list(commands.values()) + list(modules.values())
              for path in paths}
    owners = Packages.owners({p for chain in chains.values() for p in chain})

    def accepted(package):
        return package in test_list or package in packages.base or \
            any(package in packages.depends.get(listed, ()) for listed in test_list)

    def check_path(where, what, paths):
        if not paths:
            findings.append(f"{where}: {what} is not installed here; tools/setup test installs "
                            f"no package that provides it")
            return
        # The first one that a package installs: a fresh system has no other.
        owner = next((owners[p] for path in paths for p in chains[path] if p in owners), None)
        if owner is None:
            findings.append(f"{where}: {what} is {paths[0]}, which no Debian package installs")
        elif not any(accepted(p) for p in owner):
            findings.append(f"{where}: {what} comes from the package {', '.join(sorted(owner))}, "
                            f"which tools/setup test does not install")

    for (where, program), paths in sorted(commands.items()):
        check_path(where, f"the command {program}", paths)
    for (where, module), paths in sorted(modules.items()):
        check_path(where, f"the Python module {module}", paths)

    summary = (f"{len(relations)} build dependencies, {len(commands)} uses of commands and "
               f"{len(modules)} of Python modules checked against tools/setup")
    return findings, summary


def main():
    findings, summary = check(os.path.abspath(sys.argv[1]))
    print(summary)
    for finding in findings:
        print("FAIL " + finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

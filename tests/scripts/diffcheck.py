#!/usr/bin/env python3
"""Compare the entities lumenta documents with an independent reader.

The reference reader is Python's own ast module for Python and
universal-ctags for the C family (C, C++, Java, C#, Objective-C, PHP), Tcl,
Fortran and VHDL. Every entity the
reference finds is looked up in lumenta's XML output (GENERATE_XML = YES,
EXTRACT_ALL = YES); the ones the output lacks, names differently, places in
another scope or documents as another kind are listed, and the match rate is
printed per kind and overall. For Python it also prints how many docstrings
and parameter lists were kept.

Usage:
  diffcheck.py --lang LANG (--binary LUMENTA | --xml DIR) [options] SRC...

  LANG is python, cpp, java, csharp, objc, php, tcl, fortran or vhdl. SRC are files or folders
  (folders are walked for the language's file endings). With --binary the
  program is run on exactly those files into a temporary folder; with --xml
  an existing XML output folder is read instead.

Options:
  --all            list every miss (default: the first 40 and a count)
  --min-rate PCT   exit 1 when the overall match rate is below PCT
  --keep DIR       run lumenta into DIR and keep it (instead of a temp folder)
  --ctags-arg ARG  extra argument for ctags (repeatable), e.g. -D macros
  --javadoc        Java: the reference is javadoc (every package, type and
                   member it reads, through tests/scripts/ListMembers.java)
  --javadoc-arg ARG  extra argument for javadoc (repeatable), e.g.
                   --javadoc-arg=--patch-module
                   --javadoc-arg=java.base=SRC/java.base for the JDK's own
  --timeout SEC    limit for the lumenta run (default 3600)
  --config LINE    extra configuration line (repeatable), e.g.
                   'PREDEFINED = FMT_USE_FCNTL=1'

Exit status: 0 when the check ran (and met --min-rate), 1 when the rate is
below --min-rate or lumenta failed, 2 on a usage error or a missing tool.

Real projects (what the before/after figures of the front ends are taken
on; B is the binary to check, e.g. build/release/lumenta):
  D=tests/scripts/diffcheck.py B=build/release/lumenta
  $D --lang python  --binary $B /usr/lib/python3/dist-packages/click
  $D --lang python  --binary $B /usr/lib/python3/dist-packages/requests
  $D --lang python  --binary $B /usr/lib/python3.11/json
  $D --lang python  --binary $B /usr/lib/python3.11/email
  $D --lang tcl     --binary $B /usr/share/tcltk/tcllib1.21
  $D --lang cpp     --binary $B /usr/include/fmt
  $D --lang cpp     --binary $B /usr/include/tinyxml2.h
  $D --lang fortran --binary $B /work/shared/corpora/lapack-subset
  $D --lang fortran --binary $B /work/shared/corpora/fortran-stdlib
  $D --lang vhdl    --binary $B /work/shared/corpora/neorv32
  $D --lang vhdl    --binary $B /usr/lib/ghdl/src
  $D --lang java    --binary $B /work/shared/corpora/java-commons-lang
  $D --lang csharp  --binary $B /work/shared/corpora/csharp-humanizer
  $D --lang php     --binary $B /work/shared/corpora/php-guzzle
  $D --lang php     --binary $B /work/shared/corpora/php-flysystem
  $D --lang objc    --binary $B --config 'MACRO_EXPANSION = YES' \
     --config 'PREDEFINED = <the list the README gives>' \
     /work/shared/corpora/objc-sdwebimage
  $D --lang java --javadoc --binary $B /work/shared/corpora/java-commons-lang
bench/diffcheck_real.sh [BINARY] [KEEP_DIR] runs them all, and the
projects of Debian packages and npm it names, into one table.

A Python name defined several times (overload stubs, a redefinition) is
compared with its documented definition, else with its last, as Python
binds it; the output lists each definition.

Not compared: Python functions nested in functions, C++ entities in
anonymous scopes or local to a function body, and the ports of VHDL
component declarations (they repeat the entity's). VHDL design units of one
name in several files (a library per standard) count once per file, each
found in its own file. ctags reads C and C++ without the preprocessor:
what sits under a false #if (worked out here from PREDEFINED, the files'
own #defines and those of their quoted includes; an unknown name is 0) is
not compared, nor what ctags takes for a function although the input
defines its name (in capitals) as a function-like macro (a macro call in a class or
namespace body); --config 'PREDEFINED = ...' sets the macros the project
expects. Where ctags
gives no scope but the output holds the name in a scope of the same file
(macros around namespaces, some Fortran modules), the entity counts as found
and is listed among the notes; so does a C++ friend function defined in its
class, which ctags files in the enclosing namespace and the output with the
class, on the same line; so does a VHDL process without a label, which
ctags names with a made-up word, when the output has a process on its line.
A Fortran procedure inside another one's body is not compared also where
ctags gives it the module (its host's name is a fypp template's); a name
a template writes ("f_${k}$", which ctags cuts at the "$") is matched with
the entity on its line whose name starts so.
The words ctags takes for signals in a VHDL attribute statement ("signal is"
followed by an expression) are not compared, nor an interface package
of a generic list ("package p is new q generic map (<>)"), which ctags
takes for a design unit.

Java, C#, Objective-C and PHP: what sits under a false #if (worked out here
from PREDEFINED, the files' own #defines and those of their quoted
includes; an unknown name is 0) and what is local to a body (locals,
anonymous classes, a closure's variables, an enum constant's own methods)
is not compared. ctags' scopes lack the Java package and the C#
file-scoped namespace; both are added. Entities ctags misreads are left
out and counted: names made of availability macros and their arguments
("NS_UNAVAILABLE", "tvos"), property attributes taken for categories,
annotations taken for enum constants, and the class line of an
Objective-C category or extension (the category is compared). A C#
primary constructor that ctags reads as a method is the class; an
explicit interface implementation ("string IFoo.Bar()") is the member Bar
on its line, a conversion operator is "operator T". ctags takes the
"class" of a "where T : class" constraint for a class head, and in
Objective-C "@protocol P;" for the protocol's head: the scopes after them
are not trusted, and the entity of the name on the line is the one. A C
function in an Objective-C file has no struct for its scope. An
Objective-C getter defined in the @implementation matches its property;
methods defined only there are compared too (EXTRACT_LOCAL_METHODS = YES).
"""

import argparse
import ast
import collections
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

ENDINGS = {
    'python': ('.py',),
    'cpp': ('.h', '.hh', '.hpp', '.hxx', '.h++', '.inl', '.ipp',
            '.c', '.cc', '.cpp', '.cxx', '.c++'),
    'tcl': ('.tcl', '.tk', '.itcl'),
    'fortran': ('.f', '.for', '.f77', '.f90', '.f95', '.f03', '.f08',
                '.F', '.F90', '.fypp'),
    'vhdl': ('.vhd', '.vhdl'),
    'java': ('.java',),
    'csharp': ('.cs',),
    'objc': ('.h', '.m', '.mm'),
    'php': ('.php', '.inc'),
}

# Reference kind -> the output kinds that count as the same entity.
CLASSLIKE = {'class', 'struct', 'union', 'interface', 'exception'}
ACCEPT = {
    'python': {'module': {'namespace', 'package'}, 'class': CLASSLIKE,
               'function': {'function'}, 'method': {'function'}},
    'cpp': {'class': CLASSLIKE, 'struct': CLASSLIKE, 'union': CLASSLIKE,
            'namespace': {'namespace'}, 'function': {'function', 'friend'},
            'prototype': {'function', 'friend'}},
    'tcl': {'namespace': {'namespace'}, 'procedure': {'function'},
            'class': CLASSLIKE, 'method': {'function'}},
    'fortran': {'module': {'module', 'namespace'},
                'submodule': {'module', 'namespace'},
                'type': CLASSLIKE | {'type'},
                'interface': {'interface', 'function', 'subroutine'},
                'subroutine': {'function', 'subroutine'},
                'function': {'function', 'subroutine'}},
    # VHDL units become classes; what they hold becomes plain members.
    'vhdl': {'entity': {'class'}, 'architecture': {'class'},
             'package': {'class', 'namespace'},
             'process': {'function'}, 'component': {'variable', 'function'},
             'signal': {'variable'}, 'port': {'variable'}},
    # A Java or C# enum is a member enum of its scope or a class of its own.
    'java': {'package': {'namespace'}, 'class': CLASSLIKE,
             'interface': CLASSLIKE, 'enum': {'enum', 'class'},
             'annotation': CLASSLIKE, 'enumConstant': {'enumvalue', 'variable'},
             'field': {'variable'}, 'method': {'function'}},
    # A C# property documented as a variable is a miss: the page lists it
    # with the fields, without its accessors.
    'csharp': {'namespace': {'namespace'}, 'class': CLASSLIKE,
               'struct': CLASSLIKE, 'interface': CLASSLIKE,
               'enum': {'enum', 'class'}, 'enumerator': {'enumvalue', 'variable'},
               'field': {'variable'}, 'method': {'function'},
               'property': {'property'}, 'event': {'event', 'variable'}},
    # An implementation is the class it implements; "class" is ctags' kind
    # of a class method. A method that implements a property's getter is
    # that property.
    'objc': {'interface': {'class'}, 'implementation': {'class'},
             'protocol': {'protocol'}, 'category': {'category'},
             'method': {'function', 'property'}, 'class': {'function', 'property'},
             'property': {'property', 'variable'}, 'function': {'function'}},
    'php': {'namespace': {'namespace'}, 'class': CLASSLIKE,
            'interface': CLASSLIKE, 'trait': CLASSLIKE | {'trait'},
            'function': {'function'}, 'define': {'variable'},
            'variable': {'variable'}},
}
# Languages read by the C-family scanner whose reference comes from ctags:
# their false #if regions are worked out here and left out.
CFAMILY_NEW = {'java', 'csharp', 'objc', 'php'}
CASELESS = {'fortran', 'vhdl'}
VHDL_UNITS = {'entity', 'architecture', 'package'}
NON_SCOPES = {'file', 'dir', 'page', 'group', 'example'}


def strip_template_args(q):
    out, depth = [], 0
    for i, ch in enumerate(q):
        # The angle brackets of operator<, operator<<= ... are the name.
        if ch in '<>' and re.search(r'operator\s*[<>=]*$', q[:i]):
            out.append(ch)
        elif ch == '<':
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return re.sub(r'\s+(?=\.|$)', '', ''.join(out))


# The scope separator of the qualified names compared: Tcl names may hold
# dots ("proc .RS"), so Tcl keeps its own "::".
SEP = '.'


def norm_qual(text, lang):
    """A dotted qualified name from any of the scope spellings."""
    if lang == 'tcl':
        return re.sub(r'^(::)+', '', text)
    q = text.replace('::', '.').replace('\\', '.').strip('.')
    if lang == 'fortran':
        q = re.sub(r'\b(?:operator|assignment)\s*\((.*?)\)', r'\1', q,
                   flags=re.I)
        # A defined input/output generic is its statement's name.
        q = re.sub(r'\b(read|write)\s*\(\s*(?:un)?formatted\s*\)', r'\1', q, flags=re.I)
    if lang in ('java', 'csharp'):
        q = strip_template_args(q)
    if lang == 'objc':
        # A category "Class(Name)" is ctags' "Class.Name"; a class
        # extension "Class()" adds to the class.
        q = re.sub(r'\(\s*\)', '', q)
        # A protocol is registered as "Name-p".
        q = re.sub(r'-p(?=\.|$)', '', q)
        q = re.sub(r'\(\s*(\w+)\s*\)', r'.\1', q)
    if lang == 'cpp':
        # ctags names a specialisation without its template arguments.
        q = strip_template_args(q)
        q = re.sub(r'\s+(?=[*&])', '', q)
    if lang == 'vhdl':
        # A unit of the same name as one in another file is registered with
        # "-2", "-3" ... added; it is that file's unit of the name.
        q = re.sub(r'-\d+(?=\.|$)', '', q)
        # A package body is registered as "_" and its package's name.
        q = re.sub(r'(^|\.)_', r'\1', q)
    # "operator =" and "operator=" are one name.
    q = re.sub(r'\boperator\s+(?=[^\w\s])', 'operator', q)
    if lang in CASELESS:
        q = q.lower()
    return q


class Entity:
    # bare: the reference gave no scope of its own (the scope is the file's
    # C# namespace, added here).
    # on_line: only an output entity on the same line is this one (a name
    # that overloads share). lost_scope: the reference's scope is not to be
    # trusted; the entity of the name on the line in the file is this one.
    # template: the reference's name is the start of a name that a
    # template writes (fypp's "f_${k}$"); the entity on the line whose name
    # starts so is this one.
    __slots__ = ('kind', 'qual', 'file', 'line', 'doc', 'params', 'bare', 'on_line',
                 'lost_scope', 'template')

    def __init__(self, kind, qual, file, line, doc=None, params=None, bare=False,
                 on_line=False, lost_scope=False, template=False):
        self.kind, self.qual, self.file, self.line = kind, qual, file, line
        self.doc, self.params, self.bare, self.on_line = doc, params, bare, on_line
        self.lost_scope, self.template = lost_scope, template

    @property
    def name(self):
        return self.qual.rsplit(SEP, 1)[-1]

    @property
    def scope(self):
        return self.qual.rsplit(SEP, 1)[0] if SEP in self.qual else ''


def collect_sources(paths, lang):
    files = []
    for p in paths:
        if os.path.isdir(p):
            for root, dirs, names in os.walk(p):
                dirs.sort()
                for n in sorted(names):
                    if n.endswith(ENDINGS[lang]):
                        files.append(os.path.join(root, n))
        elif os.path.isfile(p):
            files.append(p)
        else:
            sys.exit('diffcheck: no such file or folder: %s' % p)
    return [os.path.realpath(f) for f in files]


# ---------------------------------------------------------------- reference

def python_module_name(path):
    d, base = os.path.split(path)
    parts = [] if base == '__init__.py' else [base[:-3]]
    while os.path.isfile(os.path.join(d, '__init__.py')):
        d, pkg = os.path.split(d)
        parts.insert(0, pkg)
    return '.'.join(parts) or base[:-3]


def python_params(args):
    names = [a.arg for a in args.posonlyargs + args.args]
    if args.vararg:
        names.append(args.vararg.arg)
    names += [a.arg for a in args.kwonlyargs]
    if args.kwarg:
        names.append(args.kwarg.arg)
    return names


def python_reference(files, problems):
    out = []
    for f in files:
        try:
            with open(f, 'rb') as fh:
                tree = ast.parse(fh.read(), filename=f)
        except (SyntaxError, ValueError) as e:
            problems.append('%s: not read by ast (%s)' % (f, e))
            continue
        mod = python_module_name(f)
        out.append(Entity('module', mod, f, 1, ast.get_docstring(tree)))

        def walk(body, scope, in_class):
            for node in body:
                if isinstance(node, ast.ClassDef):
                    q = scope + '.' + node.name
                    out.append(Entity('class', q, f, node.lineno,
                                      ast.get_docstring(node)))
                    walk(node.body, q, True)
                elif isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef)):
                    out.append(Entity('method' if in_class else 'function',
                                      scope + '.' + node.name, f, node.lineno,
                                      ast.get_docstring(node),
                                      python_params(node.args)))
                else:
                    # Definitions under if/try/with at this level still
                    # belong to the module or class.
                    for field in ('body', 'orelse', 'finalbody', 'handlers'):
                        sub = getattr(node, field, None)
                        if isinstance(sub, list) and not isinstance(
                                node, (ast.FunctionDef, ast.Lambda)):
                            walk(sub, scope, in_class)
                    if isinstance(node, ast.ExceptHandler):
                        walk(node.body, scope, in_class)
        walk(tree.body, mod, False)
    return python_bound_definitions(out)


def python_bound_definitions(ents):
    """One entity per qualified name: of several definitions (@overload
    stubs, a redefinition) the documented one, else the last, as Python
    binds it; it keeps the place of the first."""
    keep, where = [], {}
    for e in ents:
        key = (e.kind, e.qual)
        if key not in where:
            where[key] = len(keep)
            keep.append(e)
        elif e.doc or not keep[where[key]].doc:
            keep[where[key]] = e
    return keep


CTAGS = {
    'cpp': (['--languages=C,C++', '--kinds-C++=+p', '--kinds-C=+p'],
            {'class', 'struct', 'union', 'namespace', 'function', 'prototype'}),
    'tcl': (['--languages=Tcl,TclOO'],
            {'namespace', 'procedure', 'class', 'method'}),
    'fortran': (['--languages=Fortran', '--langmap=Fortran:+.fypp'],
                {'module', 'submodule', 'type', 'interface', 'subroutine',
                 'function'}),
    'vhdl': (['--languages=VHDL', '--kinds-VHDL=+C'],
             {'entity', 'architecture', 'package', 'process', 'component',
              'signal', 'port'}),
    'java': (['--languages=Java'],
             {'package', 'class', 'interface', 'enum', 'annotation',
              'enumConstant', 'field', 'method'}),
    'csharp': (['--languages=C#'],
               {'namespace', 'class', 'struct', 'interface', 'enum',
                'enumerator', 'field', 'method', 'property', 'event'}),
    'objc': (['--languages=ObjectiveC', '--langmap=ObjectiveC:.h.m.mm'],
             {'interface', 'implementation', 'protocol', 'category',
              'method', 'class', 'property', 'function'}),
    'php': (['--languages=PHP', '--langmap=PHP:+.inc'],
            {'namespace', 'class', 'interface', 'trait', 'function',
             'define', 'variable'}),
}


# ------------------------------------------------- conditional compilation

def predefined_macros(config_lines):
    """The macros PREDEFINED defines: NAME=VALUE, NAME (as 1), NAME(args)=
    (a function-like macro, known only by name) and NAME:=VALUE."""
    import shlex
    macros = {}
    for line in config_lines:
        m = re.match(r'\s*PREDEFINED\s*\+?=\s*(.*)', line)
        if not m:
            continue
        try:
            words_ = shlex.split(m.group(1))
        except ValueError:
            words_ = m.group(1).split()
        for w in words_:
            d = re.match(r'([A-Za-z_]\w*)(\([^)]*\))?\s*(:?=(.*))?$', w)
            if d:
                macros[d.group(1)] = None if d.group(2) else (
                    d.group(4) if d.group(3) else '1')
    return macros


def eval_condition(expr, macros):
    """The truth of a #if expression as a C preprocessor sees it: an
    unknown name is 0, a name is replaced by its value."""
    expr = re.sub(r'/\*.*?\*/|//.*', '', expr)
    expr = re.sub(r'\bdefined\s*\(\s*(\w+)\s*\)|\bdefined\s+(\w+)',
                  lambda m: ' 1 ' if (m.group(1) or m.group(2)) in macros else ' 0 ',
                  expr)
    # __has_include(<x>), __has_feature(x) and other calls: unknown here.
    for _ in range(3):
        expr = re.sub(r'\b[A-Za-z_]\w*\s*\([^()]*\)', ' 0 ', expr)
    for _ in range(8):
        def value(m):
            name = m.group(0)
            v = macros.get(name)
            return ' (%s) ' % v if v not in (None, '') else ' 0 '
        new = re.sub(r'\b(?!0[xX])[A-Za-z_]\w*\b', value, expr)
        if new == expr:
            break
        expr = new
        expr = re.sub(r'\bdefined\s*\(\s*(\w+)\s*\)', ' 0 ', expr)
    expr = re.sub(r'\b(0[xX][0-9a-fA-F]+|\d+)[uUlL]+\b', r'\1', expr)
    expr = expr.replace('&&', ' and ').replace('||', ' or ')
    expr = re.sub(r'!(?!=)', ' not ', expr).replace('/', '//')
    try:
        return bool(eval(expr, {'__builtins__': {}}, {}))
    except Exception:  # noqa: BLE001 - an expression this reader cannot follow
        return False


DIRECTIVE = re.compile(r'^\s*#\s*(\w+)(.*)$')
INCLUDE = re.compile(r'^\s*#\s*(?:include|import)\s*"([^"]+)"')


def logical_lines(path):
    try:
        with open(path, encoding='utf-8-sig', errors='replace') as fh:
            raw = fh.read().split('\n')
    except OSError:
        return []
    out, i = [], 0
    while i < len(raw):
        start, text = i + 1, raw[i]
        while text.endswith('\\') and i + 1 < len(raw):
            i += 1
            text = text[:-1] + ' ' + raw[i]
        out.append((start, text, i + 1))
        i += 1
    return out


def false_if_lines(files, macros):
    """Per file, the lines under a false #if, with the macros PREDEFINED
    sets and those the file and its quoted includes define."""
    by_base = collections.defaultdict(list)
    for f in files:
        by_base[os.path.basename(f)].append(f)
    result = {}

    def scan(path, defs, seen, dead):
        seen.add(path)
        stack = []  # (active, a branch was taken, enclosing active)
        active = True
        for start, text, end in logical_lines(path):
            m = DIRECTIVE.match(text)
            if m:
                word, rest = m.group(1), m.group(2)
                if word in ('if', 'ifdef', 'ifndef'):
                    if word == 'if':
                        cond = eval_condition(rest, defs)
                    else:
                        cond = (rest.split() or [''])[0] in defs
                        cond = cond if word == 'ifdef' else not cond
                    stack.append((active, active and cond, active))
                    active = active and cond
                elif word == 'elif' and stack:
                    _, taken, outer = stack[-1]
                    cond = outer and not taken and eval_condition(rest, defs)
                    stack[-1] = (cond, taken or cond, outer)
                    active = cond
                elif word == 'else' and stack:
                    _, taken, outer = stack[-1]
                    active = outer and not taken
                    stack[-1] = (active, True, outer)
                elif word == 'endif' and stack:
                    active = stack.pop()[2]
                elif active and word == 'define':
                    d = re.match(r'\s*([A-Za-z_]\w*)(\()?\s*(.*)', rest)
                    if d:
                        defs[d.group(1)] = None if d.group(2) else (d.group(3).strip() or '')
                elif active and word == 'undef':
                    defs.pop((rest.split() or [''])[0], None)
                elif active:
                    inc = INCLUDE.match(text)
                    if inc:
                        name = inc.group(1)
                        here = os.path.join(os.path.dirname(path), name)
                        cands = [os.path.realpath(here)] if os.path.isfile(here) else \
                            by_base.get(os.path.basename(name), [])[:1]
                        for c in cands:
                            if c not in seen:
                                scan(c, defs, seen, None)
                continue
            if not active and dead is not None:
                dead.update(range(start, end + 1))

    for f in files:
        dead = set()
        scan(f, dict(macros), set(), dead)
        result[f] = dead
    return result


# javadoc's element kinds as the ctags kinds compared.
JAVADOC_KINDS = {'PACKAGE': 'package', 'CLASS': 'class', 'RECORD': 'class',
                 'INTERFACE': 'interface', 'ENUM': 'enum', 'ANNOTATION_TYPE': 'annotation',
                 'ENUM_CONSTANT': 'enumConstant', 'FIELD': 'field', 'METHOD': 'method',
                 'CONSTRUCTOR': 'method'}


def javadoc_reference(files, extra, problems):
    for tool in ('javac', 'javadoc'):
        if not shutil.which(tool):
            sys.exit('diffcheck: %s is not installed' % tool)
    doclet = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'ListMembers.java')
    with tempfile.TemporaryDirectory(prefix='diffcheck-javadoc-') as tmp:
        res = subprocess.run(['javac', '-d', tmp, doclet], capture_output=True, check=False)
        if res.returncode != 0:
            sys.exit('diffcheck: cannot compile %s: %s' % (doclet, res.stderr.decode(errors='replace')[:300]))
        argfile = os.path.join(tmp, 'files')
        with open(argfile, 'w', encoding='utf-8') as fh:
            fh.write('\n'.join('"%s"' % f for f in files) + '\n')
        res = subprocess.run(['javadoc', '-docletpath', tmp, '-doclet', 'ListMembers', '-private',
                              '-quiet'] + list(extra) + ['@' + argfile],
                             capture_output=True, check=False)
    if res.returncode != 0:
        problems.append('javadoc: status %d: %s' % (
            res.returncode, res.stderr.decode(errors='replace')[:300]))
    out = []
    for raw in res.stdout.decode(errors='replace').splitlines():
        parts = raw.split('\t')
        if len(parts) == 4 and parts[0] in JAVADOC_KINDS:
            out.append(Entity(JAVADOC_KINDS[parts[0]], norm_qual(parts[1], 'java'),
                              os.path.realpath(parts[2]) if parts[2] else '', int(parts[3])))
    return out


def ctags_reference(files, lang, extra, problems, skipped):
    if not shutil.which('ctags'):
        sys.exit('diffcheck: universal-ctags (ctags) is not installed')
    opts, kinds = CTAGS[lang]
    cmd = ['ctags', '--output-format=json', '--fields=+nKZS', '-f', '-',
           '-L', '-'] + opts + list(extra)
    res = subprocess.run(cmd, input='\n'.join(files).encode(),
                         capture_output=True, check=False)
    if res.returncode != 0:
        problems.append('ctags: status %d: %s' % (
            res.returncode, res.stderr.decode(errors='replace')[:300]))
    out = []
    tags = []
    for raw in res.stdout.decode(errors='replace').splitlines():
        try:
            tags.append(json.loads(raw))
        except ValueError:
            continue
    # Tcl class names may hold dots ("oo::class.Delegate").
    tcl_classes = {t.get('name') for t in tags if t.get('kind') == 'class'}
    if lang in CFAMILY_NEW:
        return cfamily_reference(tags, files, lang, kinds, skipped)
    # ctags reads every branch of an #if; the preprocessor only the true
    # ones, with the macros PREDEFINED sets and the files define.
    dead = false_if_lines(files, predefined_macros(CONFIG_LINES)) if lang == 'cpp' else {}
    # A function-like macro of the input in capitals cannot also name a
    # function (the preprocessor would expand it): such a "function" is
    # ctags reading a macro call in a class or namespace body.
    macro_calls = set()
    if lang == 'cpp':
        for f in files:
            macro_calls.update(re.findall(r'^[ \t]*#[ \t]*define[ \t]+(\w+)\(', file_text(f), re.M))
    # The classes local to a function body, whose members are local too.
    local_scopes = set()
    if lang == 'cpp':
        for tag in tags:
            if tag.get('scopeKind') in ('function', 'prototype') and tag.get('kind') in (
                    'class', 'struct', 'union', 'enum'):
                local_scopes.add(tag['scope'] + '::' + tag['name'])
    for tag in tags:
        kind = tag.get('kind')
        if tag.get('_type') != 'tag' or kind not in kinds:
            continue
        if tag.get('line', 0) in dead.get(os.path.realpath(tag['path']), ()):
            skipped['under a false #if'] += 1
            continue
        scope = tag.get('scope', '')
        if '__anon' in scope or '__anon' in tag['name']:
            skipped['anonymous scope'] += 1
            continue
        if kind in ('function', 'prototype') and tag['name'] in macro_calls and tag['name'].isupper():
            skipped['a macro call read as a function by ctags'] += 1
            continue
        if lang == 'cpp' and (tag.get('scopeKind') in ('function', 'prototype') or local_scopes and any(
                '::'.join(scope.split('::')[:k]) in local_scopes for k in range(1, scope.count('::') + 2))):
            # Classes and members local to a function body are not part
            # of the documented interface.
            skipped['local to a function body'] += 1
            continue
        if lang == 'fortran' and (tag.get('scopeKind') in ('subroutine', 'function') or
                                  kind in ('subroutine', 'function') and tag.get('line', 0) in
                                  fortran_internal_lines(os.path.realpath(tag['path']))):
            # A procedure after "contains" in another one is internal to
            # its host, no part of any interface (ctags may give it the
            # module when the host's name is a template's).
            skipped['internal to a procedure'] += 1
            continue
        if (lang == 'vhdl' and kind == 'signal'
                and re.match(r'/\^\s*attribute\b', tag.get('pattern', ''), re.I)):
            # ctags takes the words of "attribute a of s : signal is e" for
            # signals; the line declares none.
            skipped['words of an attribute statement'] += 1
            continue
        if (lang == 'vhdl' and kind == 'package'
                and re.search(r'generic\s+map\s*\(\s*<>', ' '.join(
                    file_text(os.path.realpath(tag['path'])).split('\n')[tag.get('line', 1) - 1:tag.get('line', 1) + 2]),
                    re.I)):
            # "package p is new q generic map (<>)" in a generic list is an
            # interface package, a generic of its unit, not a unit.
            skipped['interface package of a generic list'] += 1
            continue
        if lang == 'vhdl' and kind == 'port' and tag.get('scopeKind') == 'component':
            # The ports of a component repeat those of its entity.
            skipped['port of a component declaration'] += 1
            continue
        if (lang == 'tcl' and tag.get('scopeKind') == 'class'
                and scope not in tcl_classes):
            # ctags joins a TclOO class to its namespace with a dot.
            scope = scope.replace('.', '::')
        full = (scope + '::' + tag['name']) if scope else tag['name']
        path = os.path.realpath(tag['path'])
        template = lang == 'fortran' and re.search(
            r'\b' + re.escape(tag['name']) + r'\$\{', source_line(path, tag.get('line', 0)), re.I)
        out.append(Entity(kind, norm_qual(full, lang), path, tag.get('line', 0),
                          template=bool(template)))
    return out


FORTRAN_UNIT = re.compile(
    r'^\s*(?!end\b)(?:[^!\'"]*?\s)?(subroutine|function)\s+[\w$]', re.I)
FORTRAN_UNIT_END = re.compile(r'^\s*end\s*(subroutine|function)?\s*(\w.*)?$', re.I)


def fortran_internal_lines(path, cache={}):
    """The lines of a Fortran file that start a procedure inside another
    procedure's body (after its "contains"), outside interface blocks."""
    if path in cache:
        return cache[path]
    internal, depth, interface = set(), 0, 0
    fixed = path.endswith(('.f', '.for', '.f77', '.F'))
    for n, text in enumerate(file_text(path).split('\n'), 1):
        if fixed and text[:1] in ('c', 'C', '*', '!'):
            continue
        code = re.sub(r'!.*', '', text).strip()
        low = code.lower()
        if re.match(r'(abstract\s+)?interface\b', low):
            interface += 1
        elif re.match(r'end\s*interface\b', low):
            interface = max(0, interface - 1)
        elif interface:
            continue
        elif FORTRAN_UNIT.match(code) and not re.match(r'(module\s+)?procedure\b', low):
            if depth:
                internal.add(n)
            depth += 1
        elif depth and FORTRAN_UNIT_END.match(code) and not re.match(
                r'end\s*(do|if|select|where|forall|associate|block|type|module|submodule|'
                r'program|interface|enum|critical|team)\b', low):
            depth -= 1
    cache[path] = internal
    return internal


CONFIG_LINES = []
C_TYPE_WORDS = {'void', 'int', 'char', 'short', 'long', 'float', 'double',
                'unsigned', 'signed', 'BOOL', 'id', 'const'}


def file_text(path, cache={}):
    if path not in cache:
        try:
            with open(path, encoding='utf-8-sig', errors='replace') as fh:
                cache[path] = fh.read()
        except OSError:
            cache[path] = ''
    return cache[path]


def source_line(path, line):
    # ctags cuts its patterns short: the line itself.
    lines = file_text(path).split('\n')
    return lines[line - 1] if 0 < line <= len(lines) else ''


def cfamily_reference(tags, files, lang, kinds, skipped):
    """The reference entities of Java, C#, Objective-C and PHP, with what
    ctags misreads set right or left out, and without what sits under a
    false #if or in a function body."""
    dead = false_if_lines(files, predefined_macros(CONFIG_LINES)) \
        if lang in ('objc', 'csharp') else {}
    # Java scopes lack the package, C# ones a file-scoped namespace.
    outer = {}
    for f in files:
        if lang == 'java':
            m = re.search(r'^\s*package\s+([\w.]+)\s*;', file_text(f), re.M)
        elif lang == 'csharp':
            m = re.search(r'^\s*namespace\s+([\w.]+)\s*;', file_text(f), re.M)
        else:
            m = None
        if m:
            outer[f] = m.group(1)
    renamed, bogus = csharp_misnamed_types(tags) if lang == 'csharp' else ({}, {})
    # ctags takes the "class" of a "where T : class" constraint for a class
    # head: from there on the file's scopes lose their enclosing type.
    constraint_at = {}
    if lang == 'csharp':
        for f in files:
            m = re.search(r'^\s*where\s+\w+\s*:\s*(class|struct)\b', file_text(f), re.M)
            if m:
                constraint_at[f] = file_text(f)[:m.start()].count('\n') + 1
    # ctags takes a forward declaration "@protocol P;" for the protocol's
    # head: what follows it, up to the protocol itself, is scoped by P.
    forward_protocol = {}
    if lang == 'objc':
        for tag in tags:
            if tag.get('kind') == 'protocol':
                path, line = os.path.realpath(tag['path']), tag.get('line', 0)
                forward = re.match(r'\s*@protocol\s+' + re.escape(tag['name']) + r'\s*[;,]',
                                   source_line(path, line))
                first, last = forward_protocol.get((path, tag['name']), (None, None))
                if forward:
                    first = line if first is None else min(first, line)
                else:
                    last = line if last is None else min(last, line)
                forward_protocol[(path, tag['name'])] = (first, last)
    out = []
    for f, ns in outer.items():
        if lang == 'csharp':
            # ctags does not see a file-scoped namespace at all.
            line = file_text(f)[:file_text(f).find('namespace ' + ns)].count('\n') + 1
            out.append(Entity('namespace', norm_qual(ns, lang), f, line))
    for tag in tags:
        kind = tag.get('kind')
        if tag.get('_type') != 'tag' or kind not in kinds:
            continue
        path = os.path.realpath(tag['path'])
        name, scope = tag['name'], tag.get('scope', '')
        pattern = tag.get('pattern', '')
        line = tag.get('line', 0)
        if line in dead.get(path, ()):
            skipped['under a false #if'] += 1
            continue
        if tag.get('scopeKind') in ('method', 'function', 'enumConstant'):
            # Members of a body: locals, anonymous classes, the methods of
            # an enum constant's own body.
            skipped['local to a body'] += 1
            continue
        if lang == 'java' and ('.' in name and kind != 'package'
                               or kind == 'enumConstant' and re.search(
                                   r'@\s*' + re.escape(name) + r'\b|\([^)]*\b'
                                   + re.escape(name) + r'\s*\(', source_line(path, line))):
            # "Float.toString", annotations and calls in a constant's
            # arguments taken for enum constants.
            skipped['misread by ctags'] += 1
            continue
        if lang == 'csharp' and kind == 'field' and csharp_expression_body(path, line, name):
            # ctags reads a property with an expression body ("int P => x;")
            # as a field.
            kind = 'property'
        on_line = False
        if lang == 'csharp' and kind in ('method', 'property', 'event') and '.' in name:
            # An explicit interface implementation ("string IFoo.Bar()") is
            # the type's member Bar; other overloads may share that name.
            name, on_line = name.rsplit('.', 1)[1], True
        if lang == 'csharp' and kind == 'method':
            op = re.search(r'\boperator\s+([\w.]*\b' + re.escape(name) + r')\s*\(',
                           source_line(path, line))
            if op:
                # A conversion operator is named after its type.
                name, on_line = 'operator ' + op.group(1), True
        if lang == 'csharp' and '__anon' in scope:
            # C# has no anonymous types with members: ctags read a
            # constraint's "class" and a body as one.
            skipped['misread by ctags'] += 1
            continue
        if lang == 'csharp':
            full = (scope + '.' + name) if scope else name
            for old, new in renamed.get(path, {}).items():
                if full == old or full.startswith(old + '.'):
                    full = new + full[len(old):]
                    scope, _, name = full.rpartition('.')
            if any(full.startswith(b + '.') or full == b for b in bogus.get(path, ())):
                # A constraint's type taken for a struct, and the body
                # after it.
                skipped['misread by ctags'] += 1
                continue
            if kind in ('method', 'property') and re.search(
                    r'\b(class|struct|record|interface)\s+' + re.escape(name) + r'\b', pattern):
                # A type with a primary constructor or a record read as a
                # method or a property: the type itself.
                kind = 'struct' if re.search(r'\bstruct\b', pattern) else 'class'
            elif kind == 'method' and name in CS_TYPE_WORDS:
                # The result type of a method whose parameters start on
                # the next line.
                skipped['misread by ctags'] += 1
                continue
            else:
                why = next((why for why, k, p in CS_MISREAD_LINES if k == kind and re.search(
                    p.replace('{name}', re.escape(name)), source_line(path, line))), None)
                if why:
                    skipped[why] += 1
                    continue
        lost = line > constraint_at.get(path, line)
        if lang == 'objc':
            head = re.search(r'@(interface|implementation)\s+(\w+)\s*\(\s*(\w*)\s*\)', pattern)
            if kind == 'protocol' and re.match(r'\s*@protocol\s+' + re.escape(name) + r'\s*[;,]',
                                               source_line(path, line)):
                # A forward declaration declares nothing.
                skipped['misread by ctags'] += 1
                continue
            first, last = forward_protocol.get((path, scope), (None, None))
            if tag.get('scopeKind') == 'protocol' and first is not None and first < line and (
                    last is None or line < last):
                lost = True
            if kind == 'function' and tag.get('scopeKind') in ('struct', 'union', 'enum', 'typedef'):
                # A C function is no member of the struct declared before it.
                scope = ''
            if kind == 'category' and not (head and head.group(3) == name):
                # Property attributes and macros taken for categories.
                skipped['misread by ctags'] += 1
                continue
            if re.match(r'[A-Z][A-Z0-9]*_[A-Z0-9_]*$|endif$|__attribute__$', name):
                # A macro after a declaration ("- init NS_UNAVAILABLE;"),
                # a directive or an attribute taken for its name.
                skipped['misread by ctags'] += 1
                continue
            if kind in ('property', 'method', 'class') and (
                    name in C_TYPE_WORDS or re.search(
                        r'\b[A-Z][A-Z0-9_]*\((?:[^()]|\([^()]*\))*\b'
                        + re.escape(name) + r'\b', source_line(path, line))):
                # A word of an availability macro's arguments or a block
                # property's result type.
                skipped['misread by ctags'] += 1
                continue
            if kind in ('interface', 'implementation', 'protocol'):
                # Objective-C containers are never nested; a scope is left
                # over from the declaration before.
                scope = ''
            if kind in ('interface', 'implementation') and head:
                # The class named by a category or an extension is not
                # declared there.
                skipped['class line of a category or extension'] += 1
                continue
        if lang == 'php':
            name = name.lstrip('$')
            if kind == 'variable' and not re.search(
                    r'(^|[(,])\s*((public|protected|private|var|static|readonly)\s+)+'
                    r'([?\w\\|]+\s*)?&?\$' + re.escape(name) + r'\b',
                    source_line(path, line)):
                # A variable of a closure's body taken for a property.
                skipped['local to a body'] += 1
                continue
        bare = lang == 'csharp' and not scope and path in outer
        if kind not in ('package', 'namespace') and path in outer:
            ns = outer[path]
            scope = ns + ('.' + scope if scope else '') if not (
                scope == ns or scope.startswith(ns + '.')) else scope
        full = (scope + '::' + name) if scope else name
        out.append(Entity(kind, norm_qual(full, lang), path, line, bare=bare,
                          on_line=on_line, lost_scope=lost))
    return out


def csharp_expression_body(path, line, name):
    """Whether the C# declaration of name on that line goes on with "=>",
    there or at the start of the next line."""
    m = re.search(r'\b' + re.escape(name) + r'\s*(=>|$)', source_line(path, line))
    return bool(m) and (m.group(1) == '=>' or source_line(path, line + 1).lstrip().startswith('=>'))


# C# entities ctags makes of a line that declares no such entity: what
# is left out, the kind ctags gives, and the line's pattern ({name} is the
# name ctags gives).
CS_MISREAD_LINES = [
    # The base of a type with a primary constructor.
    ('misread by ctags', 'property', r'\b(class|struct|record)\s+\w+\s*\(.*\)\s*:.*\b{name}\b'),
    # A parameter of a method or operator head without a brace after it,
    # or a named element of a tuple type.
    ('misread by ctags', 'field', r'\((?:[^()]|\([^()]*\))*\b{name}\s*[,)]'),
    # An argument of a call that spans lines.
    ('misread by ctags', 'field', r'^\s*(out|ref)\s+{name}\s*[,)]'),
    # A constraint's type with the body's brace after it, and the type
    # parameter of a constraint.
    ('misread by ctags', 'property', r'^\s*where\s+\w+\s*:.*\b{name}\b'),
    ('misread by ctags', 'field', r'^\s*where\s+{name}\s*:'),
    # A local of a body that ctags did not see as one.
    ('local to a body', 'field', r'^\s*var\s+{name}\b'),
]
CS_TYPE_WORDS = {'void', 'bool', 'int', 'uint', 'long', 'ulong', 'short', 'ushort',
                 'byte', 'sbyte', 'char', 'float', 'double', 'decimal', 'string', 'object'}


def csharp_misnamed_types(tags):
    """Per file, the C# types ctags names after a type parameter (an
    attribute on the parameter, a "where" clause on the next line), each
    with the name of the type whose head is above it; and the types it
    makes of a constraint ("where T : struct, Enum")."""
    renamed, bogus = {}, {}
    for tag in tags:
        if tag.get('_type') != 'tag' or tag.get('kind') not in ('class', 'struct', 'interface'):
            continue
        name, scope = tag['name'], tag.get('scope', '')
        if re.search(r'\b(class|struct|record|interface)\s+' + re.escape(name) + r'\b',
                     tag.get('pattern', '')):
            continue
        path, line = os.path.realpath(tag['path']), tag.get('line', 0)
        full = (scope + '.' + name) if scope else name
        heads = [m.group(2) for n in range(max(1, line - 3), line + 1) for m in re.finditer(
            r'\b(class|struct|record|interface)\s+(\w+)', source_line(path, n))]
        if heads:
            renamed.setdefault(path, {})[full] = (scope + '.' if scope else '') + heads[-1]
        elif re.match(r'\s*where\s+\w+\s*:', source_line(path, line)):
            bogus.setdefault(path, set()).add(full)
    return renamed, bogus


# ------------------------------------------------------------------- output

def text_of(elem):
    return ' '.join(''.join(elem.itertext()).split()) if elem is not None else ''


def output_params(mdef):
    names = []
    for p in mdef.findall('param'):
        n = p.findtext('declname') or p.findtext('defname')
        if not n:
            # Untyped languages may keep the bare name in the type.
            typ = (p.findtext('type') or '').split()
            n = typ[-1] if typ else ''
        names.append(n)
    if not names:
        args = (mdef.findtext('argsstring') or '').strip()
        if args.startswith('(') and ')' in args:
            inner = args[1:args.rindex(')')]
            depth, cur = 0, ''
            for ch in inner + ',':
                if ch in '([{':
                    depth += 1
                elif ch in ')]}':
                    depth -= 1
                if ch == ',' and depth == 0:
                    names.append(re.split(r'[=:]', cur)[0].strip())
                    cur = ''
                else:
                    cur += ch
    return [n.lstrip('*') for n in names if n.strip() not in ('', '*', '/')]


def read_output(xmldir, lang):
    index = os.path.join(xmldir, 'index.xml')
    if not os.path.isfile(index):
        sys.exit('diffcheck: no index.xml in %s' % xmldir)
    try:
        refids = [c.get('refid') for c in ET.parse(index).getroot().iter('compound')]
    except ET.ParseError as e:
        sys.exit('diffcheck: cannot read %s: %s' % (index, e))
    ents = []
    for refid in refids:
        path = os.path.join(xmldir, refid + '.xml')
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as e:
            print('diffcheck: cannot read %s: %s' % (path, e), file=sys.stderr)
            continue
        for cdef in root.iter('compounddef'):
            ckind = cdef.get('kind')
            cname = norm_qual(cdef.findtext('compoundname') or '', lang)
            loc = cdef.find('location')
            doc = text_of(cdef.find('briefdescription')) + ' ' + \
                text_of(cdef.find('detaileddescription'))
            if ckind not in NON_SCOPES:
                ents.append(Entity(ckind, cname, loc.get('file') if loc is not None else '',
                                   int(loc.get('line') or 0) if loc is not None else 0,
                                   doc))
            for mdef in cdef.iter('memberdef'):
                name = norm_qual(mdef.findtext('name') or '', lang)
                if lang == 'php':
                    name = name.lstrip('$')
                qual = name if ckind in NON_SCOPES else cname + SEP + name
                mloc = mdef.find('location')
                mdoc = text_of(mdef.find('briefdescription')) + ' ' + \
                    text_of(mdef.find('detaileddescription'))
                mfile = mloc.get('file') if mloc is not None else ''
                mline = int(mloc.get('line') or 0) if mloc is not None else 0
                quals = [qual]
                if lang == 'objc' and ckind == 'category':
                    # ctags scopes a category's members by its class.
                    quals.append(cname.split(SEP)[0] + SEP + name)
                for q in quals:
                    ents.append(Entity(mdef.get('kind'), q, mfile, mline,
                                       mdoc, output_params(mdef)))
                if lang in CFAMILY_NEW and mdef.get('kind') == 'enum':
                    # An enum's values are scoped by the enum, as ctags has them.
                    for ev in mdef.findall('enumvalue'):
                        ents.append(Entity('enumvalue', qual + SEP + norm_qual(
                            ev.findtext('name') or '', lang), mfile, mline))
    return ents


def run_lumenta(binary, files, lang, outdir, timeout, extra):
    cfg = [
        'GENERATE_XML = YES', 'GENERATE_HTML = NO', 'GENERATE_LATEX = NO',
        'XML_PROGRAMLISTING = NO', 'SEARCHENGINE = NO', 'HAVE_DOT = NO',
        'EXTRACT_ALL = YES', 'EXTRACT_PRIVATE = YES', 'EXTRACT_STATIC = YES',
        'EXTRACT_PACKAGE = YES', 'EXTRACT_LOCAL_CLASSES = YES',
        'EXTRACT_ANON_NSPACES = YES', 'QUIET = YES', 'WARNINGS = NO',
        'WARN_IF_UNDOCUMENTED = NO', 'RECURSIVE = NO',
        'OUTPUT_DIRECTORY = "%s"' % outdir,
    ]
    if lang == 'fortran':
        cfg += ['OPTIMIZE_FOR_FORTRAN = YES', 'EXTENSION_MAPPING = fypp=fortran']
    if lang == 'vhdl':
        cfg += ['OPTIMIZE_OUTPUT_VHDL = YES']
    if lang == 'objc':
        # Methods defined only in an @implementation are entities too.
        cfg += ['EXTRACT_LOCAL_METHODS = YES']
    cfg += list(extra)
    cfg += ['INPUT += "%s"' % f for f in files]
    cfgpath = os.path.join(outdir, 'Lumentafile')
    with open(cfgpath, 'w', encoding='utf-8') as fh:
        fh.write('\n'.join(cfg) + '\n')
    start = time.monotonic()
    try:
        res = subprocess.run([binary, cfgpath], cwd=outdir, capture_output=True,
                             timeout=timeout, check=False)
        status = res.returncode
        err = res.stderr.decode(errors='replace')
    except subprocess.TimeoutExpired:
        status, err = 'timeout', ''
    return status, time.monotonic() - start, err


# ------------------------------------------------------------------ compare

def words(text):
    return re.findall(r'\w+', text.lower())


def doc_kept(ref_doc, out_doc):
    # The first line that holds a word: a docstring may open with a marker
    # line ("+", as email's policies write) that has none.
    first = next((l for l in ref_doc.splitlines() if words(l)), '')
    want = words(first)[:6]
    have = set(words(out_doc or ''))
    return bool(want) and all(w in have for w in want)


def same_file(a, b):
    if not a or not b:
        return False
    if os.path.isabs(b):
        return a == os.path.realpath(b)
    return a.endswith('/' + b)


def compare(lang, ref, out):
    accept = ACCEPT[lang]
    by_qual = collections.defaultdict(list)
    by_name = collections.defaultdict(list)
    by_line = collections.defaultdict(list)
    for e in out:
        by_qual[e.qual].append(e)
        by_name[e.name].append(e)
        by_line[(os.path.basename(e.file), e.line)].append(e)
    seen = set()
    stats = collections.OrderedDict()
    misses = []
    others = []
    doc_has = doc_ok = par_has = par_ok = 0
    for r in ref:
        # Design units of one name in different files (a library per
        # standard) are different units: each must be found in its file.
        per_file = lang == 'vhdl' and r.kind in VHDL_UNITS
        # An explicit interface implementation shares its name with the
        # overloads beside it: each is an entity of its own.
        key = (r.kind, r.qual, r.file if per_file or r.on_line else '', r.line if r.on_line else 0)
        if key in seen:
            continue
        seen.add(key)
        ok_kinds = accept[r.kind]
        st = stats.setdefault(r.kind, [0, 0])
        st[1] += 1
        hits = [e for e in by_qual.get(r.qual, []) if e.kind in ok_kinds
                and (not per_file or same_file(r.file, e.file))
                and (not r.on_line or same_file(r.file, e.file) and e.line == r.line)]
        if r.doc:
            doc_has += 1
        if r.params is not None:
            par_has += 1
        if hits:
            st[0] += 1
            if r.doc:
                if any(doc_kept(r.doc, h.doc) for h in hits):
                    doc_ok += 1
                else:
                    others.append((r, 'docstring lost'))
            if r.params is not None:
                want = [p.lstrip('*') for p in r.params]
                if any(h.params == want for h in hits):
                    par_ok += 1
                else:
                    others.append((r, 'parameters (%s), documented (%s)' % (
                        ', '.join(want), ', '.join(hits[0].params or []))))
            continue
        if lang == 'vhdl' and r.kind == 'process' and r.name.startswith('anonprocess'):
            # ctags makes up a name for a process without a label, which
            # the output numbers instead: the process on its line in its
            # scope is the one.
            same = [e for d in (0, 1, -1)
                    for e in by_line.get((os.path.basename(r.file), r.line + d), [])
                    if same_file(r.file, e.file) and e.kind in ok_kinds and e.scope == r.scope]
            if same:
                st[0] += 1
                others.append((r, 'a process without a label, documented as %s' % same[0].qual))
                continue
        other = by_qual.get(r.qual, [])
        scoped = [e for e in by_name.get(r.name, [])
                  if e.kind in ok_kinds and same_file(r.file, e.file)]
        # ctags places a declaration that spans lines (an Objective-C
        # selector) on its last line.
        on_line = [e for e in scoped if r.line - 8 <= e.line <= r.line]
        if r.template:
            made = [e for e in out if same_file(r.file, e.file) and e.line == r.line
                    and e.kind in ok_kinds and e.name.startswith(r.name)]
            if made:
                st[0] += 1
                others.append((r, 'a name a template writes, documented as %s' % made[0].qual))
                continue
        if r.lost_scope and on_line:
            st[0] += 1
            others.append((r, 'matched %s; ctags lost the enclosing scope (after a '
                           '"where T : class" constraint or an "@protocol P;")' % on_line[0].qual))
            continue
        if r.bare and not other:
            # Only what sits inside the namespace ctags left out.
            scoped = [e for e in scoped if e.qual.startswith(r.scope + SEP)]
        if not other and (not r.scope or r.bare) and scoped:
            # ctags loses the scope behind macros it cannot expand and
            # after some Fortran constructs; the output is not at fault.
            st[0] += 1
            others.append((r, 'matched %s; the reference gave no scope' %
                           ', '.join(sorted({e.qual for e in scoped})[:3])))
            continue
        if lang == 'cpp' and not other and r.kind in ('function', 'prototype'):
            # A friend defined in its class: ctags files it in the enclosing
            # namespace (where the language puts it), the output with the
            # class that declares it, on the same line.
            friends = [e for e in scoped if e.line == r.line
                       and e.qual.startswith(r.scope + SEP if r.scope else '')
                       and e.qual.count(SEP) == r.qual.count(SEP) + 1]
            if friends:
                st[0] += 1
                others.append((r, 'a friend defined in its class, documented as %s' % friends[0].qual))
                continue
        if other:
            why = 'documented as %s' % ', '.join(sorted({e.kind for e in other}))
        else:
            # Only the same file's entities: a like-named one elsewhere is
            # another entity, not this one misplaced.
            elsewhere = scoped
            if elsewhere:
                why = 'in another scope: ' + ', '.join(
                    sorted({e.qual for e in elsewhere})[:3])
            else:
                near = [e for d in (0, 1, -1)
                        for e in by_line.get((os.path.basename(r.file), r.line + d), [])
                        if same_file(r.file, e.file) and e.kind in ok_kinds]
                if near:
                    why = 'named differently: ' + ', '.join(
                        sorted({e.qual for e in near})[:3])
                else:
                    why = 'missing'
        misses.append((r, why))
    return stats, misses, others, (doc_ok, doc_has), (par_ok, par_has)


def pct(a, b):
    return 100.0 * a / b if b else 100.0



def print_listing(title, rows, everything):
    """Prints the (reference entity, reason) rows under their title, the
    first 40 unless everything is asked for."""
    if not rows:
        return
    print('%s (%d):' % (title, len(rows)))
    shown = rows if everything else rows[:40]
    for r, why in shown:
        print('  %s:%d: %s %s: %s' % (r.file, r.line, r.kind, r.qual, why))
    if len(shown) < len(rows):
        print('  ... and %d more (--all lists them)' % (len(rows) - len(shown)))

def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--lang', required=True, choices=sorted(ENDINGS))
    src = ap.add_mutually_exclusive_group(required=True)
    src.add_argument('--binary')
    src.add_argument('--xml')
    ap.add_argument('--all', action='store_true')
    ap.add_argument('--min-rate', type=float)
    ap.add_argument('--keep')
    ap.add_argument('--ctags-arg', action='append', default=[])
    ap.add_argument('--javadoc', action='store_true')
    ap.add_argument('--javadoc-arg', action='append', default=[])
    ap.add_argument('--timeout', type=float, default=3600)
    ap.add_argument('--config', action='append', default=[])
    ap.add_argument('sources', nargs='+', metavar='SRC')
    args = ap.parse_args()
    global SEP
    SEP = '::' if args.lang == 'tcl' else '.'

    CONFIG_LINES.extend(args.config)
    files = collect_sources(args.sources, args.lang)
    if not files:
        sys.exit('diffcheck: no %s sources under %s' % (args.lang, ' '.join(args.sources)))
    failed = False
    tmp = None
    if args.binary:
        if args.keep:
            outdir = os.path.abspath(args.keep)
            os.makedirs(outdir, exist_ok=True)
        else:
            tmp = tempfile.TemporaryDirectory(prefix='diffcheck-')
            outdir = tmp.name
        status, secs, err = run_lumenta(os.path.abspath(args.binary), files,
                                        args.lang, outdir, args.timeout,
                                        args.config)
        print('lumenta: %d files, exit status %s, %.1f s' % (len(files), status, secs))
        if status != 0:
            failed = True
            print('lumenta failed: %s' % err.strip()[-600:], file=sys.stderr)
        xmldir = os.path.join(outdir, 'xml')
    else:
        xmldir = args.xml

    problems = []
    skipped = collections.Counter()
    if args.javadoc and args.lang != 'java':
        sys.exit('diffcheck: --javadoc reads Java sources only')
    if args.lang == 'python':
        ref = python_reference(files, problems)
    elif args.javadoc:
        ref = javadoc_reference(files, args.javadoc_arg, problems)
    else:
        ref = ctags_reference(files, args.lang, args.ctags_arg, problems, skipped)
    out = read_output(xmldir, args.lang) if os.path.isfile(
        os.path.join(xmldir, 'index.xml')) or not failed else []
    if tmp:
        tmp.cleanup()
    for p in problems:
        print('reference: ' + p)

    stats, misses, others, docs, pars = compare(args.lang, ref, out)
    print('%-14s %8s %8s %8s' % ('kind', 'found', 'ref', 'rate'))
    total = [0, 0]
    for kind, (found, n) in stats.items():
        total[0] += found
        total[1] += n
        print('%-14s %8d %8d %7.1f%%' % (kind, found, n, pct(found, n)))
    print('%-14s %8d %8d %7.1f%%' % ('overall', total[0], total[1], pct(*total)))
    if args.lang == 'python':
        print('docstrings kept: %d / %d (%.1f%%)' % (docs[0], docs[1], pct(*docs)))
        print('parameter lists kept: %d / %d (%.1f%%)' % (pars[0], pars[1], pct(*pars)))
    for why, n in sorted(skipped.items()):
        print('not compared (%s): %d' % (why, n))
    print_listing('misses', misses, args.all)
    print_listing('notes: found, but not kept whole or matched loosely', others, args.all)
    if args.min_rate is not None and pct(*total) < args.min_rate:
        print('overall rate %.1f%% is below %.1f%%' % (pct(*total), args.min_rate))
        failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

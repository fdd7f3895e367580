#!/usr/bin/env python3
"""Compare the entities lumenta documents with an independent reader.

The reference reader is Python's own ast module for Python and
universal-ctags for the C family, Tcl, Fortran and VHDL. Every entity the
reference finds is looked up in lumenta's XML output (GENERATE_XML = YES,
EXTRACT_ALL = YES); the ones the output lacks, names differently, places in
another scope or documents as another kind are listed, and the match rate is
printed per kind and overall. For Python it also prints how many docstrings
and parameter lists were kept.

Usage:
  diffcheck.py --lang LANG (--binary LUMENTA | --xml DIR) [options] SRC...

  LANG is python, cpp, tcl, fortran or vhdl. SRC are files or folders
  (folders are walked for the language's file endings). With --binary the
  program is run on exactly those files into a temporary folder; with --xml
  an existing XML output folder is read instead.

Options:
  --all            list every miss (default: the first 40 and a count)
  --min-rate PCT   exit 1 when the overall match rate is below PCT
  --keep DIR       run lumenta into DIR and keep it (instead of a temp folder)
  --ctags-arg ARG  extra argument for ctags (repeatable), e.g. -D macros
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
bench/diffcheck_real.sh [BINARY] [KEEP_DIR] runs them all into one table.

A Python name defined several times (overload stubs, a redefinition) is
compared with its documented definition, else with its last, as Python
binds it; the output lists each definition.

Not compared: Python functions nested in functions, C++ entities in
anonymous scopes or local to a function body, and the ports of VHDL
component declarations (they repeat the entity's). VHDL design units of one
name in several files (a library per standard) count once per file, each
found in its own file. ctags reads C and C++
without the preprocessor, so entities under a false #if count as misses;
--config 'PREDEFINED = ...' sets the macros the project expects. Where ctags
gives no scope but the output holds the name in a scope of the same file
(macros around namespaces, some Fortran modules), the entity counts as found
and is listed among the notes; so does a VHDL process without a label, which
ctags names with a made-up word, when the output has a process on its line.
The words ctags takes for signals in a VHDL attribute specification ("signal
is" followed by an expression) are not compared.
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
}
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
    __slots__ = ('kind', 'qual', 'file', 'line', 'doc', 'params')

    def __init__(self, kind, qual, file, line, doc=None, params=None):
        self.kind, self.qual, self.file, self.line = kind, qual, file, line
        self.doc, self.params = doc, params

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
}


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
    for tag in tags:
        kind = tag.get('kind')
        if tag.get('_type') != 'tag' or kind not in kinds:
            continue
        scope = tag.get('scope', '')
        if '__anon' in scope or '__anon' in tag['name']:
            skipped['anonymous scope'] += 1
            continue
        if lang == 'cpp' and tag.get('scopeKind') in ('function', 'prototype'):
            # Classes and members local to a function body are not part
            # of the documented interface.
            skipped['local to a function body'] += 1
            continue
        if lang == 'fortran' and tag.get('scopeKind') in ('subroutine', 'function'):
            # A procedure after "contains" in another one is internal to
            # its host, no part of any interface.
            skipped['internal to a procedure'] += 1
            continue
        if (lang == 'vhdl' and kind == 'signal'
                and re.match(r'/\^\s*attribute\b', tag.get('pattern', ''), re.I)):
            # ctags takes the words of "attribute a of s : signal is e" for
            # signals; the line declares none.
            skipped['words of an attribute specification'] += 1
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
        out.append(Entity(kind, norm_qual(full, lang),
                          os.path.realpath(tag['path']), tag.get('line', 0)))
    return out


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
                qual = name if ckind in NON_SCOPES else cname + SEP + name
                mloc = mdef.find('location')
                mdoc = text_of(mdef.find('briefdescription')) + ' ' + \
                    text_of(mdef.find('detaileddescription'))
                ents.append(Entity(mdef.get('kind'), qual,
                                   mloc.get('file') if mloc is not None else '',
                                   int(mloc.get('line') or 0) if mloc is not None else 0,
                                   mdoc, output_params(mdef)))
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
        key = (r.kind, r.qual, r.file if per_file else '')
        if key in seen:
            continue
        seen.add(key)
        ok_kinds = accept[r.kind]
        st = stats.setdefault(r.kind, [0, 0])
        st[1] += 1
        hits = [e for e in by_qual.get(r.qual, []) if e.kind in ok_kinds
                and (not per_file or same_file(r.file, e.file))]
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
        if not other and not r.scope and scoped:
            # ctags loses the scope behind macros it cannot expand and
            # after some Fortran constructs; the output is not at fault.
            st[0] += 1
            others.append((r, 'matched %s; the reference gave no scope' %
                           ', '.join(sorted({e.qual for e in scoped})[:3])))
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
    ap.add_argument('--timeout', type=float, default=3600)
    ap.add_argument('--config', action='append', default=[])
    ap.add_argument('sources', nargs='+', metavar='SRC')
    args = ap.parse_args()
    global SEP
    SEP = '::' if args.lang == 'tcl' else '.'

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
    if args.lang == 'python':
        ref = python_reference(files, problems)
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

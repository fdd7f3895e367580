#!/usr/bin/env python3
"""Write a translation's test fixture from the Markdown text tables of its
description.

  extract_translation_fixture.py --key KEY --charset SET --wrapped yes|no
      --base RELEASE [--beyond OP]... [--english OP]... [--empty OP]... [--list-end TEXT] TABLES.md...

The tables are read from the Markdown files given (only the tables; the prose
around them is ignored) and the fixture goes to
tests/unit/translator/fixtures/KEY.txt.  Rows below the line
"# composed by hand" of an existing fixture are kept as they are: the cases
built from worked examples are written and reviewed by hand.

A fixture begins with the lines "key", "charset", "wrapped" (yes when the
texts are recoded at run time), "base" (the adapter's release: that release
and later ones answer in English), "english-from" (optional: the first
group in English when the class implements its adapter's release itself),
"beyond" (own operations of those later releases), "english" (own operations whose text
is the English one on purpose), "empty" (own operations whose text is empty on purpose) and
"spelled" (own operations that write a count out where the English text has a marker).
"base none" marks a class that answers every operation.  Its rows read
  op(arg, ...) [C=on|C=off] [dot=FORMAT] -> "expected UTF-8"
with C-style escapes (\\n, \\", \\\\) in the quoted texts; a row marked [class]
holds for the class alone (the recoding wrapper passes an empty name on as
null), one marked [run] for the selected translator alone (a name outside
the class's set).
"""

import argparse
import os
import re
import sys

HAND_MARK = "# composed by hand"
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
OP = re.compile(r"^`(\w+)`(?:\((\w+)\))?$")


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def tables(text):
    """Yields (header cells, list of row cells) for each Markdown table."""
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].lstrip().startswith("|") and i + 1 < len(lines) and re.match(r"^\s*\|[-| :]+\|\s*$", lines[i + 1]):
            head = cells(lines[i])
            rows = []
            i += 2
            while i < len(lines) and lines[i].lstrip().startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            yield head, rows
        else:
            i += 1


def only_quoted(cell):
    """The text of a cell that holds exactly one quoted literal, else None."""
    m = QUOTED.fullmatch(cell)
    return m.group(1) if m else None


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def unescape_md(text):
    # The tables quote texts as they are; only a backslash before a quote
    # would be Markdown's, and the tables carry none.
    return text


class Writer:
    def __init__(self, list_end):
        self.rows = []
        self.list_end = list_end

    def add(self, call, expected, opts=""):
        self.rows.append("%s%s -> %s" % (call, (" " + opts) if opts else "", quote(expected)))

    def result_table(self, rows):
        for row in rows:
            if len(row) != 2:
                continue
            m = OP.match(row[0])
            if not m:
                continue
            op, argname = m.group(1), m.group(2)
            result = row[1]
            if argname:
                after = re.fullmatch(r'name, then "((?:[^"\\]|\\.)*)"', result)
                before = re.fullmatch(r'"((?:[^"\\]|\\.)*)", then name', result)
                around = re.fullmatch(r'"((?:[^"\\]|\\.)*)", name, then "((?:[^"\\]|\\.)*)"', result)
                if around:
                    self.add('%s("X")' % op, around.group(1) + "X" + around.group(2))
                elif after:
                    self.add('%s("X")' % op, "X" + after.group(1))
                elif before:
                    self.add('%s("X")' % op, before.group(1) + "X")
                continue
            if result.startswith("the empty text"):
                self.add(op + "()", "")
                continue
            text = only_quoted(result)
            if text is not None:
                self.add(op + "()", unescape_md(text))

    def noun_table(self, head, rows):
        for row in rows:
            m = OP.match(row[0])
            if not m or len(row) != len(head):
                continue
            op = m.group(1)
            vals = [only_quoted(c) if c not in ("", "none", "nothing", "(none)", "—", "-") else "" for c in row[1:]]
            if any(v is None for v in vals):
                continue
            if len(vals) == 2:  # one stem for both cases, plural ending
                forms = {(True, True): vals[0], (True, False): vals[0] + vals[1],
                         (False, True): vals[0], (False, False): vals[0] + vals[1]}
            elif len(vals) == 3:  # capital, lower case, plural suffix
                forms = {(True, True): vals[0], (True, False): vals[0] + vals[2],
                         (False, True): vals[1], (False, False): vals[1] + vals[2]}
            else:  # capital stem, lower-case stem, singular ending, plural ending
                forms = {(True, True): vals[0] + vals[2], (True, False): vals[0] + vals[3],
                         (False, True): vals[1] + vals[2], (False, False): vals[1] + vals[3]}
            for (cap, sing), text in forms.items():
                self.add("%s(%s, %s)" % (op, str(cap).lower(), str(sing).lower()), text)

    def singular_table(self, rows):
        """Rows "op | "cap" / "lower" | suffix", or one word for both cases."""
        for row in rows:
            m = OP.match(row[0])
            if not m or len(row) != 3:
                continue
            words = QUOTED.findall(row[1])
            suffix = only_quoted(row[2])
            if suffix is None or len(words) not in (1, 2):
                continue
            cap, lower = (words[0], words[-1])
            for c, word in ((True, cap), (False, lower)):
                self.add("%s(%s, true)" % (m.group(1), str(c).lower()), word)
                self.add("%s(%s, false)" % (m.group(1), str(c).lower()), word + suffix)

    def word_pair_table(self, rows):
        """Rows "op | "singular" | "plural"": the plural is a word of its own
        and first_capital changes nothing."""
        for row in rows:
            m = OP.match(row[0])
            if not m or len(row) != 3:
                continue
            one, many = only_quoted(row[1]), only_quoted(row[2])
            if one is None or many is None:
                continue
            for c in ("true", "false"):
                self.add("%s(%s, true)" % (m.group(1), c), one)
                self.add("%s(%s, false)" % (m.group(1), c), many)

    def prefix_table(self, rows):
        for row in rows:
            m = OP.match(row[0])
            text = only_quoted(row[1]) if len(row) == 2 else None
            if m and text is not None:
                self.add("%s(1)" % m.group(1), text + "@0" + self.list_end)

    def c_table(self, rows):
        for row in rows:
            m = OP.match(row[0])
            if not m or len(row) != 3:
                continue
            on, off = only_quoted(row[1]), only_quoted(row[2])
            if on is not None and off is not None:
                self.add(m.group(1) + "()", on, "[C=on]")
                self.add(m.group(1) + "()", off, "[C=off]")

    def extract_all_table(self, rows):
        for row in rows:
            m = OP.match(row[0])
            if not m or len(row) != 4:
                continue
            opening, piece, rest = (only_quoted(c) for c in row[1:])
            if None in (opening, piece, rest):
                continue  # continuations that branch are composed by hand
            self.add(m.group(1) + "(true)", opening + rest)
            self.add(m.group(1) + "(false)", opening + piece + rest)

    def text_table(self, rows):
        """Rows "op | "text" [| remark]": one fixed text per operation."""
        for row in rows:
            m = OP.match(row[0])
            text = only_quoted(row[1]) if len(row) >= 2 else None
            if m and not m.group(2) and text is not None:
                self.add(m.group(1) + "()", text)

    def read(self, text):
        for head, rows in tables(text):
            h = [c.lower() for c in head]
            if h == ["operation", "result"]:
                self.result_table(rows)
            elif h[0] == "operation" and ("plural suffix" in h or "plural ending" in h):
                self.noun_table(head, rows)
            elif h == ["operation", "prefix"]:
                self.prefix_table(rows)
            elif h == ["operation", "singular", "plural"]:
                self.word_pair_table(rows)
            elif h[0] == "operation" and len(h) == 3 and h[1].startswith("singular") and "plural" in h[2]:
                self.singular_table(rows)
            elif h in (["operation", "c on", "c off"], ["operation", "option on", "option off"]):
                self.c_table(rows)
            elif h[0] == "operation" and len(h) == 4 and "opening piece" in h[1]:
                self.extract_all_table(rows)
            elif h[:2] == ["operation", "text"]:
                self.text_table(rows)
            elif h in (["operation", "option set", "option not set"], ["operation", "c set", "c not set"]):
                self.c_table(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--key", required=True)
    ap.add_argument("--charset", required=True)
    ap.add_argument("--wrapped", choices=["yes", "no"], required=True)
    ap.add_argument("--base", required=True, help="release of the adapter the class derives from, e.g. 1.7.5")
    ap.add_argument("--english-from", help="first release group answered in English when the class implements groups of its adapter's release itself")
    ap.add_argument("--english", action="append", default=[], help="an own operation whose text is English on purpose (repeatable)")
    ap.add_argument("--beyond", action="append", default=[], help="an own operation of a release after the base (repeatable)")
    ap.add_argument("--empty", action="append", default=[], help="an own operation whose text is empty on purpose (repeatable)")
    ap.add_argument("--list-end", default=".", help="what follows the list in the list sentences")
    ap.add_argument("--out-dir", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                                      "unit", "translator", "fixtures"))
    ap.add_argument("tables", nargs="+")
    args = ap.parse_args()

    writer = Writer(args.list_end)
    for path in args.tables:
        with open(path, encoding="utf-8") as f:
            writer.read(f.read())
    if not writer.rows:
        sys.exit("extract_translation_fixture: no text tables in %s" % ", ".join(args.tables))

    out = os.path.join(args.out_dir, args.key + ".txt")
    hand = [HAND_MARK + "\n"]
    if os.path.exists(out):
        with open(out, encoding="utf-8") as f:
            old = f.readlines()
        if HAND_MARK + "\n" in old:
            hand = old[old.index(HAND_MARK + "\n"):]

    lines = ["# Texts of the %s translation: rows from its tables, then composed cases.\n" % args.key,
             "key %s\n" % args.key, "charset %s\n" % args.charset, "wrapped %s\n" % args.wrapped,
             "base %s\n" % args.base]
    if args.english_from:
        lines.append("english-from %s\n" % args.english_from)
    if args.beyond:
        lines.append("beyond %s\n" % " ".join(args.beyond))
    if args.english:
        lines.append("english %s\n" % " ".join(args.english))
    if args.empty:
        lines.append("empty %s\n" % " ".join(args.empty))
    lines += [r + "\n" for r in writer.rows]
    os.makedirs(args.out_dir, exist_ok=True)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.writelines(lines + hand)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
